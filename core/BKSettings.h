#pragma once

#include "core/BKCurrencyWording.h"
#include "core/BKUserCodeStore.h"
#include "platform/foundation/Error.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ManagedObject;
} // namespace platform

// The user's settings: the single `Setting` row of the store mirrored in memory, the first-run values
// until a row has been read. The row is the one in the shared store context (BKStoreContext) of the
// moment; without a context or a row the settings live in memory only. A failed save is left pending in
// the context, for the next save to write.
//
// Memory is written over the row only once this run has read it (loadFromManageObject): a run whose
// launch could not read the row holds the first-run values, and writing them would blank her number and
// reset her look in the file. Such a run saves nothing of the row (the look changes for the run alone,
// a user code found in the row's column stays there) and is not read again: it goes on as a run without
// her settings until the next launch reads them.
//
// Who she is to the bank (her registered number, and the user code issued for it) is kept whole: a
// registration's number is stored before anything is sent under it, and is held in memory only once the
// file holds it (storeMobileNumber); a change of number the bank has made answers whether the file holds
// it, so that it is told done only then (setMobileNumber); and a launch whose row names no number forgets
// any user code kept (loadUserCode). The look (language, size, colours, silent) is saved as before: a
// failure stays pending and is not told.
//
// The user code lives in the keychain (BKUserCodeStore), not in the row, and is read at launch by
// loadUserCode().
//
// One per run, reached through shared() (safe from any thread); everything else is used on the main
// thread only.
class BKSettings {
public:
    static BKSettings& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    BKSettings();
    BKSettings(const BKSettings&) = delete;
    BKSettings& operator=(const BKSettings&) = delete;

    // Writes every stored setting into the `Setting` row and saves, with whatever else is pending in the
    // context. True once the file holds them. False, writing nothing, when this run has not read the row
    // (`failure`, when given, takes the launch's failed read, empty when there was no row); false when
    // there is no row (`failure` takes the fetch's error if the fetch failed) or the save failed
    // (`failure` takes its error, and the changes stay pending for the next save).
    bool saveManageObject(platform::Error* failure = nullptr);
    // Reads every stored setting but the user code from the `Setting` row, once at launch; nothing
    // changes when there is no row or it cannot be read, and the run then never writes it.
    void loadFromManageObject();
    // Reads the user code, once at launch after loadFromManageObject, from the same read of the row: from
    // the row's column when it holds one (a store written before the keychain kept the code, or a device
    // without a keychain), else from the keychain. `loaded` runs when Code() is known: at once for a
    // code in the column, otherwise on the main queue once the keychain has answered. See
    // BKUserCodeStore.
    //
    // A row that was read and holds no mobile number names no customer: every request under a code
    // would go without her number, which the bank refuses at every login. So a code kept beside it (an
    // older version's, a registration whose number never reached the file, a keychain item the store
    // knows nothing of) is forgotten, in the column and the keychain, and the device starts as a new
    // one. A row that could not be read keeps the keychain's code: a moment's read error must not delete
    // a valid one.
    void loadUserCode(std::function<void()> loaded);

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
    // A new registered number that the bank already holds (a change of number): memory takes it at once,
    // and the row is written and saved with whatever else is pending (her order notes moved to it), also
    // when memory held the number already (an earlier save of it may have failed), so that the answer is
    // always whether the file holds it: true once it does; when the save fails (or there is no row) the
    // change stays pending, for any later save to write, and `failure` (when given) says why. What the
    // file lacks meanwhile is BKNewNumberKeeping's to tell.
    bool setMobileNumber(std::string number, platform::Error* failure = nullptr);
    // The number the `Setting` row holds in the context now (what the file holds once a save has
    // committed); nullopt without a row or when it cannot be read.
    std::optional<std::string> mobileNumberInTheRow() const;
    // Her number as a registration gives it, before anything is sent under it: written into the row as
    // one change saved on its own (BKSaveChangeOnItsOwn), every time, also when memory holds it already.
    // Memory takes it only once the file holds it, so memory keeps what the file holds and the next try
    // saves again. False without a store or a row, or when the save fails; `failure` then takes the
    // store's error (empty without a store). The device is being registered: nothing of an earlier change
    // of number is told to whoever registers it (BKNewNumberKeeping::forget).
    bool storeMobileNumber(std::string number, platform::Error* failure);
    // The user code, from memory. A new one goes into the keychain (the row's column stays empty) and
    // an empty one deletes it; see BKUserCodeStore.
    const std::string& Code() const { return userCode_.code(); }
    void setCode(std::string code);
    const std::string& Version() const { return version_; }
    void setVersion(std::string version);
    const std::string& IMEI() const { return imei_; }
    void setIMEI(std::string imei);
    bool silent() const { return silent_; }
    void setSilent(bool silent);
    // Registration with the bank in this run; kept in memory only and NO at every launch (a change
    // still writes the row).
    bool isRegister() const { return isRegister_; }
    void setIsRegister(bool registered);

    // The string table of the language: "en" when `Language` is any value but 0, otherwise "fa".
    std::string stringTable() const;

    // The settings' own currency tables, with the Persian names from the string table of the
    // language. A change of language empties the name tables, so that amounts worded from then on
    // use the new language's names.
    BKCurrencyWording& currencyWording() { return currencyWording_; }

private:
    // The `Setting` row, or null; `error`, when given, takes a failed fetch's error.
    std::shared_ptr<platform::ManagedObject> settingRow(platform::Error* error = nullptr) const;
    // Tells the platform the language, for its own sheets (share sheet, message composer).
    void announceLanguage() const;
    template <class T> void setAndSave(T& field, T value);
    void setColorAndSave(platform::ColorRef& field, platform::ColorRef color);

    std::int32_t language_ = 0;
    std::int64_t fontSize_ = 14;
    platform::ColorRef backgroundColor_;
    platform::ColorRef fontColor_;
    platform::ColorRef navigationBarBarTintColor_;
    platform::ColorRef navigationBarTintColor_;
    platform::ColorRef menuColor_;
    std::string mobileNumber_;
    BKUserCodeStore userCode_{[this] { saveManageObject(); }};
    std::string version_;
    std::string imei_;
    bool silent_ = false;
    bool isRegister_ = false;
    bool rowRead_ = false;
    platform::Error unreadRowFailure_;
    std::string codeColumnRead_; // the row's code column as the launch read it, until loadUserCode
    BKCurrencyWording currencyWording_;
};
