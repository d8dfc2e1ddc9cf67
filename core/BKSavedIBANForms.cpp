#include "core/BKSavedIBANForms.h"

#include "core/BKAccountRules.h"
#include "core/BKDigitText.h"
#include "core/BKIBAN.h"
#include "platform/foundation/Text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The IBAN's digits with a blank between each two groups of four, counted in characters (an entry saved
// with Persian digits takes two bytes a digit).
constexpr std::size_t kStoredIBANLength = BKIBAN::kDigitCount + BKIBAN::kDigitCount / 4 - 1;

// The entries of one IBAN that become one entry, and the name they carry.
struct SavedIBANNameGroup {
    std::optional<std::string> name;
    std::vector<std::size_t> entries;
};

// An empty name shows as none does, so it joins a name as none does.
std::optional<std::string> savedIBANName(const BKSavedIBAN& entry) {
    return entry.name && !entry.name->empty() ? entry.name : std::nullopt;
}

// The forms other than the stored one that read as the IBAN, in the order a name that cannot keep its
// own form takes them. The digits stay as they stand.
std::vector<std::string> otherFormsOfSavedIBAN(std::string_view stored) {
    const std::string digits = platform::removingAll(stored, " ");
    const std::string withCode = std::string(BKIBAN::kCountryCode) + digits;
    return {BKIBAN::groupedText(digits), groupDigitsByFour(withCode, '-'), withCode, digits};
}

// Settles the entries `ofIBAN` (in the store's order) of the IBAN whose stored form is `stored`.
// `held` holds every number the entries hold or are given.
void settleSavedIBAN(const std::string& stored, const std::vector<std::size_t>& ofIBAN,
                     const std::vector<BKSavedIBAN>& entries, std::unordered_set<std::string>& held,
                     std::vector<std::optional<BKSavedIBAN>>& settled) {
    std::optional<std::size_t> holder;
    std::vector<SavedIBANNameGroup> names;
    std::unordered_map<std::string, std::size_t> nameIndex;
    std::vector<std::size_t> unnamed;
    for (const std::size_t i : ofIBAN) {
        if (!holder && entries[i].number == stored)
            holder = i;
        if (auto name = savedIBANName(entries[i])) {
            const auto [found, isNew] = nameIndex.try_emplace(*name, names.size());
            if (isNew)
                names.push_back({std::move(name), {}});
            names[found->second].entries.push_back(i);
        } else {
            unnamed.push_back(i);
        }
    }
    // The name that holds the stored form, or takes it.
    std::size_t storedName = 0;
    if (names.empty()) {
        names.push_back({std::nullopt, std::move(unnamed)});
    } else {
        if (holder && savedIBANName(entries[*holder]))
            storedName = nameIndex.at(*savedIBANName(entries[*holder]));
        auto& joined = names[storedName].entries;
        joined.insert(joined.end(), unnamed.begin(), unnamed.end());
    }

    std::unordered_set<std::string> taken{stored};
    for (std::size_t n = 0; n < names.size(); ++n) {
        const auto& group = names[n].entries;
        std::size_t kept = group.front();
        std::string number = stored;
        if (n == storedName) {
            if (holder && std::find(group.begin(), group.end(), *holder) != group.end())
                kept = *holder;
        } else {
            // One that keeps its own form is written as it is.
            const auto own = std::find_if(group.begin(), group.end(),
                                          [&](std::size_t i) { return !taken.contains(entries[i].number); });
            if (own != group.end()) {
                kept = *own;
                number = entries[kept].number;
            } else {
                number = entries[kept].number; // no form is left: it stays as it is
                for (auto& form : otherFormsOfSavedIBAN(stored)) {
                    if (!held.contains(form)) {
                        number = std::move(form);
                        break;
                    }
                }
            }
        }
        taken.insert(number);
        held.insert(number);
        for (const std::size_t i : group)
            settled[i].reset();
        settled[kept] = BKSavedIBAN{std::move(number), names[n].name ? names[n].name : entries[kept].name};
    }
}

} // namespace

std::string BKStoredIBANForm(std::string_view digits) {
    return groupDigitsByFour(digits, ' ');
}

bool BKIBANEntryIsInStoredForm(std::string_view number) {
    return platform::utf16Length(number) == kStoredIBANLength;
}

std::optional<std::string> BKIBANEntryInStoredForm(std::string_view number) {
    if (BKIBANEntryIsInStoredForm(number))
        return std::string(number);
    const std::string digits =
        BKIBAN::fromText(platform::removingAll(platform::removingAll(number, " "), "-")).digits();
    if (digits.size() != BKIBAN::kDigitCount || !BKIsAsciiDigits(digits))
        return std::nullopt;
    return BKStoredIBANForm(digits);
}

std::vector<std::optional<BKSavedIBAN>> BKSavedIBANsInTheirForms(const std::vector<BKSavedIBAN>& entries) {
    std::vector<std::optional<BKSavedIBAN>> settled(entries.begin(), entries.end());
    std::unordered_set<std::string> held;
    std::unordered_map<std::string, std::vector<std::size_t>> byIBAN;
    std::vector<std::string> ibans; // in the order of their first entry
    for (std::size_t i = 0; i < entries.size(); ++i) {
        held.insert(entries[i].number);
        auto stored = BKIBANEntryInStoredForm(entries[i].number);
        if (!stored)
            continue;
        const auto [found, isNew] = byIBAN.try_emplace(*stored);
        if (isNew)
            ibans.push_back(std::move(*stored));
        found->second.push_back(i);
    }
    for (const auto& stored : ibans) {
        const auto& ofIBAN = byIBAN.at(stored);
        // Most IBANs are saved once, in the stored form: nothing to settle.
        if (ofIBAN.size() == 1 && entries[ofIBAN.front()].number == stored)
            continue;
        settleSavedIBAN(stored, ofIBAN, entries, held, settled);
    }
    return settled;
}
