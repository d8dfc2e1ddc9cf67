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

// The card-or-account chooser ("BKCardOrAccountViewController", made in code by class name): the
// opener says which payment screen it leads to before the push.
class BKCardOrAccountChooserScreen {
public:
    static constexpr const char* kClassName = "BKCardOrAccountViewController";
    // What the chooser leads to: the charge purchase or the bill payment.
    static constexpr int kChargeService = 0;
    static constexpr int kBillService = 1;
    virtual ~BKCardOrAccountChooserScreen() = default;
    virtual void setServiceType(int type) = 0;
    virtual int serviceType() const = 0;
};
