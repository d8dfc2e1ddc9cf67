/*
 * Derives a transfer's confirmation mode from the server's tokenOrPin flag, and from that mode and
 * a layout derives the form rows, the row roles, the texts, the typing rule, the checks and the
 * sent entry. The constructor fixes the mode and the rows once. The screen builds its BKForm from
 * fieldRows(), asks isTokenTypeRow and isHiddenRow while drawing, and calls afterTyping after each
 * change. It records the chosen kind with setToken and calls failedChecks before entry. byMode
 * picks one of three keys by mode for the request and caption texts.
 */
#include "banking/BKTransferConfirmation.h"

#include "banking/BKSettlementText.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"

#include <utility>
#include <vector>

// Only an exact "0" or "1" selects a single means; "", " 1" or any other text allows either
// password.
BKConfirmationMode BKConfirmationModeOf(std::string_view tokenOrPin) {
    if (tokenOrPin == "0")
        return BKConfirmationMode::AccountPassword;
    if (tokenOrPin == "1")
        return BKConfirmationMode::Token;
    return BKConfirmationMode::Either;
}

BKTransferConfirmation::BKTransferConfirmation(std::string_view tokenOrPin,
                                               const BKConfirmationLayout& layout)
    : mode_(BKConfirmationModeOf(tokenOrPin)), layout_(layout), rows_{} {
    // rows_ has room for three entries, the most the constructor adds, so rowCount_ stays within
    // the array.
    const auto add = [this](const BKFormRow& row) { rows_[rowCount_++] = row; };
    // In token mode the account password gets no field row, so fieldRows() holds two entries, or
    // one when no settlement is asked.
    if (mode_ != BKConfirmationMode::Token) {
        // The layout's length becomes the row's cap, or 0 when capsAccountPassword is false.
        add({layout.passwordSection, 0, "APPLICATION_UI_ACCOUNTPASSWORD", "", kAccountPasswordTag, true, true,
             layout.capsAccountPassword ? layout.accountPasswordLength : 0, '\0'});
    }
    // The token password row is added in every mode. In AccountPassword mode the screen hides it
    // through isHiddenRow, and it still occupies row 1 of the password section.
    add({layout.passwordSection, 1, "APPLICATION_UI_TOKEN", "", kTokenPasswordTag, true, true,
         layout.capsTokenPassword ? layout.tokenPasswordLength : 0, '\0'});
    if (layout.asksSettlement) {
        // With kBKAccountToCardConfirmationLayout this is row 2 of section 1, below the passwords.
        // With the transfer-to-other layout it is row 0 of section 2.
        add({layout.settlementSection, layout.settlementRow, "APPLICATION_UI_SETTLEMENTID_OR_DESC",
             "APPLICATION_UI_OPTIONAL", kSettlementTag, false, false, layout.settlementMaximumLength, '\0'});
    }
}

// In token mode, row 0 of the password section shows the chosen kind where the other modes put the
// account password.
bool BKTransferConfirmation::isTokenTypeRow(platform::IndexPath indexPath) const {
    return mode_ == BKConfirmationMode::Token && indexPath.section == layout_.passwordSection &&
           indexPath.row == 0;
}

bool BKTransferConfirmation::isHiddenRow(platform::IndexPath indexPath) const {
    return mode_ == BKConfirmationMode::AccountPassword && indexPath.section == layout_.passwordSection &&
           indexPath.row == 1;
}

std::string_view BKTransferConfirmation::byMode(BKModeKeys keys) const {
    switch (mode_) {
    case BKConfirmationMode::AccountPassword:
        return keys.accountPassword;
    case BKConfirmationMode::Token:
        return keys.token;
    case BKConfirmationMode::Either:
        break;
    }
    // Either mode reaches this line after the switch, so it gets the either key.
    return keys.either;
}

std::string_view BKTransferConfirmation::entryRequestKey() const {
    return byMode({"APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD", "APPLICATION_UI_PLEASEENTERTOKEN",
                   "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD"});
}

