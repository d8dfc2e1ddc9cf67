#pragma once

#include <string>
#include <vector>

// The table of the customer's transfer limits ("transferLimitTableViewController") as the screens that
// open it see it: before the push they hand it the records "gtl" gave, one per account.
class BKTransferLimitsScreen {
public:
    static constexpr const char* kIdentifier = "transferLimitTableViewController";
    using Records = std::vector<std::vector<std::string>>;

    virtual ~BKTransferLimitsScreen() = default;
    virtual void setAccNoList(Records records) = 0;
};
