#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "banking/BKIBANConfirmationValues.h"
#include "core/BKAmount.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKService;

namespace platform {
class Label;
} // namespace platform

// What the command of an order to an IBAN is given once the confirmation's checks pass.
struct BKIBANOrder {
    std::string accountCode;
    std::string accountPassword;
    std::string tokenPassword;
    // The chosen kind's code in token mode; nothing in the other modes.
    std::optional<std::string> tokenType;
    std::string paymentID;
    BKAmount amount;
    // The IBAN's 24 digits, without "IR".
    std::string ibanDigits;
    // The destination's owner, for a command that hands it back with its outcome.
    std::string ownerName;
};

// A header's size at one font size: the section's height, its caption's and the caption's most lines.
struct BKIBANHeaderSize {
    double height;
    double captionHeight;
    int lines;
};

// Where the confirmations of orders to an IBAN differ.
struct BKIBANConfirmationLook {
    // The template that words the order: amount, source, owner and destination.
    std::string_view templateKey;
    // True: the destination is the IBAN followed by the name of its bank; false: the IBAN alone.
    bool namesBank;
    // The header up to a font size of 20 points; from 21 on every such header is one taller size.
    BKIBANHeaderSize header;
    // False: the account password takes any length while typed (the check still wants 4).
    bool capsAccountPassword;
};

// The base of the confirmations of an order to another bank's account named by its IBAN: the inquiry's
// answer (setConfirmation), a header that words the order by the screen's template and asks for a
// password, growing with large fonts, the password section of BKConfirmationFormViewController (the
// account password, a kind of token and its password, or either; the token takes any length while
// typed; the first failed check alone) and the send row. The send checks, closes the keyboard, hands the
// order to the screen's command (commandFor) and sends it with the paying account's code, the passwords,
// the payment identifier and the IBAN screened. The screen says its look and what its command's outcomes
// do. Main thread only.
class BKIBANConfirmationViewController : public BKConfirmationFormViewController {
public:
    enum Section : int { kPasswordSection = 0, kSendSection = 1 };

    const BKIBANConfirmationValues& values() const { return values_; }

    // The header's text: the order worded by the look's template (the amount grouped, the source, the
    // owner and the destination, whose IBAN is a left-to-right run), then, on a line of its own, the
    // request for what the rows below ask.
    std::string headerText() const;

    // --- Table ----------------------------------------------------------------------------------
    // The header above the password section; the send row has none.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // The send row: the checks, then the screen's command with the order.
    void sendData();

protected:
    explicit BKIBANConfirmationViewController(const BKIBANConfirmationLook& look);

    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names.
    void takeConfirmation(BKIBANConfirmationValues values);

    // Makes the screen's command, gives it `order` and answers it; the base sends it and the command
    // reports to the screen.
    virtual BKService& commandFor(const BKIBANOrder& order) = 0;

    std::string_view confirmationMode() const override { return values_.tokenOrPin; }
    std::vector<std::string> offeredTokenTypes() const override;
    void sendForm() override { sendData(); }

private:
    // The header's size at the font size the customer chose, grown to the whole text when the look's is
    // too small for it.
    BKIBANHeaderSize headerSize();
    // The caption that words the order, `height` high on up to `lines` lines (0: as many as it needs).
    std::shared_ptr<platform::Label> headerCaption(double width, double height, int lines) const;

    BKIBANConfirmationLook look_;
    BKIBANConfirmationValues values_;
};
