/*
 * Builds the country tables behind the picker from the calling-code rows and the ICU country list,
 * and answers the wheel's data-source and delegate calls from them. Each table is built lazily in
 * one shared set of optionals and builds the ones it needs first: calling codes, then codes by
 * listed country, then display names, then the name-to-code inverse, and finally the sorted names
 * and the codes aligned to them. The wheel reads only countryNames and countryCodes, which share
 * indexes row for row. Selection setters look a row up by index; only a user's turn of the wheel
 * reaches the delegate, with the code stripped to its digits.
 */
#include "ui/VXCountryPicker.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct CallingCodeRow {
    const char* country;
    const char* digits;
};

// The calling codes the wheel offers, as the product has always listed them. Some rows differ from
// the international assignment on purpose (CY 537, KZ 77), Liechtenstein is keyed by its name, and
// Israel has no row: keep the rows as they are.
// clang-format off
constexpr CallingCodeRow kCallingCodeRows[] = {
    {"AD", "376"}, {"AE", "971"}, {"AF", "93"}, {"AG", "1"}, {"AI", "1"}, {"AL", "355"}, {"AM", "374"},
    {"AN", "599"}, {"AO", "244"}, {"AQ", "672"}, {"AR", "54"}, {"AS", "1"}, {"AT", "43"}, {"AU", "61"},
    {"AW", "297"}, {"AX", "358"}, {"AZ", "994"}, {"BA", "387"}, {"BB", "1"}, {"BD", "880"}, {"BE", "32"},
    {"BF", "226"}, {"BG", "359"}, {"BH", "973"}, {"BI", "257"}, {"BJ", "229"}, {"BL", "590"}, {"BM", "1"},
    {"BN", "673"}, {"BO", "591"}, {"BQ", "599"}, {"BR", "55"}, {"BS", "1"}, {"BT", "975"}, {"BV", "47"},
    {"BW", "267"}, {"BY", "375"}, {"BZ", "501"}, {"CA", "1"}, {"CC", "61"}, {"CD", "243"}, {"CF", "236"},
    {"CG", "242"}, {"CH", "41"}, {"CI", "225"}, {"CK", "682"}, {"CL", "56"}, {"CM", "237"}, {"CN", "86"},
    {"CO", "57"}, {"CR", "506"}, {"CU", "53"}, {"CV", "238"}, {"CW", "599"}, {"CX", "61"}, {"CY", "537"},
    {"CZ", "420"}, {"DE", "49"}, {"DJ", "253"}, {"DK", "45"}, {"DM", "1"}, {"DO", "1"}, {"DZ", "213"},
    {"EC", "593"}, {"EE", "372"}, {"EG", "20"}, {"EH", "212"}, {"ER", "291"}, {"ES", "34"}, {"ET", "251"},
    {"FI", "358"}, {"FJ", "679"}, {"FK", "500"}, {"FM", "691"}, {"FO", "298"}, {"FR", "33"}, {"GA", "241"},
    {"GB", "44"}, {"GD", "1"}, {"GE", "995"}, {"GF", "594"}, {"GG", "44"}, {"GH", "233"}, {"GI", "350"},
    {"GL", "299"}, {"GM", "220"}, {"GN", "224"}, {"GP", "590"}, {"GQ", "240"}, {"GR", "30"}, {"GS", "500"},
    {"GT", "502"}, {"GU", "1"}, {"GW", "245"}, {"GY", "595"}, {"HK", "852"}, {"HM", "672"}, {"HN", "504"},
    {"HR", "385"}, {"HT", "509"}, {"HU", "36"}, {"ID", "62"}, {"IE", "353"}, {"IM", "44"}, {"IN", "91"},
    {"IO", "246"}, {"IQ", "964"}, {"IR", "98"}, {"IS", "354"}, {"IT", "39"}, {"JE", "44"}, {"JM", "1"},
    {"JO", "962"}, {"JP", "81"}, {"KE", "254"}, {"KG", "996"}, {"KH", "855"}, {"KI", "686"}, {"KM", "269"},
    {"KN", "1"}, {"KP", "850"}, {"KR", "82"}, {"KW", "965"}, {"KY", "345"}, {"KZ", "77"}, {"LA", "856"},
    {"LB", "961"}, {"LC", "1"}, {"Liechtenstein", "423"}, {"LK", "94"}, {"LR", "231"}, {"LS", "266"},
    {"LT", "370"}, {"LU", "352"}, {"LV", "371"}, {"LY", "218"}, {"MA", "212"}, {"MC", "377"}, {"MD", "373"},
    {"ME", "382"}, {"MF", "590"}, {"MG", "261"}, {"MH", "692"}, {"MK", "389"}, {"ML", "223"}, {"MM", "95"},
    {"MN", "976"}, {"MO", "853"}, {"MP", "1"}, {"MQ", "596"}, {"MR", "222"}, {"MS", "1"}, {"MT", "356"},
    {"MU", "230"}, {"MV", "960"}, {"MW", "265"}, {"MX", "52"}, {"MY", "60"}, {"MZ", "258"}, {"NA", "264"},
    {"NC", "687"}, {"NE", "227"}, {"NF", "672"}, {"NG", "234"}, {"NI", "505"}, {"NL", "31"}, {"NO", "47"},
    {"NP", "977"}, {"NR", "674"}, {"NU", "683"}, {"NZ", "64"}, {"OM", "968"}, {"PA", "507"}, {"PE", "51"},
    {"PF", "689"}, {"PG", "675"}, {"PH", "63"}, {"PK", "92"}, {"PL", "48"}, {"PM", "508"}, {"PN", "872"},
    {"PR", "1"}, {"PS", "970"}, {"PT", "351"}, {"PW", "680"}, {"PY", "595"}, {"QA", "974"}, {"RE", "262"},
    {"RO", "40"}, {"RS", "381"}, {"RU", "7"}, {"RW", "250"}, {"SA", "966"}, {"SB", "677"}, {"SC", "248"},
    {"SD", "249"}, {"SE", "46"}, {"SG", "65"}, {"SH", "290"}, {"SI", "386"}, {"SJ", "47"}, {"SK", "421"},
    {"SL", "232"}, {"SM", "378"}, {"SN", "221"}, {"SO", "252"}, {"SR", "597"}, {"SS", "211"}, {"ST", "239"},
    {"SV", "503"}, {"SX", "1"}, {"SY", "963"}, {"SZ", "268"}, {"TC", "1"}, {"TD", "235"}, {"TF", "689"},
    {"TG", "228"}, {"TH", "66"}, {"TJ", "992"}, {"TK", "690"}, {"TL", "670"}, {"TM", "993"}, {"TN", "216"},
    {"TO", "676"}, {"TR", "90"}, {"TT", "1"}, {"TV", "688"}, {"TW", "886"}, {"TZ", "255"}, {"UA", "380"},
    {"UG", "256"}, {"UM", "699"}, {"US", "1"}, {"UY", "598"}, {"UZ", "998"}, {"VA", "379"}, {"VC", "1"},
    {"VE", "58"}, {"VG", "1"}, {"VI", "1"}, {"VN", "84"}, {"VU", "678"}, {"WF", "681"}, {"WS", "685"},
    {"YE", "967"}, {"YT", "262"}, {"ZA", "27"}, {"ZM", "260"}, {"ZW", "263"},
};
// clang-format on

