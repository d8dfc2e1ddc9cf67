#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The keychain item that keeps the passcode behind the fingerprint check of the Touch ID login. It is
// named by a mobile number followed by the bank's code (kBKOwnBankCode in core/BKOwnBank.h, "047"). Each
// operation returns at once, and its work joins the keychain's one serial queue in call order, so a delete
// called before an add never removes the added item.
class BKTouchIDKeychainItem {
public:
    // The item of `mobileNumber` (the settings' `MobileNumber` for the user's own item).
    explicit BKTouchIDKeychainItem(std::string_view mobileNumber);

    // The keychain service name of the item.
    const std::string& serviceName() const { return serviceName_; }

    // Stores the passcode behind the fingerprint check. A failure shows an alert: the localised
    // "APPLICATION_UI_errSecAuthFailed" for errSecAuthFailed, else the status text, which is
    // "error keychain unavailable" when there is no key (nothing is stored then). The keychain answers
    // errSecAuthFailed to an add when the device cannot check a fingerprint; the add follows a login
    // the bank accepted, so that text tells the customer they are in and only the fingerprint login
    // was not turned on, never that an authentication failed.
    void addItemAsync(std::string_view passcode) const;
    // Deletes the item; nothing is reported.
    void deleteItemAsync() const;
    // Replaces the stored passcode when there is an item; nothing is reported.
    void updateItemAsync(std::string_view passcode) const;
    // Reads the item (asking for the fingerprint); when that succeeds replaces its passcode,
    // otherwise adds one, as one step of the queue; nothing is reported.
    void copyMatchingNUpdateAsync(std::string_view passcode) const;

    // A short English text of a keychain status; a status without a text gives its decimal number.
    static std::string keychainErrorToString(std::int32_t status);

private:
    std::string serviceName_;
};
