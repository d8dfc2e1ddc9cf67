#pragma once

#include "settings_info/BKEraseAllServerDataServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKEraseAllServerDataService;

// Asks the bank to erase what it keeps for the customer's mobile banking ("rmd"), authorised by one of
// the stored accounts and its password. The command itself removes the device's accounts when the bank
// confirms; the screen shows the bank's text, whatever it says, and goes back to the settings. The
// password field hides what is typed, as every secret field does.
class BKEraseAllServerDataViewController : public BKSourceAccountFormViewController,
                                           public BKEraseAllServerDataServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "eraseAllServerDataViewController";
    static constexpr int kPasswordTag = 0;
    static constexpr int kPasswordSection = 1;
    static constexpr int kSendSection = 2;

    BKEraseAllServerDataViewController();
    std::string className() const override { return "BKEraseAllServerDataViewController"; }

    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKEraseAllServerDataService>& eraseAllServerDataService() const {
        return eraseAllServerDataService_;
    }

    // Every failed rule in one alert: account, then password.
    bool checkFiled();
    void sendData();

    void eraseAllServerDataServiceSuccessWithString(BKEraseAllServerDataService& service,
                                                    const std::string& text) override;

protected:
    void sendForm() override { sendData(); }

private:
    std::shared_ptr<BKEraseAllServerDataService> eraseAllServerDataService_;

    static const BKFormRow kFieldRows[];
};
