#pragma once

// The card form ("cardbalanceViewController") as the card menu sees it: one form in four modes, the
// mode set before the push.
class BKCardFormScreen {
public:
    static constexpr const char* kIdentifier = "cardbalanceViewController";
    enum CardServiceType : int { kBalance = 0, kStatement = 1, kLostCard = 2, kRelatedAccounts = 3 };

    virtual ~BKCardFormScreen() = default;
    virtual void setCardServiceType(int type) = 0;
};
