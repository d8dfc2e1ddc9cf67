#pragma once

#include <string>

// The screens of a special payment as the screen before each sees them: made from the language
// storyboard by kIdentifier and given the values before the push.

// What the inquiry returned, handed from the form to the confirmation. These are the server's values,
// not the typed ones: the payment must name exactly what the bank found.
struct BKSpecialPaymentInquiry {
    std::string cardNumber;
    std::string serviceID;
    std::string paymentID;
    std::string amount;
    std::string orgName;
    std::string serviceName;
    std::string desc;
};

class BKSpecialPaymentConfirmationScreen {
public:
    static constexpr const char* kIdentifier = "specialPaymentStep2ViewController";
    virtual ~BKSpecialPaymentConfirmationScreen() = default;
    virtual void setInquiry(BKSpecialPaymentInquiry values) = 0;
};

// What the payment returned, handed from the confirmation to the receipt.
struct BKSpecialPaymentReceipt {
    std::string amount;
    std::string date;
    std::string trace;
    std::string serviceId;
    std::string settlementId;
    std::string paymentPin;
    // The issuer's six digits, then the card's last four.
    std::string cardNo;
    std::string bankName;
    std::string smsContent;
    std::string orgName;
};

class BKSpecialPaymentReceiptScreen {
public:
    static constexpr const char* kIdentifier = "specialPaymentReceiptViewController";
    virtual ~BKSpecialPaymentReceiptScreen() = default;
    virtual void setReceipt(BKSpecialPaymentReceipt values) = 0;
};
