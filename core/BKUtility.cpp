#include "core/BKUtility.h"

#include "core/BKAccountRules.h"
#include "core/BKFirstRunSettings.h"
#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/model/Setting.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/SoundPlayer.h"
#include "platform/runloop/MainThread.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <mutex>

namespace {

std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<BKUtility>& sharedSlot() {
    static std::unique_ptr<BKUtility> utility;
    return utility;
}

} // namespace

BKUtility& BKUtility::sharedUtility() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<BKUtility>();
    return *slot;
}

void BKUtility::resetSharedUtility() {
    std::unique_ptr<BKUtility> old;
    {
        std::lock_guard lock(sharedMutex());
        old = std::move(sharedSlot());
    }
}

BKUtility::BKUtility()
    : currencyWording_(
          BKPersianCurrencyNames::StringTable, [this] { return static_cast<int>(language_); },
          [this](std::string_view key) {
              return platform::Bundle::main().localizedString(key, language_ != 0 ? "en" : "fa");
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
    code_ = defaults.code;
    version_ = defaults.version;
    imei_ = defaults.imei;
    silent_ = defaults.silent;
}

BKUtility::~BKUtility() = default;

void BKUtility::setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context) {
    context_ = std::move(context);
}

std::shared_ptr<platform::ManagedObject> BKUtility::settingRow() const {
    if (!context_)
        return nullptr;
    platform::Error error;
    auto rows =
        context_->executeFetchRequest(platform::FetchRequest{Setting::kEntityName, {}, {}, 0}, &error);
    return rows.empty() ? nullptr : rows.front();
}

void BKUtility::saveManageObject() {
    platform::assertMainThread("BKUtility");
    auto row = std::dynamic_pointer_cast<Setting>(settingRow());
    if (!row)
        return;
    row->setLanguage(language_);
    row->setBackgroundcolor(backgroundColor_);
    row->setFontsize(fontSize_);
    row->setFontcolor(fontColor_);
    row->setNavigationcolor(navigationBarBarTintColor_);
    row->setMenucolor(menuColor_);
    row->setNavigationfontcolor(navigationBarTintColor_);
    row->setMobilenumber(mobileNumber_);
    row->setCode(code_);
    row->setVersion(version_);
    row->setImei(imei_);
    row->setSilent(silent_ ? 1 : 0);
    platform::Error error;
    context_->save(&error); // a failed save stays pending in the context
}

void BKUtility::loadFromManageObject() {
    platform::assertMainThread("BKUtility");
    auto row = std::dynamic_pointer_cast<Setting>(settingRow());
    if (!row)
        return;
    language_ = static_cast<std::int16_t>(row->language());
    fontSize_ = static_cast<std::int16_t>(row->fontsize());
    backgroundColor_ = row->backgroundcolor();
    fontColor_ = row->fontcolor();
    navigationBarBarTintColor_ = row->navigationcolor();
    navigationBarTintColor_ = row->navigationfontcolor();
    menuColor_ = row->menucolor();
    mobileNumber_ = row->mobilenumber();
    code_ = row->code();
    version_ = row->version();
    imei_ = row->imei();
    silent_ = static_cast<std::int16_t>(row->silent()) != 0;
}

template <class T> void BKUtility::setAndSave(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    saveManageObject();
}

void BKUtility::setColorAndSave(platform::ColorRef& field, platform::ColorRef color) {
    if (field == color) // the same colour object; equal components still count as a change
        return;
    field = std::move(color);
    saveManageObject();
}

void BKUtility::setLanguage(std::int32_t language) {
    if (language != language_)
        currencyWording_.clearNameTables(); // amounts worded from now on use the new language's names
    setAndSave(language_, language);
}
void BKUtility::setFontSize(std::int64_t size) {
    setAndSave(fontSize_, size);
}
void BKUtility::setBackgroundColor(platform::ColorRef color) {
    setColorAndSave(backgroundColor_, std::move(color));
}
void BKUtility::setFontColor(platform::ColorRef color) {
    setColorAndSave(fontColor_, std::move(color));
}
void BKUtility::setNavigationBarBarTintColor(platform::ColorRef color) {
    setColorAndSave(navigationBarBarTintColor_, std::move(color));
}
void BKUtility::setNavigationBarTintColor(platform::ColorRef color) {
    setColorAndSave(navigationBarTintColor_, std::move(color));
}
void BKUtility::setMenuColor(platform::ColorRef color) {
    setColorAndSave(menuColor_, std::move(color));
}
void BKUtility::setMobileNumber(std::string number) {
    setAndSave(mobileNumber_, std::move(number));
}
void BKUtility::setCode(std::string code) {
    setAndSave(code_, std::move(code));
}
void BKUtility::setVersion(std::string version) {
    setAndSave(version_, std::move(version));
}
void BKUtility::setIMEI(std::string imei) {
    setAndSave(imei_, std::move(imei));
}
void BKUtility::setSilent(bool silent) {
    setAndSave(silent_, silent);
}
void BKUtility::setIsRegister(bool registered) {
    setAndSave(isRegister_, registered);
}

void BKUtility::setRegisteredAtMobilebankCenter(bool registered) {
    sharedUtility().setIsRegister(registered);
}

void BKUtility::playSound() {
    if (silent_)
        return;
    const auto path = platform::Bundle::main().pathForResource("tap", "mp3");
    player_ = platform::SoundSystem::shared().makePlayer(path.value_or(std::filesystem::path()));
    player_->play();
}

std::string BKUtility::getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                              std::string_view sign) {
    return currencyWording_.getAmountConsideringCurrencywithAndAnd(code, digits, sign);
}

std::string BKUtility::getAmountConsideringCurrencyEnteghalVajhwithAndAnd(std::string_view code,
                                                                          std::string_view digits,
                                                                          std::string_view sign) {
    return currencyWording_.getAmountConsideringCurrencyEnteghalVajhwithAndAnd(code, digits, sign);
}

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
std::string BKUtility::getLoanType(std::string_view loanNumber) const {
    return ::getLoanType(loanNumber, [](std::string_view key) { return BKLocalizedString(key); });
}

std::string BKUtility::getIBANAccountQTMPLV(std::string_view accountNumber) const {
    return ::getIBANAccountQTMPLV(accountNumber);
}
bool BKUtility::isIBANValid(std::string_view ibanDigits) const {
    return ::isIBANValid(ibanDigits);
}
std::string BKUtility::getIBANAccountAndBranchCodeAndBin(std::string_view account,
                                                         std::optional<std::string_view> branchCode,
                                                         std::string_view bankCode) const {
    return ::getIBANAccountAndBranchCodeAndBin(account, branchCode, bankCode);
}
