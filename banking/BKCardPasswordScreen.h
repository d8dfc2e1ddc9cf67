#pragma once

#include <memory>
#include <string>

class Account;

// The screen that obtains an account's password with a card, as the screens that open it see it:
// before it is shown they give the account, or a typed account number and whether this is the first
// run.
class BKCardPasswordScreen {
public:
    virtual ~BKCardPasswordScreen() = default;
    virtual void setAccount(std::shared_ptr<::Account> account) = 0;
    virtual void setAccNo(std::string number) = 0;
    virtual void setInitialSettings(bool on) = 0;
};
