#include "core/BKSavedEntries.h"

#include "core/BKAccountRules.h"
#include "core/BKDigitText.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKStoreChange.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/MainThread.h"
#include "platform/services/AlertPresenter.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>
#include <unordered_set>

using platform::Predicate;

namespace {

BKSavedIBAN savedIBANOf(const NumberStorage& entry) {
    return {entry.number(), entry.hasName() ? std::optional(entry.name()) : std::nullopt};
}

// Whether the IBAN entries among `entries` are as they are to be stored at a glance, as nearly every
// opening finds them: each in the stored form, or holding no IBAN at all, and no number twice. One pass
// with a set of the numbers, where the plan of the forms would group every entry by its IBAN and copy
// it to conclude that nothing changes.
bool savedIBANsSettledAtAGlance(const std::vector<std::shared_ptr<platform::ManagedObject>>& entries) {
    std::unordered_set<std::string> stored;
    stored.reserve(entries.size());
    for (const auto& object : entries) {
        const auto* entry = dynamic_cast<const NumberStorage*>(object.get());
        if (!entry || entry->type() != NumberStorage::IBAN)
            continue;
        std::string number = entry->number();
        if (BKIBANEntryIsInStoredForm(number)) {
            if (!stored.insert(std::move(number)).second)
                return false;
        } else if (BKIBANEntryInStoredForm(number)) {
            return false; // an earlier form: it takes the stored one, or keeps its own for a name
        }
        // One that holds no IBAN stays as it is and is no form of one.
    }
    return true;
}

// Whether the IBAN entries among `entries` are not all as they are to be stored.
bool savedIBANsToSettle(const std::vector<std::shared_ptr<platform::ManagedObject>>& entries) {
    std::vector<BKSavedIBAN> read;
    for (const auto& object : entries) {
        const auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
        if (entry && entry->type() == NumberStorage::IBAN)
            read.push_back(savedIBANOf(*entry));
    }
    const auto settled = BKSavedIBANsInTheirForms(read);
    return !std::equal(read.begin(), read.end(), settled.begin(), settled.end(),
                       [](const BKSavedIBAN& entry, const auto& becomes) { return becomes == entry; });
}

// Among the entries of one number, the one an update of the entry known as `name` replaces: the only one,
// whatever its name; among twins, only the name she saw tells which one she opened (an entry without a
// name counting as named ""), and the first of that name is taken. Null when none is.
std::shared_ptr<platform::ManagedObject>
entryToReplace(const std::vector<std::shared_ptr<platform::ManagedObject>>& holders, std::string_view name) {
    if (holders.size() == 1)
        return holders.front();
    for (const auto& holder : holders) {
        const auto* entry = dynamic_cast<const NumberStorage*>(holder.get());
        if (entry && (entry->hasName() ? entry->name() : std::string()) == name)
            return holder;
    }
    return nullptr;
}

// An alert titled "APPLICATION_UI_ATTENTION1" with the text of `messageKey` and one OK button.
void presentSavedEntryAlert(std::string_view messageKey) {
    platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                BKLocalizedString(messageKey),
                                                {BKLocalizedString("APPLICATION_UI_OK")},
                                                {}});
}

} // namespace

BKSavedEntries::BKSavedEntries(std::shared_ptr<platform::ManagedObjectContext> context)
    : context_(std::move(context)) {}

std::vector<std::shared_ptr<platform::ManagedObject>>
BKSavedEntries::savedEntries(std::int16_t type, std::string_view number) const {
    if (!context_)
        return {};
    platform::FetchRequest request{NumberStorage::kEntityName,
                                   Predicate::equals("type", std::int64_t{type}) &&
                                       Predicate::equals("number", std::string(number)),
                                   {},
                                   0};
    platform::Error error;
    return context_->executeFetchRequest(request, &error); // a failed fetch counts as empty
}

std::shared_ptr<platform::ManagedObject> BKSavedEntries::findSavedEntry(std::int16_t type,
                                                                        std::string_view number) const {
    auto found = savedEntries(type, number);
    return found.empty() ? nullptr : found.front();
}

void BKSavedEntries::saveUsedNumberWithType(std::string_view number, std::int16_t type) {
    platform::assertMainThread("BKSavedEntries");
    if (!context_ || findSavedEntry(type, number))
        return;
    auto entry = context_->insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
    if (!entry)
        return;
    entry->setNumber(std::string(number));
    entry->setType(type);
    platform::Error error;
    context_->save(&error); // a failed save stays pending until the next one
}

bool BKSavedEntries::insertNamedEntry(std::string_view number, std::int16_t type,
                                      std::optional<std::string_view> name) {
    if (!context_ || findSavedEntry(type, number))
        return false;
    auto entry = context_->insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
    if (!entry)
        return false;
    entry->setNumber(std::string(number));
    entry->setType(type);
    if (name)
        entry->setName(std::string(*name));
    return true;
}

