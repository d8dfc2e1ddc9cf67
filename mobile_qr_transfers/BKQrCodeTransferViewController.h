#pragma once

#include "platform/view/PickerViewDataSource.h"
#include "platform/view/PickerViewDelegate.h"
#include "platform/view/TextField.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"
#include "ui/BKSearchTableViewControllerDelegate.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Account;
namespace platform {
class Switch;
class View;
} // namespace platform

// The QR transfer request generator (registered by class name; nothing opens it yet): the customer
// picks the kind of destination (account, card or IBAN), types the number to be paid into, the
// amount, a payment identifier and, with the switch on, a mobile number; the last row draws the
// request as a QR code over the screen for another customer to scan. The request text is
// "kind/number/amount/payment id/configuration name" with "/mobile number" after it when the switch is
// on; every typed value must be ASCII digits, so no field can add a "/" or leave ISO Latin-1. The amount
// is read by BKAmount (Persian digits and "," taken) and goes as its ASCII digits. Each tap
// on that row lays a further code over the earlier ones; leaving the screen takes them away. Sends no
// command. Main thread only.
class BKQrCodeTransferViewController : public BKTableViewController,
                                       public platform::PickerViewDataSource,
                                       public platform::PickerViewDelegate,
                                       public platform::TextFieldDelegate,
                                       public BKSearchTableViewControllerDelegate,
                                       public BKAccountManagementViewControllerDelegate {
public:
    static constexpr std::string_view kClassName = "BKQrCodeTransferViewController";
    enum Section : int {
        kDestinationSection = 0,
        kPaymentSection = 1,
        kMobileSection = 2,
        kGenerateSection = 3
    };
    // The destination kinds: the picker's rows and the request's first field.
    enum SourceType : std::int64_t { kAccountType = 0, kCardType = 1, kIBANType = 2 };
    // The point the code stands below the middle of the screen, and its scale.
    static constexpr double kCodeOffsetBelowCentre = 50;
    static constexpr int kCodeScale = 10;

    BKQrCodeTransferViewController() = default;
    std::string className() const override { return std::string(kClassName); }

    // --- Values ---------------------------------------------------------------------------------
    const std::shared_ptr<::Account>& selectedAccount() const { return selectedAccount_; }
    std::int64_t srcType() const { return srcType_; }
    const std::string& number() const { return number_; }
    const std::string& amount() const { return amount_; }
    const std::string& identityPayment() const { return identityPayment_; }
    // Always "": the form has no row for it, and the request keeps its place.
    const std::string& configurationName() const { return configurationName_; }
    const std::string& mobileNo() const { return mobileNo_; }
    // The mobile row's switch, once its cell has been made.
    std::shared_ptr<platform::Switch> uiswitch() const { return uiswitch_.lock(); }

    // --- Actions --------------------------------------------------------------------------------
    // The text the generate row draws, from the values as they stand.
    std::string requestText() const;
    // The texts of every failed check, joined ("" when all pass): no number, no amount, then a value
    // of the request holding anything but the digits 0 to 9 (the amount: anything BKAmount does not read
    // as a number; the mobile number only with the switch on).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // Lays a white panel over the screen with the text's QR code and the explanation above it.
    void createQRForString(const std::string& text);
    // The panels laid so far, oldest first.
    const std::vector<std::weak_ptr<platform::View>>& codePanels() const { return codePanels_; }
    // The switch's state counts only when the code is made.
    void changeSwitch(platform::Switch& sender);

    // --- Screen ---------------------------------------------------------------------------------
    void viewDidLoad() override;
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // Section 0 alone has a caption.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // Only the generate row acts: checks, then the code.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Picker ---------------------------------------------------------------------------------
    int numberOfComponentsInPickerView(platform::PickerView& picker) override;
    int pickerViewNumberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(platform::PickerView& picker, int row,
                                                                 int component) override;
    void pickerViewDidSelectRowInComponent(platform::PickerView& picker, int row, int component) override;

    // --- Fields ---------------------------------------------------------------------------------
    // The tap sound; editing is allowed.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // Any change is taken, kept as the value of the field's row.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;

    // --- Account picker -------------------------------------------------------------------------
    // Kept, and named on the destination row; the screen itself does not open the picker.
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;

private:
    // The typed values, one per field row.
    enum Field : int { kNumberField, kAmountField, kIdentityPaymentField, kMobileField, kFieldCount };
    struct FieldRow;
    static const FieldRow* fieldRowAt(platform::IndexPath indexPath);
    std::string& valueOf(Field field);
    std::shared_ptr<platform::TableViewCell> fieldCell(platform::TableView& tableView, const FieldRow& row);
    std::shared_ptr<platform::TableViewCell> destinationCell(platform::TableView& tableView);
    std::shared_ptr<platform::TableViewCell> switchCell(platform::TableView& tableView);
    std::shared_ptr<platform::TableViewCell> generateCell(platform::TableView& tableView);

    std::shared_ptr<::Account> selectedAccount_;
    std::int64_t srcType_ = kAccountType;
    std::string number_;
    std::string amount_;
    std::string identityPayment_;
    std::string configurationName_;
    std::string mobileNo_;
    std::weak_ptr<platform::Switch> uiswitch_;
    // The field now showing each row: a reused cell moves to another row, and typing lands in the
    // value of the row its field stands for.
    std::weak_ptr<platform::TextField> fields_[kFieldCount];
    std::vector<std::weak_ptr<platform::View>> codePanels_;
};
