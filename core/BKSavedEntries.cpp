#include "core/BKSavedEntries.h"

#include "core/BKAccountRules.h"
#include "core/BKDigitText.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKStoreChange.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/MainThread.h"
#include "platform/services/AlertPresenter.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <algorithm>

using platform::Predicate;

namespace {

// The IBAN's digits with a blank between each two groups of four, counted in characters (an entry saved
// with Persian digits takes two bytes a digit).
constexpr std::size_t kStoredIBANLength = BKIBAN::kDigitCount + BKIBAN::kDigitCount / 4 - 1;

} // namespace

BKSavedEntries::BKSavedEntries(std::shared_ptr<platform::ManagedObjectContext> context)
    : context_(std::move(context)) {}

std::shared_ptr<platform::ManagedObject> BKSavedEntries::findSavedEntry(std::int16_t type,
                                                                        std::string_view number) const {
    if (!context_)
        return nullptr;
    platform::FetchRequest request{NumberStorage::kEntityName,
                                   Predicate::equals("type", std::int64_t{type}) &&
                                       Predicate::equals("number", std::string(number)),
                                   {},
                                   0};
    platform::Error error;
    auto found = context_->executeFetchRequest(request, &error); // a failed fetch counts as empty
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

void BKSavedEntries::saveUsedNumberWithTypeAndName(std::string_view number, std::int16_t type,
                                                   std::string_view name) {
    platform::assertMainThread("BKSavedEntries");
    if (!context_)
        return;
    if (findSavedEntry(type, number)) {
        platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                    BKLocalizedString("APPLICATION_UI_SAME"),
                                                    {BKLocalizedString("APPLICATION_UI_OK")},
                                                    {}});
        return;
    }
    if (insertNamedEntry(number, type, name)) {
        platform::Error error;
        context_->save(&error);
    }
}

int BKSavedEntries::updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(
    std::string_view oldNumber, std::int16_t type, std::string_view /*oldName*/,
    std::optional<std::string_view> newName, std::string_view newNumber) {
    platform::assertMainThread("BKSavedEntries");
    if (!context_)
        return 2;
    platform::Error error;
    // The replacement must be undoable on its own: settle anything still pending first, so that a
    // rollback below discards only this update.
    if (context_->hasChanges() && !context_->save(&error))
        return 2;

    if (newNumber != oldNumber && findSavedEntry(type, newNumber))
        return 1;
    auto old = findSavedEntry(type, oldNumber);
    if (!old)
        return 2;
    context_->deleteObject(old);
    insertNamedEntry(newNumber, type, newName);
    if (!context_->save(&error)) {
        context_->rollback(); // the old entry stays as it was
        return 2;
    }
    return 0;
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

std::string BKStoredIBANForm(std::string_view digits) {
    return groupDigitsByFour(digits, ' ');
}

std::optional<std::string> BKIBANEntryInStoredForm(std::string_view number) {
    if (platform::utf16Length(number) == kStoredIBANLength)
        return std::string(number);
    const std::string digits =
        BKIBAN::fromText(platform::removingAll(platform::removingAll(number, " "), "-")).digits();
    if (digits.size() != BKIBAN::kDigitCount || !BKIsAsciiDigits(digits))
        return std::nullopt;
    return BKStoredIBANForm(digits);
}

bool BKSavedEntries::rewriteIBANsOfEarlierForms(
    std::vector<std::shared_ptr<platform::ManagedObject>>& entries) {
    platform::assertMainThread("BKSavedEntries");
    struct Rewrite {
        std::shared_ptr<NumberStorage> entry;
        std::string number;
    };
    std::vector<Rewrite> rewrites;
    for (const auto& object : entries) {
        const auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
        if (!entry || entry->type() != NumberStorage::IBAN)
            continue;
        const std::string number = entry->number();
        if (auto stored = BKIBANEntryInStoredForm(number); stored && *stored != number)
            rewrites.push_back({entry, std::move(*stored)});
    }
    if (rewrites.empty() || !context_)
        return true;
    std::vector<std::shared_ptr<platform::ManagedObject>> repeated;
    const bool saved = BKSaveChangeOnItsOwn(*context_, [this, &rewrites, &repeated] {
        for (const auto& [entry, number] : rewrites) {
            // A fetch sees the rewrites made before it, so two old entries of one IBAN meet here too.
            const auto twin =
                std::dynamic_pointer_cast<NumberStorage>(findSavedEntry(NumberStorage::IBAN, number));
            if (twin && twin != entry && twin->hasName() == entry->hasName() &&
                twin->name() == entry->name()) {
                context_->deleteObject(entry);
                repeated.push_back(entry);
            } else {
                entry->setNumber(number);
            }
        }
        return true;
    });
    if (!saved) {
        platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                    BKLocalizedString("ERR_NOT_SAVED"),
                                                    {BKLocalizedString("APPLICATION_UI_OK")},
                                                    {}});
        return false;
    }
    std::erase_if(entries, [&repeated](const auto& entry) {
        return std::find(repeated.begin(), repeated.end(), entry) != repeated.end();
    });
    return true;
}
