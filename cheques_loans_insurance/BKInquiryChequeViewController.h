#pragma once

#include "cheques_loans_insurance/BKChequeFormViewController.h"
#include "cheques_loans_insurance/BKChequeInquiryServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

class BKChequeInquiryService;

// The cheque inquiry form ("chk"): the customer asks the bank about one cheque of one of his current
// accounts. The account and its password, the cheque number; the bank's answer is shown as it came.
class BKInquiryChequeViewController : public BKChequeFormViewController,
                                      public BKChequeInquiryServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "inquirychequeViewController";
    static constexpr int kPasswordTag = 0;
    static constexpr int kChequeNumberTag = 1;
    static constexpr int kChequeSection = 1;
    static constexpr int kSendSection = 2;

    BKInquiryChequeViewController();
    std::string className() const override { return "BKInquiryChequeViewController"; }

    const std::string& chequenumber() const { return form().value(kChequeNumberTag); }
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKChequeInquiryService>& chequeInquiryService() const {
        return chequeInquiryService_;
    }

    // Every failed rule in one alert: account, cheque number, password.
    bool checkFiled();
    void sendData();

    void chequeInquiryServiceSeccessWithString(BKChequeInquiryService& service,
                                               const std::string& text) override;

protected:
    void sendForm() override { sendData(); }

private:
    std::shared_ptr<BKChequeInquiryService> chequeInquiryService_;

    static const BKFormRow kFieldRows[];
};
