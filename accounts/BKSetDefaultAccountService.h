#pragma once

#include "accounts/BKSetDefaultAccountServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "def": makes an account the default one: sends the row's account number. A data reply carries the
// customer's account list, which replaces every `Account` row in one save (a replay of a stored reply leaves
// the rows alone), and is worded as the localised message key used as a format over the first message
// parameter. A data reply that does not fit that layout becomes "ERR_BAD_FORMAT" and changes nothing. The
// text is complete before the delegate is told.
class BKSetDefaultAccountService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKSetDefaultAccountService";
    static constexpr std::string_view kCommandName = "def";

    static std::shared_ptr<BKSetDefaultAccountService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKSetDefaultAccountServiceDelegate.
    std::shared_ptr<BKSetDefaultAccountServiceDelegate> delegate() const {
        return delegateAs<BKSetDefaultAccountServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKSetDefaultAccountServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKSetDefaultAccountService() = default;

    // The success text of a data reply, or nothing when the reply lacks what it needs.
    std::optional<std::string> successText() const;
    std::string accountNumber_;
};
