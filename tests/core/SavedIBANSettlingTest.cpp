// The forms the saved IBAN entries take where the screens' cases do not reach: more names than two on
// one IBAN, digits saved Persian, an empty name, an entry that holds no IBAN, and IBANs side by side.
#include "core/BKSavedIBANForms.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets failure messages print entries, with a marker for an absent name.
inline std::ostream& operator<<(std::ostream& out, const BKSavedIBAN& e) {
    return out << "{" << e.number << ", " << e.name.value_or("<unnamed>") << "}";
}

namespace saved_iban_settling_test {
namespace {

using Settled = std::vector<std::optional<BKSavedIBAN>>;

// Four forms of one IBAN. Unnamed entries settle on kStored, and further names take kPrinted and
// then kDashed as the next free forms.
const std::string kStored = "9800 1234 5678 9012 3456 7890";
const std::string kPrinted = "IR98 0012 3456 7890 1234 5678 90";
const std::string kDashed = "IR98-0012-3456-7890-1234-5678-90";
const std::string kDigits = "980012345678901234567890";

// The settled list runs parallel to the entries, and nullopt marks an entry folded into another.
// For example, three names on kStored become A with kStored, B with kPrinted and C with kDashed.
TEST(SavedIBANSettlingTest, EachNameKeepsAFormOfItsOwn) {
    struct Case {
        const char* what;
        std::vector<BKSavedIBAN> entries;
        Settled settled;
    };
    const std::string persian = "۹۸۰۰ ۱۲۳۴ ۵۶۷۸ ۹۰۱۲ ۳۴۵۶ ۷۸۹۰";
    const std::string other = "0600 1234 5678 9012 3456 7890";
    const std::vector<Case> cases = {
        {"three twins under three names: the next free forms",
         {{kStored, "A"}, {kStored, "B"}, {kStored, "C"}},
         {BKSavedIBAN{kStored, "A"}, BKSavedIBAN{kPrinted, "B"}, BKSavedIBAN{kDashed, "C"}}},
        {"a twin whose printed form another name holds",
         {{kPrinted, "A"}, {kStored, "B"}, {kStored, "C"}},
         {BKSavedIBAN{kPrinted, "A"}, BKSavedIBAN{kStored, "B"}, BKSavedIBAN{kDashed, "C"}}},
        {"an empty name joins as none does",
         {{kPrinted, ""}, {kStored, "B"}},
         {std::nullopt, BKSavedIBAN{kStored, "B"}}},
        {"unnamed entries join the name holding the stored form",
         {{kPrinted, "A"}, {kDigits, std::nullopt}, {kStored, "B"}},
         {BKSavedIBAN{kPrinted, "A"}, std::nullopt, BKSavedIBAN{kStored, "B"}}},
        {"unnamed ones alone become one",
         {{kPrinted, std::nullopt}, {kDigits, std::nullopt}},
         {BKSavedIBAN{kStored, std::nullopt}, std::nullopt}},
        {"an IBAN of Persian digits is another number",
         {{persian, "A"}, {kStored, "B"}, {kPrinted, "C"}},
         {BKSavedIBAN{persian, "A"}, BKSavedIBAN{kStored, "B"}, BKSavedIBAN{kPrinted, "C"}}},
        {"other IBANs and what holds none stay",
         {{other, "A"}, {"0600 1234", "B"}, {kPrinted, "C"}},
         {BKSavedIBAN{other, "A"}, BKSavedIBAN{"0600 1234", "B"}, BKSavedIBAN{kStored, "C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BKSavedIBANsInTheirForms(c.entries), c.settled);
        // Settled entries stay as they are.
        std::vector<BKSavedIBAN> kept;
        for (const auto& entry : c.settled) {
            if (entry)
                kept.push_back(*entry);
        }
        // Feeding the settled entries back returns them unchanged, so a second settling changes
        // nothing.
        EXPECT_EQ(BKSavedIBANsInTheirForms(kept), Settled(kept.begin(), kept.end()));
    }
}

} // namespace
} // namespace saved_iban_settling_test
