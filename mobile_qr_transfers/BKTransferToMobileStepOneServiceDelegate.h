#pragma once

#include "core/BKAmount.h"
#include "core/BKServiceDelegate.h"

#include <string>
#include <vector>

class BKTransferToMobileStepOneService;

// Told by "tm1" what came of the inquiry. Every reply that reaches the command ends in exactly one of
// the two messages.
class BKTransferToMobileStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text reply (a refusal or notice of the server, "ERR_BAD_FORMAT" for a data reply of fewer than
    // six fields, an HTTP failure text) with the text to show.
    virtual void transferToMobileStepOneServiceSeccessWithString(BKTransferToMobileStepOneService&,
                                                                 const std::string& text) {
        serviceHeard("transferToMobileStepOneServiceSeccessWithString", {text});
    }
    // The inquiry as the server understood it: the source account's code as the server wrote it, the
    // destination mobile number, the number's owner, the owner's accounts that may receive the money (13
    // digits each, in the server's order, possibly none), the amount and the token flag ("1" when
    // the second step asks for a token). With the flag "1" the token types offered are on the command
    // (`tokenArray`) by now.
    virtual void
    transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestinationMobileOwnerAndDestinationAccountsAndAmountAndTokenFlag(
        BKTransferToMobileStepOneService&, const std::string& accountCode, const std::string& mobileNumber,
        const std::string& owner, const std::vector<std::string>& accounts, const BKAmount& amount,
        const std::string& tokenFlag) {
        std::string joined;
        for (const auto& account : accounts) {
            joined += (joined.empty() ? "" : ",") + account;
        }
        serviceHeard("transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAnd"
                     "DestinationMobileOwnerAndDestinationAccountsAndAmountAndTokenFlag",
                     {accountCode, mobileNumber, owner, joined, amount.digits(), tokenFlag});
    }
};
