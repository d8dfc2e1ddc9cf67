#pragma once

#include "core/BKCommand.h"
#include "settings_info/BKExchangeRateServiceDelegate.h"
#include "settings_info/BKExchangeRates.h"

#include <string>
#include <vector>

// "cur": a foreign currency's rates. It sends the currency's code exactly as the customer chose or typed
// it (lower case stays lower case); the reply is read by BKDecodeExchangeRates. Nothing on the device
// changes.
class BKExchangeRateService final : public BKCommand<BKExchangeRateService, BKExchangeRateServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKExchangeRateService", "cur");
    static constexpr auto kDelegateMessage =
        &BKExchangeRateServiceDelegate::exchangeRateServiceSeccessWithString;

    const std::string& ExchangeCode() const { return exchangeCode_; }
    void setExchangeCode(std::string value) { exchangeCode_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {exchangeCode_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodeExchangeRates(reply); }

private:
    friend BKCommand;
    BKExchangeRateService() = default;

    std::string exchangeCode_;
};