std::string_view BKTransferConfirmation::entryCaptionKey() const {
    return byMode({"APPLICATION_UI_STEP1PART2_PASSWORD", "APPLICATION_UI_STEP1PART2_TOKEN",
                   "APPLICATION_UI_STEP1PART2"});
}

std::string BKTransferConfirmation::tokenRowText() const {
    // Before any setToken call the row asks the customer to choose a kind.
    if (!token_)
        return BKLocalizedString("APPLICATION_UI_SELECT_TOKEN_TYPE");
    // setToken accepts any int. An index outside 0 to 5 gives the code "" and therefore the label
    // key "TOKEN" alone.
    return BKTokenTypeLabel(BKTokenTypeCode(*token_));
}

std::optional<int> BKTransferConfirmation::afterTyping(BKForm& form, int tag) const {
    // Typing the account password empties the token password in the form and returns its tag, so
    // the screen empties that field too.
    if (tag == kAccountPasswordTag) {
        form.setValue(kTokenPasswordTag, "");
        return kTokenPasswordTag;
    }
    // Typing the token password empties the account password in every mode. Only outside token
    // mode is there an account password field to report.
    if (tag == kTokenPasswordTag) {
        form.setValue(kAccountPasswordTag, "");
        if (mode_ != BKConfirmationMode::Token)
            return kAccountPasswordTag;
    }
    return std::nullopt;
}

std::string BKTransferConfirmation::failedChecks(const BKForm& form,
                                                 std::vector<std::string> screenFailures) const {
    std::vector<std::string_view> failed;
    const std::string& accountPassword = form.value(kAccountPasswordTag);
    const std::string& tokenPassword = form.value(kTokenPasswordTag);
    // Outside token mode no kind needs choosing.
    const int kind = mode_ == BKConfirmationMode::Token ? token() : 0;
    // Example: in token mode with no setToken call, token() is 6, so only the select-kind failure
    // is added and neither password is checked.
    if (kind == kBKNoTokenType) {
        failed.push_back("APPLICATION_UI_PLEASE_SELECT_TOKEN_TYPE");
    } else if (accountPassword.empty() && tokenPassword.empty()) {
        failed.push_back(entryRequestKey());
    } else if (tokenPassword.empty()) {
        if (platform::utf16Length(accountPassword) != layout_.accountPasswordLength)
            failed.push_back("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    } else if (accountPassword.empty()) {
        if (platform::utf16Length(tokenPassword) != layout_.tokenPasswordLength)
            failed.push_back("APPLICATION_UI_TOKENLENGTH");
    }
    // The screen's own failures come first, then the password failure, then the settlement
    // failure.
    std::vector<std::string> messages = std::move(screenFailures);
    for (const auto key : failed)
        messages.push_back(BKLocalizedString(key));
    if (std::string settlement = BKSettlementCheckFailure(form.value(kSettlementTag)); !settlement.empty())
        messages.push_back(std::move(settlement));
    // Example: with stopsAtFirstFailure set and one screen failure plus a short password, only the
    // screen's text remains.
    if (layout_.stopsAtFirstFailure && messages.size() > 1)
        messages.resize(1);
    // With no failures the loop adds nothing and "" is returned.
    std::string message;
    for (const auto& text : messages)
        BKAppendFailure(message, text);
    return message;
}

BKConfirmationEntry BKTransferConfirmation::entry(const BKForm& form) const {
    BKConfirmationEntry entry;
    entry.accountPassword = form.value(kAccountPasswordTag);
    entry.tokenPassword = form.value(kTokenPasswordTag);
    // The settlement is sent cleaned, as BKSettlementToSend gives it, not as typed.
    entry.settlement = BKSettlementToSend(form.value(kSettlementTag));
    // Only token mode fills tokenType. With no kind chosen the code would be "", a case
    // failedChecks reports first.
    if (mode_ == BKConfirmationMode::Token)
        entry.tokenType = std::string(BKTokenTypeCode(token()));
    return entry;
}
