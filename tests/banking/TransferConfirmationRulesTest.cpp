// What a later confirmation changes through its layout: where the rows stand, the caps and lengths the
// checks hold them to, and checks that stop at the first failure.
#include "banking/BKTransferConfirmation.h"
#include "core/BKLocalization.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace transfer_confirmation_rules_test {
namespace {

using Confirmation = BKTransferConfirmation;

// Passwords in section 2, the settlement in section 3; an 8-digit token, 30 settlement characters, the
// first failure alone.
constexpr BKConfirmationLayout kOtherLayout = {2, 3, 4, 8, 30, true, 0};
// The settlement below the two password rows of section 1.
constexpr BKConfirmationLayout kOneSectionLayout = {1, 1, 4, 6, 20, false, 2};

TEST(TransferConfirmationRulesTest, TheLayoutPlacesAndCapsTheRows) {
    testing_support::TestEnvironment env;
    const Confirmation either("", kOtherLayout);
    ASSERT_EQ(either.fieldRows().size(), 3u);
    const BKFormRow& password = either.fieldRows()[0];
    const BKFormRow& token = either.fieldRows()[1];
    const BKFormRow& settlement = either.fieldRows()[2];
    EXPECT_EQ(std::make_tuple(password.section, password.row, password.tag, password.maximumLength),
              std::make_tuple(2, 0, Confirmation::kAccountPasswordTag, std::size_t{4}));
    EXPECT_EQ(std::make_tuple(token.section, token.row, token.tag, token.maximumLength),
              std::make_tuple(2, 1, Confirmation::kTokenPasswordTag, std::size_t{8}));
    EXPECT_EQ(std::make_tuple(settlement.section, settlement.row, settlement.tag, settlement.maximumLength),
              std::make_tuple(3, 0, Confirmation::kSettlementTag, std::size_t{30}));

    // In token mode the first row is the kind of token, which the screen draws.
    const Confirmation token1("1", kOtherLayout);
    EXPECT_EQ(token1.fieldRows().size(), 2u);
    EXPECT_TRUE(token1.isTokenTypeRow({2, 0}));
    EXPECT_FALSE(either.isTokenTypeRow({2, 0}));
    EXPECT_TRUE(Confirmation("0", kOtherLayout).isHiddenRow({2, 1}));
    EXPECT_FALSE(either.isHiddenRow({2, 1}));

    for (const char* mode : {"", "0", "1"}) {
        SCOPED_TRACE(mode);
        const Confirmation oneSection(mode, kOneSectionLayout);
        const BKFormRow& below = oneSection.fieldRows().back();
        EXPECT_EQ(std::make_tuple(below.section, below.row, below.tag),
                  std::make_tuple(1, 2, Confirmation::kSettlementTag));
    }
}

TEST(TransferConfirmationRulesTest, ChecksHoldTheLayoutsLengthsAndMayStopAtTheFirstFailure) {
    testing_support::TestEnvironment env;
    const Confirmation confirmation("", kOtherLayout);
    BKForm form(confirmation.fieldRows(), 4, "transferCell");
    form.setValue(Confirmation::kTokenPasswordTag, "123456");
    form.setValue(Confirmation::kSettlementTag, "a b");
    EXPECT_EQ(confirmation.failedChecks(form), BKLocalizedString("APPLICATION_UI_TOKENLENGTH"))
        << "the settlement's failure is not reported after the first";
    form.setValue(Confirmation::kTokenPasswordTag, "12345678");
    EXPECT_EQ(confirmation.failedChecks(form),
              BKLocalizedString("APPLICATION_UI_SETTLEMENTID_OR_DESC_INVALID"));
    // A failure of the screen's own comes first, and alone when the first stops the checks.
    EXPECT_EQ(confirmation.failedChecks(form, {"Choose a destination."}), "Choose a destination.");
    form.setValue(Confirmation::kSettlementTag, "");
    EXPECT_EQ(confirmation.failedChecks(form), "");
    const BKConfirmationEntry entry = confirmation.entry(form);
    EXPECT_EQ(entry, (BKConfirmationEntry{"", "12345678", "-", std::nullopt}));
}

TEST(TransferConfirmationRulesTest, ALayoutMayAskNoSettlementAndLeaveTheTokenUncapped) {
    testing_support::TestEnvironment env;
    // Passwords in section 0, no settlement, the token's length held by the checks alone.
    BKConfirmationLayout bareLayout = {0, -1, 4, 6, 0, true, 0};
    bareLayout.asksSettlement = false;
    bareLayout.capsTokenPassword = false;
    const Confirmation confirmation("", bareLayout);
    ASSERT_EQ(confirmation.fieldRows().size(), 2u);
    EXPECT_EQ(confirmation.fieldRows()[0].maximumLength, std::size_t{4});
    EXPECT_EQ(confirmation.fieldRows()[1].maximumLength, std::size_t{0});
    EXPECT_EQ(Confirmation("1", bareLayout).fieldRows().size(), 1u);

    BKForm form(confirmation.fieldRows(), 1, "transferCell");
    EXPECT_EQ(form.numberOfSections(), 2) << "no section is kept for a settlement";
    form.setValue(Confirmation::kTokenPasswordTag, "1234567");
    EXPECT_EQ(confirmation.failedChecks(form), BKLocalizedString("APPLICATION_UI_TOKENLENGTH"));
    form.setValue(Confirmation::kTokenPasswordTag, "123456");
    EXPECT_EQ(confirmation.failedChecks(form), "");
    EXPECT_EQ(confirmation.entry(form), (BKConfirmationEntry{"", "123456", "-", std::nullopt}));
}

} // namespace
} // namespace transfer_confirmation_rules_test
