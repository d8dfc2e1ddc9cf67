/*
 * Mirrors the single Setting row in memory. The constructor starts from the first-run values,
 * loadFromManageObject replaces them from the row once, and loadUserCode then hands the row's code
 * column to the user-code store. Setters change memory and call saveManageObject, which writes
 * every field back, but only after a successful read. storeMobileNumber is the one write saved on
 * its own, and it updates memory only once the file holds the number.
 */
#include "core/BKSettings.h"

#include "core/BKFirstRunSettings.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKSharedInstance.h"
#include "core/BKStoreChange.h"
#include "core/BKStoreContext.h"
#include "core/model/Setting.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/InterfaceLanguage.h"
#include "platform/runloop/MainThread.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <utility>

BKSettings& BKSettings::shared() {
    return BKSharedInstance<BKSettings>::get();
}

void BKSettings::resetShared() {
    BKSharedInstance<BKSettings>::reset();
}

// The currency wording reads language_ through the captured this at each call, so it follows later
// changes of language.
BKSettings::BKSettings()
    : currencyWording_(
          BKPersianCurrencyNames::StringTable, [this] { return static_cast<int>(language_); },
          [this](std::string_view key) {
              return platform::Bundle::main().localizedString(key, stringTable());
          }) {
    const auto defaults = BKFirstRunSettings::make();
    language_ = defaults.language;
    fontSize_ = defaults.fontsize;
    backgroundColor_ = defaults.backgroundcolor;
    fontColor_ = defaults.fontcolor;
    navigationBarBarTintColor_ = defaults.navigationcolor;
    navigationBarTintColor_ = defaults.navigationfontcolor;
    menuColor_ = defaults.menucolor;
    mobileNumber_ = defaults.mobilenumber;
    version_ = defaults.version;
    imei_ = defaults.imei;
    silent_ = defaults.silent;
    announceLanguage();
}

void BKSettings::announceLanguage() const {
    platform::setInterfaceLanguage(stringTable());
}

std::string BKSettings::stringTable() const {
    return language_ != 0 ? "en" : "fa";
}

std::shared_ptr<platform::ManagedObject> BKSettings::settingRow(platform::Error* error) const {
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return nullptr;
    // The fetch's error is copied out even when the fetch worked, which resets a caller's error to
    // empty. With no context, the caller's error is left as given.
    platform::Error fetchError;
    auto rows =
        context->executeFetchRequest(platform::FetchRequest{Setting::kEntityName, {}, {}, 0}, &fetchError);
    if (error)
        *error = fetchError;
    return rows.empty() ? nullptr : rows.front();
}

bool BKSettings::saveManageObject(platform::Error* failure) {
    platform::assertMainThread("BKSettings");
    if (!rowRead_) {
        // Memory holds the first-run values, not hers: writing them would blank her number and reset
        // her look in the file.
        if (failure)
            *failure = unreadRowFailure_;
        return false;
    }
    // When the fetch succeeds but finds no row, `failure` ends up empty and the result is still
    // false.
    auto row = std::dynamic_pointer_cast<Setting>(settingRow(failure));
    if (!row)
        return false;
    row->setLanguage(language_);
    row->setBackgroundcolor(backgroundColor_);
    row->setFontsize(fontSize_);
    row->setFontcolor(fontColor_);
    row->setNavigationcolor(navigationBarBarTintColor_);
    row->setMenucolor(menuColor_);
    row->setNavigationfontcolor(navigationBarTintColor_);
    row->setMobilenumber(mobileNumber_);
    row->setCode(userCode_.columnValue());
    row->setVersion(version_);
    row->setImei(imei_);
    row->setSilent(silent_ ? 1 : 0);
    platform::Error error;
    // A row was found, so there is a context; a failed save stays pending in it.
    if (BKStoreContext::shared().managedObjectContext()->save(&error))
        return true;
    if (failure)
        *failure = error;
    return false;
}

void BKSettings::loadFromManageObject() {
    platform::assertMainThread("BKSettings");
    // A failed fetch lands in unreadRowFailure_, which saveManageObject later reports. A missing
    // row leaves it empty and rowRead_ false.
    auto row = std::dynamic_pointer_cast<Setting>(settingRow(&unreadRowFailure_));
    if (!row)
        return;
    rowRead_ = true;
    unreadRowFailure_ = {};
    language_ = static_cast<std::int16_t>(row->language());
    fontSize_ = static_cast<std::int16_t>(row->fontsize());
    backgroundColor_ = row->backgroundcolor();
    fontColor_ = row->fontcolor();
    navigationBarBarTintColor_ = row->navigationcolor();
    navigationBarTintColor_ = row->navigationfontcolor();
    menuColor_ = row->menucolor();
    mobileNumber_ = row->mobilenumber();
    version_ = row->version();
    imei_ = row->imei();
    silent_ = static_cast<std::int16_t>(row->silent()) != 0;
    // Held until loadUserCode takes it, so the code comes from this same read and not from a
    // second fetch.
    codeColumnRead_ = row->code();
    announceLanguage();
}