// A country the platform lists that is never shown nor selectable.
constexpr std::string_view kLeftOutCountry = "IL";

// Tags that let a reused row view find its label and flag again; they must differ from each other
// and from the container's own tag.
constexpr std::int64_t kNameTag = 1;
constexpr std::int64_t kFlagTag = 2;

// The tables shared by every picker; each is built on first use.
struct CountryTables {
    // Each table stays empty until its accessor first runs, and is then kept until
    // resetCountryTablesForTesting.
    std::optional<VXCountryPicker::StringTable> callingCodes;
    std::optional<VXCountryPicker::StringTable> callingCodeeByCode;
    std::optional<VXCountryPicker::StringTable> namesByCode;
    std::optional<VXCountryPicker::StringTable> codesByName;
    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<std::string>> codes;
};

// A function-local static, so every picker reads and fills the same tables, created on the first
// call.
CountryTables& sharedTables() {
    static CountryTables tables;
    return tables;
}

// Calling-code text ("98+ ") by two-letter code, straight from the rows above.
const VXCountryPicker::StringTable& callingCodeTable() {
    // Built from the rows alone, not the ICU list: the key "Liechtenstein" appears here but never
    // matches a two-letter code, and a row whose country ICU does not list stays unused. For
    // example, {"IR", "98"} becomes "IR" -> "98+ ".
    auto& table = sharedTables().callingCodes;
    if (!table) {
        table.emplace();
        for (const auto& row : kCallingCodeRows)
            table->emplace(row.country, std::string(row.digits) + "+ ");
    }
    return *table;
}

