#include "testing/bank_server/BankRequest.h"

namespace test_bank {

namespace {

// Takes "NAME=VALUE" from the front of `text` up to the next "&" (or to the end when `last`), leaving
// the rest of `text` behind that "&". nullopt when `text` does not open with "NAME=".
std::optional<std::string_view> takeField(std::string_view& text, std::string_view name, bool last) {
    if (text.size() <= name.size() || text.substr(0, name.size()) != name || text[name.size()] != '=') {
        return std::nullopt;
    }
    text.remove_prefix(name.size() + 1);
    if (last) {
        const std::string_view value = text;
        text = {};
        return value;
    }
    const auto ampersand = text.find('&');
    if (ampersand == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = text.substr(0, ampersand);
    text.remove_prefix(ampersand + 1);
    return value;
}

} // namespace

std::optional<BankRequest> parseBankRequest(std::string_view body) {
    const auto mobile = takeField(body, "mobile", false);
    if (!mobile) {
        return std::nullopt;
    }
    const auto user = takeField(body, "user", false);
    if (!user) {
        return std::nullopt;
    }
    const auto message = takeField(body, "msg", true);
    if (!message || message->empty()) {
        return std::nullopt;
    }
    return BankRequest{std::string(*mobile), std::string(*user), std::string(*message)};
}

} // namespace test_bank
