#pragma once

#include "accounts/BKGetIBANNameServiceDelegate.h"
#include "core/BKIBAN.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class BKGetIBANNameService;

namespace platform {
class Label;
class View;
} // namespace platform

// The IBAN calculator (storyboard identifier "calculateBinViewController"): the customer types one of
// the bank's 13-digit account numbers, and the calculate row shows a panel over the form with the
// account's IBAN, worked out on the device. The panel copies the IBAN's 24 digits to the pasteboard,
// asks the server for the owner's name ("acn") and shows it under the IBAN, or simply closes.
//
// The screen owns the panel (through its view) and the last "acn" command; the panel lives until Copy
// or OK removes it or the next calculation replaces it. The typed number lives in memory only. Main
// thread only.
class BKCalculateBinViewController : public BKFormTableViewController, public BKGetIBANNameServiceDelegate {
public:
    static constexpr int kAccountNumberTag = 0;

    BKCalculateBinViewController();
    std::string className() const override { return "BKCalculateBinViewController"; }

    // The typed account number ("" when the view loads; requests carry the digits BKAccountNumber reads
    // from it) and the IBAN of the panel shown last, as the panel shows it ("IR12-0470-...").
    const std::string& accountnumber() const { return form().value(kAccountNumberTag); }
    std::string shaba() const { return iban_.groupedWithCountryCode(); }
    // The panel while it is on screen, and its owner-name line; null when no panel is shown.
    std::shared_ptr<platform::View> bejayeAlert() const { return bejayeAlert_.lock(); }
    std::shared_ptr<platform::Label> shabaOwnerName() const { return shabaOwnerName_.lock(); }
    const std::shared_ptr<BKGetIBANNameService>& getIBANNameService() const { return getIBANNameService_; }

    void viewDidLoad() override;
    // The keyboard comes up at once, in the account field.
    void viewDidAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The first failed check's text, or "" when the number can have an IBAN computed.
    std::string failedCheck() const;
    // Shows the failed check in an alert and returns false, or returns true.
    bool checkFiled();

    // --- Panel ----------------------------------------------------------------------------------
    // Builds the panel for the typed number and lays it over the form, replacing a panel still shown.
    void showIbanPanel();
    // The panel's content, as wide as the panel (`width`): the IBAN line, the owner-name button and the
    // owner-name line, each centred on it. Sets shaba and shabaOwnerName.
    std::shared_ptr<platform::View> createAlertViewContent(double width);
    // The frame's update panel keeps its own content builder.
    using BKScreenFrame::createAlertViewContent;
    // The owner-name button: screens the number and sends "acn".
    void showName(const std::shared_ptr<platform::View>& sender);
    // Copy: the IBAN's digits after "IR" go to the pasteboard (an empty IBAN leaves the pasteboard
    // alone) and the panel goes.
    void goToCopy(const std::shared_ptr<platform::View>& sender);
    // OK: the panel goes.
    void goToTaeed(const std::shared_ptr<platform::View>& sender);

    // --- Outcomes of "acn" -----------------------------------------------------------------------
    void getIBANNameServiceSuccessWithString(BKGetIBANNameService& service, const std::string& name) override;
    void getIBANNameServiceFailWithString(BKGetIBANNameService& service, const std::string& text) override;
    void getIBANNameServiceNoOwnerName(BKGetIBANNameService& service) override;

    // --- Field ----------------------------------------------------------------------------------
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

    // The account field, or null while its row is not built.
    std::shared_ptr<platform::TextField> accountField();

protected:
    // The calculate row: the keyboard closes, then the checks, then the panel.
    void sendForm() override;
    std::string_view sendRowTitleKey() const override { return "APPLICATION_UI_SHEBA"; }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASEENTERACCOUNTNUMBER"; }

private:
    std::shared_ptr<BKCalculateBinViewController> self();
    void removePanel();

    // The IBAN of the panel shown last; Copy puts its digits on the pasteboard.
    BKIBAN iban_;
    std::weak_ptr<platform::View> bejayeAlert_;
    std::weak_ptr<platform::Label> shabaOwnerName_;
    std::shared_ptr<BKGetIBANNameService> getIBANNameService_;

    static const BKFormRow kFieldRows[];
};