// The platform's list of two-letter country codes, without the country that is left out.
std::vector<std::string> listedCountryCodes() {
    std::vector<std::string> codes;
    // ICU ends the list with a null entry; the null check on the list itself ends the loop at once
    // if ICU gives none.
    for (const char* const* code = uloc_getISOCountries(); code && *code; ++code) {
        // Comparing through string_view compares the text, not the pointer, so only the exact code
        // "IL" is dropped.
        if (*code != kLeftOutCountry)
            codes.emplace_back(*code);
    }
    return codes;
}

// The name of the country in the language of `namingLocale`, or "" when that locale has none.
std::string countryNameInLocale(const std::string& code, const std::string& namingLocale) {
    // A leading underscore makes a locale of the country alone, so ICU names the country rather
    // than a language.
    const std::string countryOnly = "_" + code;
    std::array<UChar, 256> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        uloc_getDisplayCountry(countryOnly.c_str(), namingLocale.c_str(), buffer.data(),
                               static_cast<std::int32_t>(buffer.size()), &status);
    // A failure, an empty name or a length longer than the buffer all give "", which sends the
    // caller on to its fallback.
    if (U_FAILURE(status) || length <= 0 || length > static_cast<std::int32_t>(buffer.size()))
        return {};
    const icu::UnicodeString name(buffer.data(), length);
    // Without a name of its own, the locale's data hands the code back.
    if (status == U_USING_DEFAULT_WARNING && name == icu::UnicodeString::fromUTF8(code))
        return {};
    std::string text;
    name.toUTF8String(text);
    return text;
}

// The country's name for the display text: from "fa_IR" in Persian, from the device's locale in
// English, from US English when that locale cannot name it; Palestine by the string table.
std::string localisedCountryName(const std::string& code) {
    // Palestine takes its name from the localisation strings and never asks ICU.
    if (code == "PS")
        return BKLocalizedString("APPLICATION_UI_PS");
    // A Language() of 0 picks Persian naming; any other value names countries in the device's
    // locale.
    const bool persian = BKUtility::sharedUtility().Language() == 0;
    const std::string namingLocale = persian ? "fa_IR" : platform::DeviceProfile::current().localeIdentifier;
    std::string name = countryNameInLocale(code, namingLocale);
    // When the naming locale has no name, US English is tried; if that fails too, the display name
    // is the calling code alone.
    if (name.empty())
        name = countryNameInLocale(code, "en_US");
    return name;
}

// Case-insensitive order of the whole text in code units, the same in every locale; names equal
// but for case keep a fixed order between them.
std::vector<std::string> sortedIgnoringCase(std::vector<std::string> texts) {
    // Each text is paired with its UTF-16 form, so the comparison below converts each string only
    // once.
    std::vector<std::pair<icu::UnicodeString, std::string>> keyed;
    keyed.reserve(texts.size());
    for (auto& text : texts)
        keyed.emplace_back(icu::UnicodeString::fromUTF8(text), std::move(text));
    // std::sort is not stable, so texts equal under case folding are ordered by their UTF-8 bytes
    // to keep one order from run to run.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const std::int8_t order = a.first.caseCompare(b.first, U_FOLD_CASE_DEFAULT);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::vector<std::string> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed)
        sorted.push_back(std::move(entry.second));
    return sorted;
}

// Gives -1 when the entry is absent and the first match when it repeats.
int indexOf(const std::vector<std::string>& list, const std::string& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Used to turn "98+ " into "98".
std::string withoutCallingCodeMarks(std::string text) {
    static constexpr std::string_view kMark = "+ ";
    // The search resumes at the same position after an erase, because the text after the mark has
    // shifted back into it.
    for (auto at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at))
        text.erase(at, kMark.size());
    return text;
}

} // namespace

// --- The shared tables ----------------------------------------------------------------------------

const VXCountryPicker::StringTable& VXCountryPicker::countryCallingCodeeByCode() {
    // Keyed by ICU's list rather than the rows, so it holds every listed country but "IL". A
    // listed code with no row maps to itself, so its display name begins with the bare two-letter
    // code.
    auto& table = sharedTables().callingCodeeByCode;
    if (!table) {
        const auto& callingCodes = callingCodeTable();
        table.emplace();
        for (const auto& code : listedCountryCodes()) {
            const auto row = callingCodes.find(code);
            table->emplace(code, row != callingCodes.end() ? row->second : code);
        }
    }
    return *table;
}

