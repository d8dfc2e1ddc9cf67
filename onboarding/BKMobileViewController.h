#pragma once

#include "onboarding/BKMobileChangeStepOneServiceDelegate.h"
#include "onboarding/BKRegisterServiceDelegate.h"
#include "platform/view/TextField.h"
#include "ui/BKMobilePageScreen.h"
#include "ui/BKTableViewController.h"
#include "ui/VXCountryPickerDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class BKMobileChangeStepOneService;
class BKRegisterService;

// The screen on which the customer types the device's mobile number ("mobileViewController"). Its
// `MobileType`, set by the opener before the screen loads, chooses the mode:
//   0   registration of a new device: the full number is stored in the settings, saved on its own
//       before anything is sent under it, and sent with "register"; an accepted registration pushes the
//       verification screen in type 0. A number the store cannot keep (a busy store, a full device, a
//       run whose store did not open) is told by its cause and nothing is sent: a user code the bank
//       gave without her number on the device could only be refused at every later login;
//   any other value (2 in use) change of the registered number: "cm1" carries the full number and
//       nothing is stored; an accepted request pushes the verification screen in type 2 with it.
// The full number is the country code (digits only, "98" when the screen loads) followed by the
// number as last accepted from the number field, without its leading "0".
//
// The screen owns the command in flight (one of each kind, replaced on each send) and is its delegate.
// Every outcome it hears first stops the loading overlay; start, time-out, expired login, connection
// failure and firewall pages are the base's. A registration locked for good is shown with
// "password.locked.forever.inRegister", so the screen is never left covered. Main thread only.
class BKMobileViewController : public BKTableViewController,
                               public BKMobilePageScreen,
                               public BKRegisterServiceDelegate,
                               public BKMobileChangeStepOneServiceDelegate,
                               public VXCountryPickerDelegate,
                               public platform::TextFieldDelegate {
public:
    static constexpr std::int32_t kMobileTypeRegistration = 0;
    static constexpr std::int32_t kMobileTypeChange = 2;
    // The tags of the number field and the country-code field.
    static constexpr std::int64_t kNumberFieldTag = 20;
    static constexpr std::int64_t kCountryCodeFieldTag = 21;

    BKMobileViewController() = default;
    std::string className() const override { return "BKMobileViewController"; }

    std::int32_t MobileType() const { return mobileType_; }
    void setMobileType(std::int32_t type) override { mobileType_ = type; }
    // The calling code without "+": "98" once the view has loaded, then what the country-code field or
    // a country picker gave.
    const std::string& countryCode() const { return countryCode_; }
    // The number as last accepted from the number field; nothing before the first accepted keystroke.
    const std::optional<std::string>& mobileNumber() const { return mobileNumber_; }
    const std::shared_ptr<BKRegisterService>& registerService() const { return registerService_; }
    const std::shared_ptr<BKMobileChangeStepOneService>& changeService() const { return changeService_; }

    // The number field and the country-code field of the first row, while that row is on screen.
    std::shared_ptr<platform::TextField> numberField() const;
    std::shared_ptr<platform::TextField> countryCodeField() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Puts the focus in the number field.
    void viewDidAppear(bool animated) override;

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;
    // The row of section 1 is Next: the checks, then the request of the mode.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Fields ---------------------------------------------------------------------------------
    // Plays the tap sound and allows editing.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The country-code field takes "+" and at most three ASCII digits (its "+" cannot be deleted);
    // the number field takes up to ten characters, or eleven beginning with "0" (kept without it).
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // A picker's code becomes the country code when it is acceptable and not empty; the field keeps
    // its text.
    void countryPickerDidSelectCountryWithNameCode(VXCountryPicker& picker, const std::string& name,
                                                   const std::string& code) override;

    // --- Outcomes -------------------------------------------------------------------------------
    void registerServiceRegisterMobile(BKRegisterService& service, const std::string& mobile) override;
    void registerServiceFailedPermanent(BKRegisterService& service) override;
    void mobileChangeStepOneServiceSuccessWithString(BKMobileChangeStepOneService& service,
                                                     const std::string& text) override;
    void mobileChangeStepOneServiceWithString(BKMobileChangeStepOneService& service,
                                              const std::string& text) override;

private:
    // The text of the first check the typed number fails, or empty when it passes them all.
    std::string failedNumberCheck() const;
    void sendData();
    // False when her number could not be stored: she was told why, the row deselected, nothing sent.
    bool sendRegistration(const std::string& fullNumber);
    void sendChange(const std::string& fullNumber);
    void pushVerification(std::int32_t type, const std::string& fullNumber);
    std::shared_ptr<platform::TextField> fieldOfFirstRow(bool countryCode) const;

    std::int32_t mobileType_ = kMobileTypeRegistration;
    std::string countryCode_ = "98";
    std::optional<std::string> mobileNumber_;
    std::shared_ptr<BKRegisterService> registerService_;
    std::shared_ptr<BKMobileChangeStepOneService> changeService_;
};
