#pragma once

#include <optional>
#include <string>
#include <vector>

// What the transfer form hands the confirmation screen it opens: the inquiry's answer and the source.
struct BKTransferToOtherConfirmation {
    std::string accountNumber;
    std::string accountCode;
    std::string destinationAccountNumber;
    std::string amount;
    std::string tokenOrPin;
    std::string destAccountOwner;
    std::optional<std::vector<std::string>> tokenArray;
};
class BKTransferToOtherConfirmationScreen {
public:
    virtual ~BKTransferToOtherConfirmationScreen() = default;
    virtual void setConfirmation(BKTransferToOtherConfirmation values) = 0;
};
