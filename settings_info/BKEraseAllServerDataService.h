#pragma once

#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "settings_info/BKEraseAllServerDataServiceDelegate.h"

#include <string>
#include <vector>

// "rmd": asks the bank to erase the data it keeps for the customer's mobile banking, authorised by one
// registered account's code and its password. A data reply confirms: its field 0, a marked packed number,
// is laid into "rmd.a"; a data reply without those digits is "ERR_BAD_FORMAT" and changes nothing. A
// fresh confirmation removes every account row of the device in one save; when that save fails nothing
// is removed and the text is "rmd.notsaved" instead, never the confirmation. A replay only words the
// text. Any other reply is the server's text and changes nothing.
class BKEraseAllServerDataService final
    : public BKCommand<BKEraseAllServerDataService, BKEraseAllServerDataServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKEraseAllServerDataService", "rmd");
    static constexpr auto kDelegateMessage =
        &BKEraseAllServerDataServiceDelegate::eraseAllServerDataServiceSuccessWithString;

    // The account's code (its type letter and digit, as the server lists it), not its display number.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;
    bool apply(const std::string& text);
    // "rmd.notsaved": the bank has erased its data by then, so she must learn that only the device lags
    // behind.
    std::string notSavedText() const { return BKLocalizedString("rmd.notsaved"); }

private:
    friend BKCommand;
    BKEraseAllServerDataService() = default;

    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKEraseAllServerDataService::accountNumber_;
    std::string accountPassword_;
};
