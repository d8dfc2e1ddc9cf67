#pragma once

#include "accounts/BKOneWayServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The word that names a kind of one-way service on the wire: 0 "max", 1 "spl", 2 "trn"; any other
// type has none and its field is left out of the request.
std::optional<std::string_view> oneWayServiceTypeWord(int type);

// "srv": requests a one-way service of a kind on an account. The fields are the type word (when the
// type has one), the account number, the password and, for the kind "max" only, the amount. A data
// reply is worded as the localised message key used as a format over the localised first message
// parameter and the second and third as they are; a parameter the reply lacks is empty. No screen
// sends it; the reply replay makes it by the word "srv" and reads parsedMessage().
class BKOneWayService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKOneWayService";
    static constexpr std::string_view kCommandName = "srv";

    static std::shared_ptr<BKOneWayService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKOneWayServiceDelegate.
    std::shared_ptr<BKOneWayServiceDelegate> delegate() const {
        return delegateAs<BKOneWayServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKOneWayServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    int Type() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    const std::string& Amount() const { return amount_; }
    void setAmount(std::string value) { amount_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKOneWayService() = default;

    int type_ = 0;
    std::string accountNumber_;
    std::string accountPassword_;
    std::string amount_;
};