// The table is built in a local map and moved in only when complete. A name is the calling-code
// text plus the localised name, e.g. "98+ " + "Iran" = "98+ Iran".
const VXCountryPicker::StringTable& VXCountryPicker::countryNamesByCode() {
    auto& table = sharedTables().namesByCode;
    if (!table) {
        const auto& callingCodes = countryCallingCodeeByCode();
        StringTable names;
        for (const auto& [code, callingCode] : callingCodes)
            names.emplace(code, callingCode + localisedCountryName(code));
        table = std::move(names);
    }
    return *table;
}

// emplace keeps the first code when two codes share one display name.
const VXCountryPicker::StringTable& VXCountryPicker::countryCodesByName() {
    auto& table = sharedTables().codesByName;
    if (!table) {
        StringTable codes;
        for (const auto& [code, name] : countryNamesByCode())
            codes.emplace(name, code);
        table = std::move(codes);
    }
    return *table;
}

// Sorted once when built; the sort treats the calling-code prefix as text, so "1+ …" rows come
// before "20+ …".
const std::vector<std::string>& VXCountryPicker::countryNames() {
    auto& list = sharedTables().names;
    if (!list) {
        std::vector<std::string> names;
        for (const auto& [code, name] : countryNamesByCode())
            names.push_back(name);
        list = sortedIgnoringCase(std::move(names));
    }
    return *list;
}

// Must stay index-aligned with countryNames, so it walks that list and looks each name up; a name
// with no code gives "" at its row.
const std::vector<std::string>& VXCountryPicker::countryCodes() {
    auto& list = sharedTables().codes;
    if (!list) {
        const auto& codesByName = countryCodesByName();
        std::vector<std::string> codes;
        for (const auto& name : countryNames()) {
            const auto code = codesByName.find(name);
            codes.push_back(code != codesByName.end() ? code->second : std::string());
        }
        list = std::move(codes);
    }
    return *list;
}

// Replacing the whole struct empties every optional at once, so the next accessor call rebuilds
// from the current language and locale.
void VXCountryPicker::resetCountryTablesForTesting() {
    sharedTables() = CountryTables{};
}

// --- Wiring ---------------------------------------------------------------------------------------

VXCountryPicker::VXCountryPicker(platform::Rect frame) : platform::PickerView(frame) {}

// Wiring waits until the base has finished making the view, because setUp needs shared_from_this,
// which a constructor cannot use.
void VXCountryPicker::didMake() {
    platform::PickerView::didMake();
    setUp();
}

void VXCountryPicker::setUp() {
    // The picker hands itself to its base as both links; it is the only data source the picker
    // uses.
    const auto self = std::static_pointer_cast<VXCountryPicker>(shared_from_this());
    setPickerDataSource(self);
    setPickerDelegate(self);
}

// --- Selection ------------------------------------------------------------------------------------

std::string VXCountryPicker::selectedCountryCode() {
    // When the selected row is outside the table, no entry comes back and the code is "".
    const auto* code = platform::entryAtPickerRow(countryCodes(), selectedRowInComponent(0));
    return code ? *code : std::string();
}

void VXCountryPicker::setSelectedCountryCode(const std::string& code) {
    setSelectedCountryCodeAnimated(code, false);
}

void VXCountryPicker::setSelectedCountryCodeAnimated(const std::string& code, bool animated) {
    // A code missing from the wheel gives -1 and leaves the selection unchanged.
    if (const int row = indexOf(countryCodes(), code); row >= 0)
        selectRowInComponent(row, 0, animated);
}

std::string VXCountryPicker::selectedCountryName() {
    // Reads the same row index as selectedCountryCode, so name and code always come from the same
    // row.
    const auto* name = platform::entryAtPickerRow(countryNames(), selectedRowInComponent(0));
    return name ? *name : std::string();
}

void VXCountryPicker::setSelectedCountryName(const std::string& name) {
    setSelectedCountryNameAnimated(name, false);
}

void VXCountryPicker::setSelectedCountryNameAnimated(const std::string& name, bool animated) {
    // The name must match the full display text, calling-code prefix included, e.g. "98+ Iran".
    if (const int row = indexOf(countryNames(), name); row >= 0)
        selectRowInComponent(row, 0, animated);
}

