#pragma once

#include "accounts/BKTransferAccountServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "rep": the account transfer list. Sends an account number and its password; a data reply carries the
// customer's account list in the layout of the other account-list commands and replaces every `Account`
// row in one save, the default account included. A replayed stored reply (isManualParseMessage) leaves
// the rows alone, like every other account-list command. The text of a data reply is the localised
// message key used as a format over the key itself. A data reply without the list and its default
// index, or whose list does not unpack into whole records, becomes "ERR_BAD_FORMAT" and changes
// nothing. No screen sends it: the last-reply command makes it by the word "rep" to read a
// stored reply again.
class BKTransferAccountService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKTransferAccountService";
    static constexpr std::string_view kCommandName = "rep";

    static std::shared_ptr<BKTransferAccountService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKTransferAccountServiceDelegate.
    std::shared_ptr<BKTransferAccountServiceDelegate> delegate() const {
        return delegateAs<BKTransferAccountServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKTransferAccountServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKTransferAccountService() = default;

    std::string accountNumber_;
    std::string accountPassword_;
};
