#pragma once

#include "core/BKCurrencyWording.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ManagedObjectContext;
class ManagedObject;
class SoundPlayer;
} // namespace platform

// The one settings object of the run. It mirrors the single `Setting` row of the store in memory
// and writes the whole row back whenever a setter changes a value; it plays the tap sound; and it
// offers the shared input checks, account and IBAN rules, amount wording and saved-entry storage.
//
// Created on first use by sharedUtility() (safe from any thread); everything else is used on the
// main thread only. The store context is the application delegate's, handed over at launch. No
// store error reaches the user: a failed fetch behaves as an empty one and a failed save is left
// pending in the context.
class BKUtility {
public:
    static BKUtility& sharedUtility();
    // Forgets the shared instance, as a new process would (tests).
    static void resetSharedUtility();

    BKUtility();
    ~BKUtility();
    BKUtility(const BKUtility&) = delete;
    BKUtility& operator=(const BKUtility&) = delete;

    // --- Store -----------------------------------------------------------------------------------
    const std::shared_ptr<platform::ManagedObjectContext>& managedObjectContext() const { return context_; }
    void setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context);
    // Writes every stored setting into the `Setting` row and saves; nothing when there is no row.
    void saveManageObject();
    // Reads every stored setting from the `Setting` row; nothing changes when there is no row.
    void loadFromManageObject();

    // --- Settings ---------------------------------------------------------------------------------
    // Each setter writes the row only when the value changes. Numbers, booleans and texts compare by
    // value; colours by object identity, so a freshly made colour is always a change.
    std::int32_t Language() const { return language_; }
    void setLanguage(std::int32_t language);
    std::int64_t FontSize() const { return fontSize_; }
    void setFontSize(std::int64_t size);
    const platform::ColorRef& BackgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(platform::ColorRef color);
    const platform::ColorRef& FontColor() const { return fontColor_; }
    void setFontColor(platform::ColorRef color);
    const platform::ColorRef& NavigationBarBarTintColor() const { return navigationBarBarTintColor_; }
    void setNavigationBarBarTintColor(platform::ColorRef color);
    const platform::ColorRef& NavigationBarTintColor() const { return navigationBarTintColor_; }
    void setNavigationBarTintColor(platform::ColorRef color);
    const platform::ColorRef& MenuColor() const { return menuColor_; }
    void setMenuColor(platform::ColorRef color);
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string number);
    const std::string& Code() const { return code_; }
    void setCode(std::string code);
    const std::string& Version() const { return version_; }
    void setVersion(std::string version);
    const std::string& IMEI() const { return imei_; }
    void setIMEI(std::string imei);
    bool silent() const { return silent_; }
    void setSilent(bool silent);
    // Registration with the bank in this run; kept in memory only and NO at every launch.
    bool isRegister() const { return isRegister_; }
    void setIsRegister(bool registered);
    bool isRegisteredAtMobilebankCenter() const { return isRegister_; }
    // Sets the shared instance's registration flag (the registration reply sends it).
    static void setRegisteredAtMobilebankCenter(bool registered);

    // Plays the tap sound unless silent. Each tap makes a new player, which cuts the previous sound.
    void playSound();

    // --- Amounts with currency ------------------------------------------------------------------
    // The settings' own currency tables, with the Persian names from the current string table.
    BKCurrencyWording& currencyWording() { return currencyWording_; }
    std::string getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                       std::string_view sign);
    std::string getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                   std::string_view digits,
                                                                   std::string_view sign);

    // --- Input screening and code rules ----------------------------------------------------------
    bool checkIfHasAsciiCharacterOrAmpersand(std::string_view text) const;
    bool isDescFormatValid(std::string_view text) const;
    std::string removeNonUnicodePrintable(std::string_view text) const;
    bool isAsciiPrintable(int value) const;
    std::optional<std::string> removeNonAsciiPrintable(const std::optional<std::string>& text) const;
    bool checkIfisIncremental(std::string_view text) const;
    bool checkIfisDecremental(std::string_view text) const;
    bool isAllharactersZero(std::string_view text) const;
    std::string getLoanType(std::string_view loanNumber) const;

    // --- Account numbers and IBANs ---------------------------------------------------------------
    std::string getIBANAccountQTMPLV(std::string_view accountNumber) const;
    bool isIBANValid(std::string_view ibanDigits) const;
    std::string getIBANAccountAndBranchCodeAndBin(std::string_view account,
                                                  std::optional<std::string_view> branchCode,
                                                  std::string_view bankCode) const;

    // --- Saved entries (`NumberStorage`) ---------------------------------------------------------
    // At most one entry per (type, number); numbers compare exactly.
    // Adds an unnamed entry unless the pair is saved already.
    void saveUsedNumberWithType(std::string_view number, std::int16_t type);
    // Adds a named entry, or shows "APPLICATION_UI_SAME" when the pair is saved already.
    void saveUsedNumberWithTypeAndName(std::string_view number, std::int16_t type, std::string_view name);
    // Replaces an entry by one with the new name and number, in one store transaction: when the
    // change cannot be saved, the old entry stays. 0 done, 1 the new number is already saved under
    // this type, 2 the old entry does not exist (or the change could not be saved).
    int updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(std::string_view oldNumber, std::int16_t type,
                                                             std::string_view oldName,
                                                             std::string_view newName,
                                                             std::string_view newNumber);

    // --- Keychain item for Touch ID login -------------------------------------------------------
    // Each works on the item named by the current `MobileNumber` followed by "047", read when the
    // call is made; each returns at once, and its work joins the keychain's one serial queue in call
    // order, so a delete called before an add never removes the added item.
    //
    // Stores the passcode behind the fingerprint check. A failure shows an alert: the localised
    // "APPLICATION_UI_errSecAuthFailed" for errSecAuthFailed, else the status text, which is
    // "error keychain unavailable" when there is no key (nothing is stored then).
    void addItemAsync(std::string_view passcode);
    // Deletes the item; nothing is reported.
    void deleteItemAsync();
    // Replaces the stored passcode when there is an item; nothing is reported.
    void updateItemAsync(std::string_view passcode);
    // Reads the item (asking for the fingerprint); when that succeeds replaces its passcode,
    // otherwise adds one, as one step of the queue; nothing is reported.
    void copyMatchingNUpdateAsync(std::string_view passcode);
    // A short English text of a keychain status; a status without a text gives its decimal number.
    std::string keychainErrorToString(std::int32_t status) const;

private:
    std::shared_ptr<platform::ManagedObject> settingRow() const;
    std::shared_ptr<platform::ManagedObject> findSavedEntry(std::int16_t type, std::string_view number) const;
    // Inserts the named entry unless the pair exists; true when it inserted. Does not save.
    bool insertNamedEntry(std::string_view number, std::int16_t type, std::string_view name);
    template <class T> void setAndSave(T& field, T value);
    void setColorAndSave(platform::ColorRef& field, platform::ColorRef color);

    std::shared_ptr<platform::ManagedObjectContext> context_;
    std::int32_t language_ = 0;
    std::int64_t fontSize_ = 14;
    platform::ColorRef backgroundColor_;
    platform::ColorRef fontColor_;
    platform::ColorRef navigationBarBarTintColor_;
    platform::ColorRef navigationBarTintColor_;
    platform::ColorRef menuColor_;
    std::string mobileNumber_;
    std::string code_;
    std::string version_;
    std::string imei_;
    bool silent_ = false;
    bool isRegister_ = false;
    BKCurrencyWording currencyWording_;
    // Keeps the last tap sound alive while it plays.
    std::shared_ptr<platform::SoundPlayer> player_;
};
