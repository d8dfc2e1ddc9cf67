#pragma once

#include "accounts/BKServiceTransferServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "srp": the service transfer on an account. The fields are the account number and its password. A
// data reply is worded as the localised message key, with no arguments. No screen sends it; the reply
// replay makes it by the word "srp".
class BKServiceTransferService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKServiceTransferService";
    static constexpr std::string_view kCommandName = "srp";

    static std::shared_ptr<BKServiceTransferService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKServiceTransferServiceDelegate.
    std::shared_ptr<BKServiceTransferServiceDelegate> delegate() const {
        return delegateAs<BKServiceTransferServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKServiceTransferServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKServiceTransferService() = default;

    std::string accountNumber_;
    std::string accountPassword_;
};
