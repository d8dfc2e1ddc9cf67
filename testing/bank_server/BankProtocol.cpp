/*
 * Turns one request body into the bank's reply. answerFor parses the body and splits its message
 * into a command line and an optional version after the first "|". It then matches the line
 * against the command table and runs the handler. answerRequest then stores the reply as the
 * signed-in customer's last reply, one per mobile number, except for "buz" messages and bodies
 * that do not parse.
 */
#include "testing/bank_server/BankProtocol.h"

#include "testing/bank_server/BankRequest.h"
#include "testing/bank_server/MoneyOrders.h"

namespace test_bank {

namespace {

BankReply incorrect() {
    return {200, std::string(kRequestIncorrect)};
}

BankReply sessionInvalid() {
    return {200, std::string(kSessionInvalid)};
}

BankReply answerFor(const CommandTable& commands, BankData& data, std::string_view body) {
    const auto request = parseBankRequest(body);
    if (!request) {
        return incorrect();
    }
    const std::string_view message = request->message;
    // "bal X|3" gives the line "bal X" and the version "3". With no bar the version is empty and
    // hasVersion is false, which tells a missing version from an empty one.
    const auto bar = message.find('|');
    const std::string_view line = message.substr(0, bar);
    const bool hasVersion = bar != std::string_view::npos;
    const std::string_view version = hasVersion ? message.substr(bar + 1) : std::string_view();

    const Customer* customer = data.findSignedInCustomer(request->mobile, request->user);
    const CommandEntry* entry = commands.match(line);
    if (entry == nullptr) {
        const std::string_view word = line.substr(0, line.find_first_of(" +"));
        if (word.empty()) {
            return incorrect();
        }
        if (customer == nullptr) {
            return sessionInvalid();
        }
        return {200, replyText(replyCommandOf(word), kActionRefused, "noservice")};
    }
    // The session is checked before the version, so a customer command from an unknown sender gets
    // "session.invalid" even when its version is also malformed.
    if (entry->caller == Caller::Customer && customer == nullptr) {
        return sessionInvalid();
    }
    // A command that requires a version needs exactly one bar with something after it; any other
    // command must have no bar at all.
    const bool versionWellFormed =
        entry->version == VersionSuffix::Required
            ? hasVersion && !version.empty() && version.find('|') == std::string_view::npos
            : !hasVersion;
    if (!versionWellFormed) {
        return incorrect();
    }
    const std::vector<std::string> fields = CommandTable::fieldsOf(*entry, line);
    const std::size_t bookingsBefore = data.bookings.size();
    BankReply reply = entry->handler(
        CommandContext{data, customer, request->mobile, request->user, entry->word, fields, version});
    // The handlers count their bookings where they debit; the word is the request's (a QR transfer's
    // "tq2" runs the handler of "tn2").
    for (std::size_t i = bookingsBefore; i < data.bookings.size(); ++i) {
        data.bookings[i].word = entry->word;
    }
    return heldToRefusalKeys(entry->word, std::move(reply));
}

void rememberLastReply(BankData& data, const Customer& customer, const BankReply& reply) {
    // A linear search keyed by mobile number replaces that customer's entry, so the list holds at
    // most one reply per number.
    for (auto& [mobile, last] : data.lastReplies) {
        if (mobile == customer.mobile) {
            last = reply;
            return;
        }
    }
    data.lastReplies.emplace_back(customer.mobile, reply);
}

} // namespace

BankReply answerRequest(const CommandTable& commands, BankData& data, std::string_view body) {
    const auto request = parseBankRequest(body);
    BankReply reply = answerFor(commands, data, body);
    if (!request || request->message.substr(0, 3) == "buz") {
        return reply;
    }
    // Found again after the handler: registration and its kin may have changed the customer list.
    if (const Customer* customer = data.findSignedInCustomer(request->mobile, request->user)) {
        rememberLastReply(data, *customer, reply);
    }
    return reply;
}

} // namespace test_bank
