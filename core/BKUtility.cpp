/*
 * Gives the screens one object whose every call forwards to a shared per-concern object: the
 * settings, the store context, the tap sound, the currency wording held by the settings, the free
 * input-rule functions, saved entries and the Touch ID keychain item. The utility keeps no state
 * of its own. Settings are looked up on each call. Saved entries and the keychain item are built
 * fresh per call from the current store context and mobile number. resetSharedUtility() is the one
 * place that clears the shared instances together, for tests.
 */
#include "core/BKUtility.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKSavedEntries.h"
#include "core/BKSettings.h"
#include "core/BKSharedInstance.h"
#include "core/BKStoreContext.h"
#include "core/BKTapSound.h"
#include "core/BKTouchIDKeychainItem.h"
#include "core/orders/BKOrderNotes.h"

namespace {

// Looked up on every call rather than cached, so calls follow whatever instance
// BKSettings::shared() returns at that moment, including after resetSharedUtility().
BKSettings& settings() {
    return BKSettings::shared();
}

// A new BKSavedEntries is built per call over the shared context, so a context replaced through
// setManagedObjectContext() is used by the next save or update.
BKSavedEntries savedEntries() {
    return BKSavedEntries(BKStoreContext::shared().managedObjectContext());
}

// Keyed by the mobile number read at the call: after setMobileNumber(), the next add, update or
// delete is built for the new number's item.
BKTouchIDKeychainItem touchIdItem() {
    return BKTouchIDKeychainItem(settings().MobileNumber());
}

} // namespace

BKUtility& BKUtility::sharedUtility() {
    return BKSharedInstance<BKUtility>::get();
}

// Clears the utility and then each concern it fronts. Saved entries and the keychain item need no
// reset because they are built per call.
void BKUtility::resetSharedUtility() {
    BKSharedInstance<BKUtility>::reset();
    BKTapSound::resetShared();
    BKSettings::resetShared();
    BKNewNumberKeeping::resetShared();
    BKStoreContext::resetShared();
    BKOrderNotes::resetShared();
}

BKUtility::BKUtility() {
    settings(); // the settings take their first-run values (from the device) when the utility is first used
}

BKUtility::~BKUtility() = default;

// Returns a reference to the store context's own pointer, which a later setManagedObjectContext()
// replaces; a caller that keeps the context should copy the shared pointer.
const std::shared_ptr<platform::ManagedObjectContext>& BKUtility::managedObjectContext() const {
    return BKStoreContext::shared().managedObjectContext();
}
void BKUtility::setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context) {
    BKStoreContext::shared().setManagedObjectContext(std::move(context));
}

void BKUtility::saveManageObject() {
    settings().saveManageObject();
}
void BKUtility::loadFromManageObject() {
    settings().loadFromManageObject();
}

std::int32_t BKUtility::Language() const {
    return settings().Language();
}
void BKUtility::setLanguage(std::int32_t language) {
    settings().setLanguage(language);
}
std::int64_t BKUtility::FontSize() const {
    return settings().FontSize();
}
void BKUtility::setFontSize(std::int64_t size) {
    settings().setFontSize(size);
}
const platform::ColorRef& BKUtility::BackgroundColor() const {
    return settings().BackgroundColor();
}
void BKUtility::setBackgroundColor(platform::ColorRef color) {
    settings().setBackgroundColor(std::move(color));
}
const platform::ColorRef& BKUtility::FontColor() const {
    return settings().FontColor();
}
void BKUtility::setFontColor(platform::ColorRef color) {
    settings().setFontColor(std::move(color));
}
const platform::ColorRef& BKUtility::NavigationBarBarTintColor() const {
    return settings().NavigationBarBarTintColor();
}
void BKUtility::setNavigationBarBarTintColor(platform::ColorRef color) {
    settings().setNavigationBarBarTintColor(std::move(color));
}
const platform::ColorRef& BKUtility::NavigationBarTintColor() const {
    return settings().NavigationBarTintColor();
}
void BKUtility::setNavigationBarTintColor(platform::ColorRef color) {
    settings().setNavigationBarTintColor(std::move(color));
}
const platform::ColorRef& BKUtility::MenuColor() const {
    return settings().MenuColor();
}
void BKUtility::setMenuColor(platform::ColorRef color) {
    settings().setMenuColor(std::move(color));
}
const std::string& BKUtility::MobileNumber() const {
    return settings().MobileNumber();
}
bool BKUtility::setMobileNumber(std::string number) {
    return settings().setMobileNumber(std::move(number));
}
const std::string& BKUtility::Code() const {
    return settings().Code();
}
void BKUtility::setCode(std::string code) {
    settings().setCode(std::move(code));
}
const std::string& BKUtility::Version() const {
    return settings().Version();
}
void BKUtility::setVersion(std::string version) {
    settings().setVersion(std::move(version));
}
const std::string& BKUtility::IMEI() const {
    return settings().IMEI();
}
void BKUtility::setIMEI(std::string imei) {
    settings().setIMEI(std::move(imei));
}
bool BKUtility::silent() const {
    return settings().silent();
}
void BKUtility::setSilent(bool silent) {
    settings().setSilent(silent);
}
bool BKUtility::isRegister() const {
    return settings().isRegister();
}
void BKUtility::setIsRegister(bool registered) {
    settings().setIsRegister(registered);
}
// Reads the same flag as isRegister(), so a write through either setter is seen by both getters.
bool BKUtility::isRegisteredAtMobilebankCenter() const {
    return settings().isRegister();
}
// Uses only the shared settings and nothing of this object, which is why the header can declare it
// static for the registration reply to call without an instance.
void BKUtility::setRegisteredAtMobilebankCenter(bool registered) {
    settings().setIsRegister(registered);
}

