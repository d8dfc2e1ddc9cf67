#pragma once

#include "accounts/BKTransferAccountServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class GestureRecognizer;
}

// The form of the account transfer list: one mobile-number field and a row below it. It is made in
// code by its class name (BKScreenCatalog). The form sends nothing itself: its row only runs the check,
// which always passes, and closes the keyboard. When it is made the delegate of a "rep" command, it
// shows that command's text in an alert. The typed number lives in memory only. Main thread only.
class BKTransferAccountViewController : public BKFormTableViewController,
                                        public BKTransferAccountServiceDelegate {
public:
    // The mobile-number field's tag.
    static constexpr int kMobileTag = 0;

    BKTransferAccountViewController();
    std::string className() const override { return "BKTransferAccountViewController"; }

    // The mobile number as typed; "" when the view loads.
    const std::string& mobilenumber() const { return form().value(kMobileTag); }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;
    // Collects no message and passes.
    bool checkFiled();

    void transferAccountServiceSeccessWithString(BKTransferAccountService& service,
                                                 const std::string& text) override;

    // --- Field ----------------------------------------------------------------------------------
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

    // The mobile-number field, or null while its row is not built.
    std::shared_ptr<platform::TextField> mobileField();

protected:
    // The row below the field: the check, and the keyboard closes.
    void sendForm() override;
    // The row is the form's own prototype ("mobileCell"), styled once when it is made.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASESELECTACCOUNT"; }

private:
    static const BKFormRow kFieldRows[];
};
