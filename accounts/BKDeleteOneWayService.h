#pragma once

#include "accounts/BKDeleteOneWayServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "dis": deletes a one-way service of a kind on an account. The fields are the type word (when the type
// has one, see oneWayServiceTypeWord) and the account number. A data reply is worded as the localised
// message key used as a format over the localised first message parameter and the second as it is; a
// parameter the reply lacks is empty. No screen sends it; the reply replay makes it by the word "dis".
class BKDeleteOneWayService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKDeleteOneWayService";
    static constexpr std::string_view kCommandName = "dis";

    static std::shared_ptr<BKDeleteOneWayService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKDeleteOneWayServiceDelegate.
    std::shared_ptr<BKDeleteOneWayServiceDelegate> delegate() const {
        return delegateAs<BKDeleteOneWayServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKDeleteOneWayServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    int Type() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKDeleteOneWayService() = default;

    int type_ = 0;
    std::string accountNumber_;
};