void BKUtility::playSound() {
    BKTapSound::shared().playSound();
}

// Binds to the settings' own object rather than a copy, so changes made through it are changes to
// the shared settings.
BKCurrencyWording& BKUtility::currencyWording() {
    return settings().currencyWording();
}
std::string BKUtility::getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                              std::string_view sign) {
    return currencyWording().getAmountConsideringCurrencywithAndAnd(code, digits, sign);
}
std::string BKUtility::getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                          std::string_view digits,
                                                                          std::string_view sign) {
    return currencyWording().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(code, digits, sign);
}

// The leading :: selects the free functions of BKInputRules. Without it, these calls would find
// the member of the same name first and call themselves.
bool BKUtility::checkIfHasAsciiCharacterOrAmpersand(std::string_view text) const {
    return ::checkIfHasAsciiCharacterOrAmpersand(text);
}
bool BKUtility::isDescFormatValid(std::string_view text) const {
    return ::isDescFormatValid(text);
}
std::string BKUtility::removeNonUnicodePrintable(std::string_view text) const {
    return ::removeNonUnicodePrintable(text);
}
bool BKUtility::isAsciiPrintable(int value) const {
    return ::isAsciiPrintable(value);
}
std::optional<std::string> BKUtility::removeNonAsciiPrintable(const std::optional<std::string>& text) const {
    return ::removeNonAsciiPrintable(text);
}
bool BKUtility::checkIfisIncremental(std::string_view text) const {
    return ::checkIfisIncremental(text);
}
bool BKUtility::checkIfisDecremental(std::string_view text) const {
    return ::checkIfisDecremental(text);
}
bool BKUtility::isAllharactersZero(std::string_view text) const {
    return ::isAllharactersZero(text);
}
// Localisation is handed in as a function, so each key the rule asks for is resolved through
// BKLocalizedString at the time of the call.
std::string BKUtility::getLoanType(std::string_view loanNumber) const {
    return ::getLoanType(loanNumber, [](std::string_view key) { return BKLocalizedString(key); });
}

void BKUtility::saveUsedNumberWithType(std::string_view number, std::int16_t type) {
    savedEntries().saveUsedNumberWithType(number, type);
}
BKSavedEntries::Named BKUtility::saveUsedNumberWithTypeAndName(std::string_view number, std::int16_t type,
                                                               std::string_view name) {
    return savedEntries().saveUsedNumberWithTypeAndName(number, type, name);
}
BKSavedEntries::Update BKUtility::updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(
    std::string_view oldNumber, std::int16_t type, std::string_view oldName, std::string_view newName,
    std::string_view newNumber) {
    return savedEntries().updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(oldNumber, type, oldName,
                                                                               newName, newNumber);
}

// Each of these four builds a temporary item for the current number and starts the keychain work;
// no outcome comes back through the utility.
void BKUtility::addItemAsync(std::string_view passcode) {
    touchIdItem().addItemAsync(passcode);
}
void BKUtility::deleteItemAsync() {
    touchIdItem().deleteItemAsync();
}
void BKUtility::updateItemAsync(std::string_view passcode) {
    touchIdItem().updateItemAsync(passcode);
}
void BKUtility::copyMatchingNUpdateAsync(std::string_view passcode) {
    touchIdItem().copyMatchingNUpdateAsync(passcode);
}
// Static on the item type, so no number is read and no item is built.
std::string BKUtility::keychainErrorToString(std::int32_t status) const {
    return BKTouchIDKeychainItem::keychainErrorToString(status);
}
