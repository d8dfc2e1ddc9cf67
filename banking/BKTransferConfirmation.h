#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKTokenTypes.h"
#include "platform/view/IndexPath.h"
#include "ui/BKForm.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the server wants a transfer confirmed, as its inquiry's reply says it ("tokenOrPin").
enum class BKConfirmationMode {
    // "0": the account password alone. The token row stays in the table, hidden.
    AccountPassword,
    // "1": a kind of token picked from those offered, and the token password.
    Token,
    // Any other value, "" included: the account password or the token password, whichever is typed.
    Either,
};

BKConfirmationMode BKConfirmationModeOf(std::string_view tokenOrPin);

// Where a confirmation screen puts the confirmation's rows and what it allows; the screens differ
// here. Every member without a default is given (no designated initialisers).
struct BKConfirmationLayout {
    // Row 0: the account password field, or in token mode the token-kind row; row 1: the token
    // password field.
    int passwordSection;
    // The section of the settlement identifier or description (its row is settlementRow, last below).
    int settlementSection;
    // The exact length of each password, also the most that may be typed (unless a cap is lifted below).
    std::size_t accountPasswordLength;
    std::size_t tokenPasswordLength;
    // The most the settlement text may hold.
    std::size_t settlementMaximumLength;
    // True: the checks stop at the first failure and report it alone; false: every failure, joined.
    bool stopsAtFirstFailure;
    // The settlement's row in its section: 0 in a section of its own, 2 below the two password rows.
    int settlementRow;
    // False: the confirmation asks for no settlement text (settlementSection is then unused) and
    // sends "-".
    bool asksSettlement = true;
    // False: the token password takes any length while typed; the checks still want its exact length.
    bool capsTokenPassword = true;
    // False: the account password takes any length while typed; the checks still want its exact length.
    bool capsAccountPassword = true;
};

// The transfer to another account of the bank: passwords in section 1, the settlement in section 2,
// the account password's length, 6 and 20 characters, every failure reported.
inline constexpr BKConfirmationLayout kBKTransferToOtherConfirmationLayout = {
    1, 2, kBKAccountPasswordLength, 6, 20, false, 0};
// The transfer from an account to a card: the settlement below the passwords in section 1, the same
// lengths, every failure reported.
inline constexpr BKConfirmationLayout kBKAccountToCardConfirmationLayout = {
    1, 1, kBKAccountPasswordLength, 6, 20, false, 2};

// What a confirmation sends once its checks pass.
struct BKConfirmationEntry {
    std::string accountPassword;
    std::string tokenPassword;
    // Cleaned of the characters a description may not hold invisibly; "-" for none.
    std::string settlement;
    // The chosen kind's code in token mode; nothing in the other modes.
    std::optional<std::string> tokenType;

    bool operator==(const BKConfirmationEntry&) const = default;
};

// The confirmation step every transfer shares: the mode, the rows it asks for, what typing one field
// does to the other, the kind of token chosen, and the checks before anything is sent. What was typed
// lives in the screen's BKForm (the tags below), built from fieldRows(); the screen keeps its own rows,
// its command and what its outcomes do. At most one of the two passwords holds text at any time.
// Main thread only.
class BKTransferConfirmation {
public:
    static constexpr int kAccountPasswordTag = 0;
    static constexpr int kTokenPasswordTag = 1;
    static constexpr int kSettlementTag = 2;

    BKTransferConfirmation(std::string_view tokenOrPin, const BKConfirmationLayout& layout);
    // A form spans the rows: the confirmation stays where it was made.
    BKTransferConfirmation(const BKTransferConfirmation&) = delete;
    BKTransferConfirmation& operator=(const BKTransferConfirmation&) = delete;

    BKConfirmationMode mode() const { return mode_; }
    const BKConfirmationLayout& layout() const { return layout_; }

    // --- Rows -------------------------------------------------------------------------------------
    // The field rows of the mode for the screen's BKForm: the account password (not in token mode),
    // the token password and the settlement, with their caps. They live as long as the confirmation.
    std::span<const BKFormRow> fieldRows() const { return {rows_.data(), rowCount_}; }
    // The token-kind row (row 0 of the password section in token mode), which the screen draws itself.
    bool isTokenTypeRow(platform::IndexPath indexPath) const;
    // The token password row while the account password alone confirms: it is there, but hidden (and
    // takes no room).
    bool isHiddenRow(platform::IndexPath indexPath) const;
    // The key of what the rows ask the customer to type, as the mode shows them: the account password,
    // the token password, or either ("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
    // "APPLICATION_UI_PLEASEENTERTOKEN", "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD").
    std::string_view entryRequestKey() const;
    // The caption over the entry rows of a transfer's confirmation, naming what they ask for as the mode
    // shows them ("APPLICATION_UI_STEP1PART2" for either, its "_PASSWORD" and "_TOKEN" forms otherwise).
    std::string_view entryCaptionKey() const;

    // --- Token kind -------------------------------------------------------------------------------
    // The chosen kind's index in the token table; kBKNoTokenType until one is chosen.
    int token() const { return token_.value_or(kBKNoTokenType); }
    void setToken(int index) { token_ = index; }
    // The token-kind row's text: "APPLICATION_UI_SELECT_TOKEN_TYPE" until a choice, then the chosen
    // kind's label ("TOKEN" alone for a kind outside the table).
    std::string tokenRowText() const;

    // --- Typing -----------------------------------------------------------------------------------
    // Called once `form` has taken a change of the field tagged `tag`. Typing one password empties
    // the other's value; returns the tag of the field the screen must empty as well, if any (none
    // in token mode, where the account password has no field).
    std::optional<int> afterTyping(BKForm& form, int tag) const;

    // --- Checks -----------------------------------------------------------------------------------
    // The localised texts of the failed checks, in order and joined ("" when all pass): in token mode
    // no kind chosen (and then no password check); otherwise no password typed (worded by
    // entryRequestKey), an account password
    // that is not its length, or a token password that is not its length; then a settlement text
    // that, once cleaned, is no valid description or holds what a request field cannot carry (a
    // blank, "=", "|"). `screenFailures` (localised texts of the screen's own checks, such as a
    // destination not chosen) come first and count as failures like the others.
    std::string failedChecks(const BKForm& form, std::vector<std::string> screenFailures = {}) const;
    // What is sent once the checks pass.
    BKConfirmationEntry entry(const BKForm& form) const;

private:
    // One text's key for each mode.
    struct BKModeKeys {
        std::string_view accountPassword;
        std::string_view token;
        std::string_view either;
    };
    std::string_view byMode(BKModeKeys keys) const;

    BKConfirmationMode mode_;
    BKConfirmationLayout layout_;
    std::array<BKFormRow, 3> rows_;
    std::size_t rowCount_ = 0;
    std::optional<int> token_;
};
