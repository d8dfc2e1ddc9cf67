// Feeds arbitrary bytes to everything that reads a server reply: the split, the wording through the
// templates, the field unpackers and the amount wording, the text a screen is shown of it, and the
// command base's whole parsing under every status it treats apart. Nothing may crash, hang or read past an
// end, and the text shown is well-formed UTF-8 of at most its bound (and an ellipsis) in characters and in
// bytes, without a character that reorders the text or that a line cannot show, line ends aside (an isolate
// around a character that shows, which opens and ends within its line, reorders nothing around it), and
// without a run of blanks left unfolded: fuzz/support/ShownReplyCheck.h, this fuzzer's own list of them.
//
// Input: the first byte picks the HTTP status; the rest is the reply body. The seeds (fuzz/corpus/
// reply_parser/) are replies named after what they hold: isolates around a number and around a blank, each
// blank that takes room and each character the mending makes a blank of beside another blank of its kind,
// and each zero-width character of that list that a reply may hold in earnest (those assigned), each tag
// character and the first and the last of each of its ranges twice between letters, so that a blank the
// mending stops folding fails a bounded run at its seed.
#include "core/BKCurrencyWording.h"
#include "core/BKReplyFields.h"
#include "core/BKReplyParser.h"
#include "core/BKReplyWording.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKShownReplyText.h"
#include "fuzz/support/ShownReplyCheck.h"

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
        if (!fuzz_support::isShownReplyText(BKShownReplyText(text, characters), characters))
            std::abort();
    }

    const auto service = FuzzedService::create();
    service->replayStoredReply(body, status);
    return 0;
}
