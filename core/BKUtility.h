#pragma once

#include "core/BKCurrencyWording.h"
#include "core/BKSavedEntries.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ManagedObjectContext;
} // namespace platform

// The one utility object of the screens: settings, store context, tap sound, amount wording, input
// rules, saved entries and the Touch ID keychain item behind the names the screens know. It
// holds nothing itself: each call forwards to the focused class of its concern, named in each section
// below, whose header states the contract; new code includes that header instead of this one.
//
// sharedUtility() is safe from any thread; everything else is used on the main thread only.
class BKUtility {
public:
    static BKUtility& sharedUtility();
    // Forgets the shared state of every concern, as a new process would (tests).
    static void resetSharedUtility();

    BKUtility();
    ~BKUtility();
    BKUtility(const BKUtility&) = delete;
    BKUtility& operator=(const BKUtility&) = delete;

    // --- Store (BKStoreContext) -------------------------------------------------------------------
    const std::shared_ptr<platform::ManagedObjectContext>& managedObjectContext() const;
    void setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context);

    // --- Settings (BKSettings) --------------------------------------------------------------------
    void saveManageObject();
    void loadFromManageObject();
    std::int32_t Language() const;
    void setLanguage(std::int32_t language);
    std::int64_t FontSize() const;
    void setFontSize(std::int64_t size);
    const platform::ColorRef& BackgroundColor() const;
    void setBackgroundColor(platform::ColorRef color);
    const platform::ColorRef& FontColor() const;
    void setFontColor(platform::ColorRef color);
    const platform::ColorRef& NavigationBarBarTintColor() const;
    void setNavigationBarBarTintColor(platform::ColorRef color);
    const platform::ColorRef& NavigationBarTintColor() const;
    void setNavigationBarTintColor(platform::ColorRef color);
    const platform::ColorRef& MenuColor() const;
    void setMenuColor(platform::ColorRef color);
    const std::string& MobileNumber() const;
    // True once the file holds the number (BKSettings::setMobileNumber).
    bool setMobileNumber(std::string number);
    const std::string& Code() const;
    void setCode(std::string code);
    const std::string& Version() const;
    void setVersion(std::string version);
    const std::string& IMEI() const;
    void setIMEI(std::string imei);
    bool silent() const;
    void setSilent(bool silent);
    bool isRegister() const;
    void setIsRegister(bool registered);
    bool isRegisteredAtMobilebankCenter() const;
    // Sets the shared registration flag (the registration reply sends it).
    static void setRegisteredAtMobilebankCenter(bool registered);

    // --- Tap sound (BKTapSound) -------------------------------------------------------------------
    void playSound();

    // --- Amounts with currency (the settings' BKCurrencyWording) ----------------------------------
    BKCurrencyWording& currencyWording();
    std::string getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                       std::string_view sign);
    std::string getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                   std::string_view digits,
                                                                   std::string_view sign);

    // --- Input screening and code rules (BKInputRules) -------------------------------------------
    bool checkIfHasAsciiCharacterOrAmpersand(std::string_view text) const;
    bool isDescFormatValid(std::string_view text) const;
    std::string removeNonUnicodePrintable(std::string_view text) const;
    bool isAsciiPrintable(int value) const;
    std::optional<std::string> removeNonAsciiPrintable(const std::optional<std::string>& text) const;
    bool checkIfisIncremental(std::string_view text) const;
    bool checkIfisDecremental(std::string_view text) const;
    bool isAllharactersZero(std::string_view text) const;
    // In the current string table.
    std::string getLoanType(std::string_view loanNumber) const;

    // --- Saved entries (BKSavedEntries of the store context) -------------------------------------
    void saveUsedNumberWithType(std::string_view number, std::int16_t type);
    BKSavedEntries::Named saveUsedNumberWithTypeAndName(std::string_view number, std::int16_t type,
                                                        std::string_view name);
    BKSavedEntries::Update updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(std::string_view oldNumber,
                                                                                std::int16_t type,
                                                                                std::string_view oldName,
                                                                                std::string_view newName,
                                                                                std::string_view newNumber);

    // --- Touch ID keychain item (BKTouchIDKeychainItem) ------------------------------------------
    // Each works on the item of the settings' `MobileNumber`, read when the call is made.
    void addItemAsync(std::string_view passcode);
    void deleteItemAsync();
    void updateItemAsync(std::string_view passcode);
    void copyMatchingNUpdateAsync(std::string_view passcode);
    std::string keychainErrorToString(std::int32_t status) const;
};
