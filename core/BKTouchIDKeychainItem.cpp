/*
 * Names a keychain item by a mobile number plus the bank's code and issues its add, delete, update
 * and read-then-update on the shared keychain. Only the add passes a callback, which turns a
 * failure status into an alert; the others pass none.
 */
#include "core/BKTouchIDKeychainItem.h"

#include "core/BKLocalization.h"
#include "core/BKOwnBank.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/security/Keychain.h"
#include "platform/services/AlertPresenter.h"

namespace {

// Passed only to copyMatchingNUpdateAsync, the one operation that reads the item and so asks for
// the fingerprint.
constexpr std::string_view kCopyMatchingReason = "Authenticate to access service password";

// Known statuses map to short English texts; any other prints as its decimal number, so a status
// of 7 gives "7".
std::string statusText(platform::OSStatus status) {
    switch (status) {
    case platform::errSecSuccess:
        return "success";
    case platform::errSecItemNotFound:
        return "error item not found";
    case platform::errSecDuplicateItem:
        return "error item already exists";
    case platform::errSecAuthFailed:
        return "error item authentication failed";
    case platform::errSecNotAvailable:
        return "error keychain unavailable";
    default:
        return std::to_string(status);
    }
}

// The alert has a localised title and one localised OK button; the message is shown as passed.
void showAlert(std::string message) {
    platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                std::move(message),
                                                {BKLocalizedString("APPLICATION_UI_OK")},
                                                {}});
}

// Runs on the main queue with the add's status.
void reportAddStatus(platform::OSStatus status) {
    if (status == platform::errSecSuccess)
        return;
    // Every other failure is logged and then shown with its raw, unlocalised status text.
    if (status == platform::errSecAuthFailed) {
        showAlert(BKLocalizedString("APPLICATION_UI_errSecAuthFailed"));
        return;
    }
    const auto text = statusText(status);
    platform::log(platform::formatTemplate("secItem added %@", {text}));
    showAlert(text);
}

} // namespace

BKTouchIDKeychainItem::BKTouchIDKeychainItem(std::string_view mobileNumber)
    : serviceName_(std::string(mobileNumber) + std::string(kBKOwnBankCode)) {}

void BKTouchIDKeychainItem::addItemAsync(std::string_view passcode) const {
    platform::Keychain::shared().add(serviceName_, std::string(passcode),
                                     platform::KeychainAccessControl::BiometryCurrentSet, reportAddStatus);
}

void BKTouchIDKeychainItem::deleteItemAsync() const {
    platform::Keychain::shared().deleteItem(serviceName_, {});
}

void BKTouchIDKeychainItem::updateItemAsync(std::string_view passcode) const {
    platform::Keychain::shared().update(serviceName_, std::string(passcode), {});
}

void BKTouchIDKeychainItem::copyMatchingNUpdateAsync(std::string_view passcode) const {
    platform::Keychain::shared().copyMatchingThenUpdateOrAdd(
        serviceName_, std::string(kCopyMatchingReason), std::string(passcode),
        platform::KeychainAccessControl::BiometryCurrentSet, {});
}

// Uses the same mapping as the add's alert text, so logs and alerts word a status alike.
std::string BKTouchIDKeychainItem::keychainErrorToString(std::int32_t status) {
    return statusText(status);
}
