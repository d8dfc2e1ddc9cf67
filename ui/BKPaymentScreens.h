#pragma once

// The payment screens of the bill and charge services as the screens of other folders see them: they
// make one from the language storyboard by its identifier and say, before the push, whether the
// customer pays from an account or by card.
enum BKPaymentSource : int {
    kBKPayFromAccount = 0,
    kBKPayByCard = 1,
};

// The bill payment form ("billpaymentViewController").
class BKBillPaymentScreen {
public:
    static constexpr const char* kIdentifier = "billpaymentViewController";
    virtual ~BKBillPaymentScreen() = default;
    virtual void setBillPaymentType(int type) = 0;
    virtual int BillPaymentType() const = 0;
};

// The prepaid charge purchase ("simchargeViewController").
class BKSIMChargeScreen {
public:
    static constexpr const char* kIdentifier = "simchargeViewController";
    virtual ~BKSIMChargeScreen() = default;
    virtual void setSIMChargePaymentType(int type) = 0;
    virtual int SIMChargePaymentType() const = 0;
};
