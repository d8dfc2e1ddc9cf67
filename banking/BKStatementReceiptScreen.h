#pragma once

#include <string>
#include <vector>

// The statement receipt as the screens that open it see it, whichever folder they are in: they make it
// from their storyboard by kIdentifier, hand it the parallel lists (one entry a movement, in the
// server's order) and the header, and push it.
class BKStatementReceiptScreen {
public:
    static constexpr const char* kIdentifier = "billReceiptTableViewController";

    virtual ~BKStatementReceiptScreen() = default;
    virtual void setDescreptions(std::vector<std::string> texts) = 0;
    virtual void setAmounts(std::vector<std::string> texts) = 0;
    virtual void setTimes(std::vector<std::string> texts) = 0;
    virtual void setTitleDesc(std::string text) = 0;
};
