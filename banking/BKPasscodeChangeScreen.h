#pragma once

#include <cstdint>
#include <memory>

class Account;

// The change-passcode screen as the screens that open it see it: before it is shown they say what it
// changes and, for the password of a given account, which account.
class BKPasscodeChangeScreen {
public:
    // What the screen changes.
    static constexpr std::int32_t kTypeAccountPasswordOfGivenAccount = 0;
    static constexpr std::int32_t kTypeAccountPasswordOfChosenAccount = 1;
    static constexpr std::int32_t kTypeApplicationPasscode = 2;

    virtual ~BKPasscodeChangeScreen() = default;
    virtual void setPassCodeType(std::int32_t type) = 0;
    virtual void setAccount(std::shared_ptr<::Account> account) = 0;
};
