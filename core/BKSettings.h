#pragma once

#include "core/BKCurrencyWording.h"
#include "core/BKUserCodeStore.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class ManagedObject;
}

// The user's settings: the single `Setting` row of the store mirrored in memory, the first-run values
// until a row has been read. The row is the one in the shared store context (BKStoreContext) of the
// moment; without a context or a row the settings live in memory only. No store error reaches the
// user: a failed fetch behaves as an empty one and a failed save is left pending in the context.
//
// The user code is the exception: it lives in the keychain (BKUserCodeStore), not in the row, and is
// read at launch by loadUserCode().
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

    // Writes every stored setting into the `Setting` row and saves; nothing when there is no row.
    void saveManageObject();
    // Reads every stored setting but the user code from the `Setting` row; nothing changes when there
    // is no row.
    void loadFromManageObject();
    // Reads the user code, once at launch: from the row's column when it holds one (a store written
    // before the keychain kept the code, or a device without a keychain), else from the keychain.
    // `loaded` runs when Code() is known: at once for a code in the column, otherwise on the main
    // queue once the keychain has answered. See BKUserCodeStore.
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
    void setMobileNumber(std::string number);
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
    std::shared_ptr<platform::ManagedObject> settingRow() const;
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
    BKCurrencyWording currencyWording_;
};
