// Feeds arbitrary bytes to everything that reads a server reply: the split, the wording through the
// templates, the field unpackers and the amount wording, the text a screen is shown of it, and the
// command base's whole parsing under every status it treats apart. Nothing may crash, hang or read past an
// end, and the text shown is well-formed UTF-8 of at most its bound (and an ellipsis) without a character
// that reorders the text or that a line cannot show, line ends aside (an isolate that opens and ends within
// its line reorders nothing around it), and without a run of blanks left unfolded.
//
// Input: the first byte picks the HTTP status; the rest is the reply body.
#include "core/BKCurrencyWording.h"
#include "core/BKReplyFields.h"
#include "core/BKReplyParser.h"
#include "core/BKReplyWording.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKShownReplyText.h"
#include "platform/foundation/UnicodeText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A command that only parses: the base's parsing, then every data field through the unpackers.
class FuzzedService final : public BKService {
public:
    static std::shared_ptr<FuzzedService> create() {
        return finishCreation(std::shared_ptr<FuzzedService>(new FuzzedService()));
    }
    std::string_view className() const override { return "FuzzedService"; }
    const BKCommandFacts& facts() const override { return kFacts; }

    void responseData(const std::vector<std::uint8_t>& data) override {
        BKService::responseData(data);
        for (const auto& field : responseMessageParameter()) {
            unpackMarkedDigitPairs(field);
            stripLeadingZeros(unpackDigitPairs(field));
        }
    }

private:
    static constexpr auto kFacts = BKCommandFacts("FuzzedService", "bal");
    FuzzedService() : BKService(BKServiceRegistry::shared()) {}
};

// Keys read back as themselves, with a few templates that hold placeholders and formats.
std::string localize(std::string_view key) {
    if (key == "t")
        return "[0] %@ [9] %2$@ %d [1]%";
    if (key == "other.cus.acct")
        return "[0]";
    return std::string(key);
}

// What a shown text may hold, by this file's own reading rather than the mending's, so that a wrong entry
// there is caught: a character that reorders the text or that a line cannot show may not stand in it.
enum class ShownCharacter { Shown, Forbidden, IsolateOpening, IsolateEnd, Spacing, ZeroWidth };

ShownCharacter shownCharacterOf(char32_t c) {
    if ((c >= 0x202A && c <= 0x202E) || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
        return ShownCharacter::Forbidden;
    if (c >= 0x2066 && c <= 0x2068)
        return ShownCharacter::IsolateOpening;
    if (c == 0x2069)
        return ShownCharacter::IsolateEnd;
    if (c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
        c == 0x3000)
        return ShownCharacter::Spacing;
    // Among the characters that draw as nothing, but the joiners Persian needs.
    if (c == 0x200B || c == 0xFEFF || c == 0x200E || c == 0x200F || c == 0x061C || c == 0x2060 || c == 0x00AD)
        return ShownCharacter::ZeroWidth;
    return ShownCharacter::Shown;
}

// Whether `shown` is what a screen may be shown of a reply: see the top of this file. Isolates stay only
// where they open and end within their line; their marks take no room. Within a line, no two blanks of one
// kind stand in one run of blanks (isolate marks within it aside): a run of them is folded.
bool isShownReplyText(const std::string& shown, std::size_t characters) {
    const auto points = platform::codePointsOfUtf8(shown);
    if (!points)
        return false;
    std::size_t counted = 0;
    int open = 0;
    // The blanks of each kind in the run of blanks the text is in.
    int spacing = 0;
    int zeroWidth = 0;
    for (const char32_t c : *points) {
        if (c == '\n') {
            if (open != 0)
                return false;
            ++counted;
            spacing = zeroWidth = 0;
            continue;
        }
        const auto kind = shownCharacterOf(c);
        switch (kind) {
        case ShownCharacter::IsolateOpening:
            ++open;
            continue;
        case ShownCharacter::IsolateEnd:
            if (--open < 0)
                return false;
            continue;
        case ShownCharacter::Forbidden:
            return false;
        case ShownCharacter::Spacing:
            if (++spacing > 1)
                return false;
            break;
        case ShownCharacter::ZeroWidth:
            if (++zeroWidth > 1)
                return false;
            break;
        case ShownCharacter::Shown:
            spacing = zeroWidth = 0;
            break;
        }
        ++counted;
    }
    return open == 0 && counted <= characters + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr std::array<std::int64_t, 8> kStatuses = {200, 400, 408, 500, 503, 504, 302, 0};
    const std::int64_t status = kStatuses[data[0] % kStatuses.size()];
    const std::vector<std::uint8_t> body(data + 1, data + size);
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());

    if (const auto parts = BKReplyParser::split(text)) {
        BKWordReply(*parts, localize);
        for (std::size_t i = 0; i <= parts->dataFields.size(); ++i) {
            if (const auto field = parts->dataField(i)) {
                groupThousands(*field);
            }
        }
    }

    BKCurrencyWording wording(
        BKPersianCurrencyNames::FixedText, [] { return 1; }, localize);
    const std::string_view code = text.substr(0, std::min<std::size_t>(2, text.size()));
    wording.getAmountConsideringCurrencywithAndAnd(code, text.substr(code.size()), "-");
    wording.getAmountConsideringCurrencyEnteghalVajhwithAndAnd(code, text.substr(code.size()), "");

    // A small bound too, so that short inputs reach the cut.
    for (const std::size_t characters : {std::size_t{7}, kBKShownReplyErrorCharacters}) {
        if (!isShownReplyText(BKShownReplyText(text, characters), characters))
            std::abort();
    }

    const auto service = FuzzedService::create();
    service->replayStoredReply(body, status);
    return 0;
}