void BKSettings::loadUserCode(std::function<void()> loaded) {
    platform::assertMainThread("BKSettings");
    // The launch's one read of the row decides: a second read could see what the first did not, and the
    // run would then act on two different rows.
    if (rowRead_ && mobileNumber_.empty()) {
        // std::exchange passes the column once and empties it. For example, a row that was read
        // but holds no number makes the code be forgotten, while a row that was never read goes to
        // load and keeps the keychain's code.
        userCode_.forget(std::exchange(codeColumnRead_, {}), std::move(loaded));
        return;
    }
    userCode_.load(std::exchange(codeColumnRead_, {}), std::move(loaded));
}

template <class T> void BKSettings::setAndSave(T& field, T value) {
    // Equal values save nothing. A different value goes through saveManageObject, which still
    // writes nothing in a run that has not read the row.
    if (field == value)
        return;
    field = std::move(value);
    saveManageObject();
}

void BKSettings::setColorAndSave(platform::ColorRef& field, platform::ColorRef color) {
    if (field == color) // the same colour object; equal components still count as a change
        return;
    field = std::move(color);
    saveManageObject();
}

void BKSettings::setLanguage(std::int32_t language) {
    // The tables are emptied before language_ changes, and the language is announced again even
    // when it did not change.
    if (language != language_)
        currencyWording_.clearNameTables(); // amounts worded from now on use the new language's names
    setAndSave(language_, language);
    announceLanguage();
}
void BKSettings::setFontSize(std::int64_t size) {
    setAndSave(fontSize_, size);
}
void BKSettings::setBackgroundColor(platform::ColorRef color) {
    setColorAndSave(backgroundColor_, std::move(color));
}
void BKSettings::setFontColor(platform::ColorRef color) {
    setColorAndSave(fontColor_, std::move(color));
}
void BKSettings::setNavigationBarBarTintColor(platform::ColorRef color) {
    setColorAndSave(navigationBarBarTintColor_, std::move(color));
}
void BKSettings::setNavigationBarTintColor(platform::ColorRef color) {
    setColorAndSave(navigationBarTintColor_, std::move(color));
}
void BKSettings::setMenuColor(platform::ColorRef color) {
    setColorAndSave(menuColor_, std::move(color));
}
bool BKSettings::setMobileNumber(std::string number, platform::Error* failure) {
    // There is no equality check: the row is saved even when memory already held this number, so
    // the result always says whether the file holds it.
    mobileNumber_ = std::move(number);
    return saveManageObject(failure);
}

std::optional<std::string> BKSettings::mobileNumberInTheRow() const {
    platform::assertMainThread("BKSettings");
    const auto row = std::dynamic_pointer_cast<Setting>(settingRow());
    if (!row)
        return std::nullopt;
    return row->mobilenumber();
}

bool BKSettings::storeMobileNumber(std::string number, platform::Error* failure) {
    platform::assertMainThread("BKSettings");
    // This is forgotten first, so even a call that fails for lack of a store has already cleared
    // the earlier change of number.
    BKNewNumberKeeping::shared().forget();
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context)
        return false;
    platform::Error unread;
    const bool stored = BKSaveChangeOnItsOwn(
        *context,
        [&] {
            auto row = std::dynamic_pointer_cast<Setting>(settingRow(&unread));
            if (!row)
                return false;
            // The lambda uses `number` by reference, and `number` is moved into memory only after
            // the save succeeded.
            row->setMobilenumber(number);
            return true;
        },
        failure);
    if (stored)
        mobileNumber_ = std::move(number);
    else if (failure && failure->domain.empty())
        *failure = unread; // the row could not be read, or there is none
    return stored;
}
void BKSettings::setCode(std::string code) {
    // The store is told only of a different code; it was built with saveManageObject as its
    // callback.
    if (code != userCode_.code())
        userCode_.set(std::move(code));
}
void BKSettings::setVersion(std::string version) {
    setAndSave(version_, std::move(version));
}
void BKSettings::setIMEI(std::string imei) {
    setAndSave(imei_, std::move(imei));
}
void BKSettings::setSilent(bool silent) {
    setAndSave(silent_, silent);
}
void BKSettings::setIsRegister(bool registered) {
    // isRegister_ is not among the fields written to the row, yet a change still calls
    // saveManageObject, which saves everything else that is pending.
    setAndSave(isRegister_, registered);
}
