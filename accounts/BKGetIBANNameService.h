#pragma once

#include "accounts/BKGetIBANNameServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "acn": asks for the name of the owner of an account of the bank, by its 13-digit number (the one
// field). A reply with data fields carries the name in its first field: a name goes to
// getIBANNameServiceSuccessWithString, an empty one to getIBANNameServiceNoOwnerName. A reply without
// data fields goes to getIBANNameServiceFailWithString with the parsed message ("ERR_BAD_FORMAT" when
// the base left it empty). parsedMessage() stays empty after a reply that carried a name, so a replay
// shows nothing for it.
class BKGetIBANNameService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKGetIBANNameService";
    static constexpr std::string_view kCommandName = "acn";

    static std::shared_ptr<BKGetIBANNameService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKGetIBANNameServiceDelegate.
    std::shared_ptr<BKGetIBANNameServiceDelegate> delegate() const {
        return delegateAs<BKGetIBANNameServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKGetIBANNameServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    // The 13-digit account number.
    const std::string& accountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKGetIBANNameService() = default;

    std::string accountNumber_;
};