std::optional<std::string> VXCountryPicker::selectedLocale() {
    // An empty code returns nothing rather than building a locale with an empty country.
    const std::string code = selectedCountryCode();
    if (code.empty())
        return std::nullopt;
    // ICU makes the identifier; with no language part it begins with an underscore.
    return std::string(icu::Locale("", code.c_str()).getName());
}

void VXCountryPicker::setSelectedLocale(const std::string& localeIdentifier) {
    setSelectedLocaleAnimated(localeIdentifier, false);
}

void VXCountryPicker::setSelectedLocaleAnimated(const std::string& localeIdentifier, bool animated) {
    // An identifier ICU cannot parse is ignored; one with no country part passes "" on to the code
    // lookup.
    const icu::Locale locale(localeIdentifier.c_str());
    if (locale.isBogus())
        return;
    setSelectedCountryCodeAnimated(locale.getCountry(), animated);
}

// --- As its own data source and platform delegate -------------------------------------------------

int VXCountryPicker::numberOfComponentsInPickerView(platform::PickerView&) {
    // One column only; the row callbacks below ignore the component index.
    return 1;
}

int VXCountryPicker::pickerViewNumberOfRowsInComponent(platform::PickerView&, int) {
    // Equals countryNames().size(), since countryCodes is built one entry per name.
    return static_cast<int>(countryCodes().size());
}

std::shared_ptr<platform::View>
VXCountryPicker::pickerViewViewForRowForComponentReusingView(platform::PickerView&, int row, int,
                                                             std::shared_ptr<platform::View> view) {
    // Only a new view gets its subviews; a reused one is assumed to already hold the tagged label
    // and flag.
    if (!view) {
        // Sizes come from the screen width: on a 375-point-wide screen the row is 175 wide and the
        // label 125, starting at x 50 to clear the flag at x 3 to 35.
        const double width = platform::DeviceProfile::current().screenSize.width;
        view = platform::View::make(platform::Rect(0, 0, width / 3 + 50, 30));

        auto label = platform::View::make<platform::Label>(platform::Rect(50, 5, width / 3, 24));
        label->setTag(kNameTag);
        label->setBackgroundColor(platform::Color::white());
        // The wheel's rows keep one small size whatever the font-size setting.
        label->setFont(platform::Font::fontWithNameSize(std::string(BKLanguageFontName()), 14));
        // Two lines let a long name wrap inside the 24-point label rather than run past its width.
        label->setNumberOfLines(2);
        label->setTextAlignment(platform::TextAlignment::Left);
        view->addSubview(label);

        auto flag = platform::View::make<platform::ImageView>(platform::Rect(3, 3, 32, 24));
        flag->setTag(kFlagTag);
        flag->setContentMode(platform::ContentMode::ScaleAspectFit);
        view->addSubview(flag);
    }
    const auto* name = platform::entryAtPickerRow(countryNames(), row);
    const auto* code = platform::entryAtPickerRow(countryCodes(), row);
    // The casts fail quietly on a reused view without these tagged subviews, and that part of the
    // row is then left as it was.
    if (auto label = std::dynamic_pointer_cast<platform::Label>(view->viewWithTag(kNameTag)))
        label->setText(name ? *name : std::string());
    // The flag image is named by the two-letter code inside the picker's bundle; a row with no
    // code clears any flag left from reuse.
    if (auto flag = std::dynamic_pointer_cast<platform::ImageView>(view->viewWithTag(kFlagTag)))
        flag->setImage(code && !code->empty() ? platform::Image::named("VXCountryPicker.bundle/" + *code)
                                              : nullptr);
    return view;
}

void VXCountryPicker::pickerViewDidSelectRowInComponent(platform::PickerView&, int, int) {
    // Looks up the raw calling-code rows, not countryCallingCodeeByCode, so a country with no row
    // sends "" instead of its two-letter code.
    const auto& callingCodes = callingCodeTable();
    const auto row = callingCodes.find(selectedCountryCode());
    // "98+ " becomes "98" before it reaches the delegate.
    const std::string code = row != callingCodes.end() ? withoutCallingCodeMarks(row->second) : std::string();
    // The delegate is held weakly; once it is gone, the selection is made but nobody is told.
    if (auto delegate = delegate_.lock())
        delegate->countryPickerDidSelectCountryWithNameCode(*this, selectedCountryName(), code);
}
