#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKTicketATMService;

// Told by "wpa" what came of it: a ticket, or a text to show.
class BKTicketATMServiceDelegate : public virtual BKServiceDelegate {
public:
    // The text to show: a server text, "ERR_BAD_FORMAT" for a data reply that does not fit, an HTTP
    // failure text.
    virtual void ticketATMServiceSuccessWithString(BKTicketATMService&, const std::string& text) {
        serviceHeard("ticketATMServiceSuccessWithString", {text});
    }
    // The ticket was issued: its values as they are shown, and the SMS text that shares it.
    virtual void
    ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDateAndSMSContent(
        BKTicketATMService&, const std::string& sourceCard, const std::string& withdrawCode,
        const std::string& amount, const std::string& expiry, const std::string& transactionDate,
        const std::string& smsContent) {
        serviceHeard(
            "ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDate"
            "AndSMSContent",
            {sourceCard, withdrawCode, amount, expiry, transactionDate, smsContent});
    }
};
