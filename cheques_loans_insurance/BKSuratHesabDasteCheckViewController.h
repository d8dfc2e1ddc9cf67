#pragma once

#include "cheques_loans_insurance/BKChequeFormViewController.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckServiceDelegate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BKSuratHesabDasteCheckService;

// The cheque-book statement form ("cbi"): the customer names a cheque, one of his accounts and its
// password, and the bank answers with the book that holds the cheque. The cheque number comes first,
// then the account, then the password; the bank's answer is shown as it came and the form keeps its
// values. A password field never typed into is told to be of the wrong length rather than missing:
// only one that was typed into and cleared is missing.
class BKSuratHesabDasteCheckViewController : public BKChequeFormViewController,
                                             public BKSuratHesabDasteCheckServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "suratHesabDasteCheckViewController";
    static constexpr int kChequeNumberTag = 0;
    static constexpr int kPasswordTag = 2;
    static constexpr int kChequeAccountSection = 1;
    static constexpr int kSendSection = 3;

    BKSuratHesabDasteCheckViewController();
    std::string className() const override { return "BKSuratHesabDasteCheckViewController"; }

    const std::string& chequenumber() const { return form().value(kChequeNumberTag); }
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKSuratHesabDasteCheckService>& suratHesabDasteCheckService() const {
        return suratHesabDasteCheckService_;
    }

    // Every failed rule in one alert: account, password, cheque number.
    bool checkFiled();
    void sendData();

    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    void suratHesabDasteCheckServiceSuccessWithString(BKSuratHesabDasteCheckService& service,
                                                      const std::string& text) override;

protected:
    void sendForm() override { sendData(); }
    int accountSection() const override { return kChequeAccountSection; }
    // A cheque book's statement is asked of any account, not only of current ones.
    std::int32_t pickerAccountType() const override;

private:
    std::shared_ptr<BKSuratHesabDasteCheckService> suratHesabDasteCheckService_;
    bool passwordTyped_ = false;

    static const BKFormRow kFieldRows[];
};
