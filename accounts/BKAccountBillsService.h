#pragma once

#include "accounts/BKAccountBillsServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "trn": asks for the mini statement of one account, authenticated by the account's password and its
// `accountcode`. A data reply carries the balance (a marked packed number), the movement records, the
// account (a marked packed number) and, as its last field, the balance's sign when there is one. The
// command decodes it into a header ("trn.success.balance", or "trn.success.balance.not.rial" with the
// balance worded in the account's currency) and, per movement, a date, an amount in the currency and a
// description: the movement code's text in the particular-message table of the language, else in the
// main table, else "t.403" for a credit and "t.446" otherwise. parsedMessage() then holds the whole
// statement as text (what a replay shows). A statement too short for its layout (no balance or no
// account field, a balance without digits, an account of fewer than 6 digits, a movement without its
// code or its four date digits) becomes "ERR_BAD_FORMAT" and goes to accountBillsServiceSeccessWithString
// with empty lists.
class BKAccountBillsService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKAccountBillsService";
    static constexpr std::string_view kCommandName = "trn";

    static std::shared_ptr<BKAccountBillsService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKAccountBillsServiceDelegate.
    std::shared_ptr<BKAccountBillsServiceDelegate> delegate() const {
        return delegateAs<BKAccountBillsServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKAccountBillsServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // When set, a decoded statement goes to the delegate as receipt lists; false when created.
    bool receipt() const { return receipt_; }
    void setReceipt(bool value) { receipt_ = value; }

    // The decoded statement, filled only by a data reply that fits.
    const std::vector<std::string>& amountsArray() const { return amountsArray_; }
    const std::vector<std::string>& timesArray() const { return timesArray_; }
    const std::vector<std::string>& descriptionsArray() const { return descriptionsArray_; }
    const std::string& hearderOfReceipt() const { return hearderOfReceipt_; }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKAccountBillsService() = default;

    bool decodeStatement();

    std::string accountNumber_;
    std::string accountPassword_;
    bool receipt_ = false;
    std::vector<std::string> amountsArray_;
    std::vector<std::string> timesArray_;
    std::vector<std::string> descriptionsArray_;
    std::string hearderOfReceipt_;
};