BKSavedEntries::Named BKSavedEntries::saveUsedNumberWithTypeAndName(std::string_view number,
                                                                    std::int16_t type,
                                                                    std::string_view name) {
    platform::assertMainThread("BKSavedEntries");
    if (context_ && findSavedEntry(type, number)) {
        presentSavedEntryAlert("APPLICATION_UI_SAME");
        return Named::AlreadySaved;
    }
    if (!context_ || !BKSaveChangeOnItsOwn(*context_, [&] { return insertNamedEntry(number, type, name); })) {
        presentSavedEntryAlert("ERR_NOT_SAVED");
        return Named::NotSaved;
    }
    return Named::Saved;
}

BKSavedEntries::Update BKSavedEntries::updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(
    std::string_view oldNumber, std::int16_t type, std::string_view oldName,
    std::optional<std::string_view> newName, std::string_view newNumber) {
    platform::assertMainThread("BKSavedEntries");
    if (!context_)
        return Update::NoSuchEntry;
    platform::Error error;
    // The replacement must be undoable on its own: settle anything still pending first, so that a
    // rollback below discards only this update.
    if (context_->hasChanges() && !context_->save(&error))
        return Update::NotSaved;

    const auto holdersOfOld = savedEntries(type, oldNumber);
    const auto old = entryToReplace(holdersOfOld, oldName);
    if (!old && !holdersOfOld.empty())
        return Update::NoSuchEntry; // twins, none of them the one she opened
    // Another entry holding the pair to insert (a twin, when the number is kept) would keep the
    // insertion from happening: the old entry would go and nothing replace it.
    const auto holders = savedEntries(type, newNumber);
    if (std::any_of(holders.begin(), holders.end(), [&old](const auto& holder) { return holder != old; }))
        return Update::NumberHeldByAnother;
    if (!old)
        return Update::NoSuchEntry;
    context_->deleteObject(old);
    if (!insertNamedEntry(newNumber, type, newName)) {
        context_->rollback(); // nothing replaces it, so the old entry stays
        return Update::NotSaved;
    }
    if (!context_->save(&error)) {
        context_->rollback(); // the old entry stays as it was
        return Update::NotSaved;
    }
    return Update::Updated;
}

bool BKSavedEntries::deleteSavedEntries(std::optional<std::int16_t> onlyType) {
    platform::assertMainThread("BKSavedEntries");
    if (!context_)
        return false;
    std::optional<Predicate> predicate;
    if (onlyType)
        predicate = Predicate::equals("type", std::int64_t{*onlyType});
    return BKSaveChangeOnItsOwn(*context_, [this, &predicate] {
        platform::Error error;
        const auto entries = context_->executeFetchRequest(
            platform::FetchRequest{NumberStorage::kEntityName, predicate, {}, 0}, &error);
        if (!error.domain.empty())
            return false; // an unread list must not pass for an emptied one
        for (const auto& entry : entries)
            context_->deleteObject(entry);
        return true;
    });
}

bool BKSavedEntries::settleSavedIBANs(std::vector<std::shared_ptr<platform::ManagedObject>>& entries) {
    platform::assertMainThread("BKSavedEntries");
    // Judged first on what the caller read, so that an opening with nothing to settle reads nothing more.
    if (!context_ || savedIBANsSettledAtAGlance(entries) || !savedIBANsToSettle(entries))
        return true;
    std::unordered_set<const platform::ManagedObject*> merged;
    const bool saved = BKSaveChangeOnItsOwn(*context_, [this, &merged] {
        // Every IBAN entry, read once: entries of one IBAN meet whether or not the caller read them.
        platform::Error error;
        const auto objects = context_->executeFetchRequest(
            {NumberStorage::kEntityName, Predicate::equals("type", std::int64_t{NumberStorage::IBAN}), {}, 0},
            &error);
        std::vector<std::shared_ptr<NumberStorage>> ibans;
        std::vector<BKSavedIBAN> read;
        for (const auto& object : objects) {
            if (auto entry = std::dynamic_pointer_cast<NumberStorage>(object)) {
                read.push_back(savedIBANOf(*entry));
                ibans.push_back(std::move(entry));
            }
        }
        const auto settled = BKSavedIBANsInTheirForms(read);
        for (std::size_t i = 0; i < ibans.size(); ++i) {
            const auto& entry = ibans[i];
            if (!settled[i]) {
                context_->deleteObject(entry);
                merged.insert(entry.get());
                continue;
            }
            if (settled[i]->number != read[i].number)
                entry->setNumber(settled[i]->number);
            if (settled[i]->name && settled[i]->name != read[i].name)
                entry->setName(*settled[i]->name);
        }
        return true;
    });
    if (!saved) {
        presentSavedEntryAlert("ERR_NOT_SAVED");
        return false;
    }
    std::erase_if(entries, [&merged](const auto& entry) { return merged.contains(entry.get()); });
    return true;
}
