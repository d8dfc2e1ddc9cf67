#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <string>
#include <string_view>
#include <vector>

// The transfers started from a QR transfer request are the bank's ordinary transfers under words of
// their own: each handler checks its own field count, drops what the ordinary transfer does not read
// (the payer's mobile number, the settlement of an inquiry), runs the ordinary transfer's handler and
// answers under its own word, with the reply reshaped where the QR layout differs.

namespace test_bank {

namespace {

// A reply split at "|": the head (command, action, key) and the fields.
struct QRSplitReply {
    std::string head;
    std::vector<std::string> fields;
};

QRSplitReply qrSplitReply(const std::string& body) {
    QRSplitReply split;
    std::size_t at = body.find('|');
    split.head = body.substr(0, at);
    while (at != std::string::npos && at + 1 < body.size()) {
        const std::size_t next = body.find('|', at + 1);
        split.fields.push_back(
            body.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return split;
}

std::string qrJoinedReply(const QRSplitReply& split) {
    std::string body = split.head;
    if (!split.fields.empty()) {
        body += '|';
    }
    for (const std::string& field : split.fields) {
        body += field + '|';
    }
    return body;
}

// The digits of a marked packed number the bank wrote (every code below 100, one byte each).
std::string qrUnpackedMarked(std::string_view field) {
    std::string digits;
    for (const char c : field.substr(field.empty() ? 0 : 1)) {
        const int code = static_cast<unsigned char>(c);
        digits += static_cast<char>('0' + code / 10);
        digits += static_cast<char>('0' + code % 10);
    }
    if (!field.empty() && field[0] == 'p' && !digits.empty()) {
        digits.erase(0, 1);
    }
    return digits;
}

// Runs the ordinary transfer `word` on `fields` and answers under `qrWord`. A refusal keeps its key.
BankReply qrAnsweredAs(const CommandContext& context, std::string_view word, std::string_view qrWord,
                       const std::vector<std::string>& fields, CommandHandler handler) {
    const CommandContext ordinary{context.data, context.customer, context.mobile, context.userCode,
                                  word,         fields,           context.version};
    BankReply reply = handler(ordinary);
    if (reply.body.starts_with(replyCommandOf(word))) {
        reply.body.replace(0, 3, replyCommandOf(qrWord));
    }
    return reply;
}

bool qrReplyIsDone(const BankReply& reply) {
    return reply.body.size() > 3 && reply.body[3] == kActionDone;
}

BankReply qrRequestIncorrect() {
    return {200, std::string(kRequestIncorrect)};
}

// The QR inquiries always say how the transfer is confirmed: a source without a confirmation record
// ("tn1", "ct1" and "tn6" then leave the mode out) takes its password, mode "0".
BankReply qrWithConfirmationMode(BankReply reply, std::size_t fieldsWithoutMode) {
    QRSplitReply split = qrSplitReply(reply.body);
    if (qrReplyIsDone(reply) && split.fields.size() == fieldsWithoutMode) {
        split.fields.push_back("0");
        reply.body = qrJoinedReply(split);
    }
    return reply;
}

} // namespace

BankReply handleQRCodeTransferInquiry(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 5) {
        return qrRequestIncorrect();
    }
    return qrWithConfirmationMode(
        qrAnsweredAs(context, "tn1", "tq1", {f[0], f[1], f[2], "3"}, handleTransferInquiry), 2);
}

BankReply handleQRCodeTransferFromAccountToCardInquiry(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 5) {
        return qrRequestIncorrect();
    }
    BankReply reply = qrWithConfirmationMode(
        qrAnsweredAs(context, "ct1", "cq1", {f[0], f[1], f[2]}, handleTransferFromAccountToCardInquiry), 2);
    QRSplitReply split = qrSplitReply(reply.body);
    if (!qrReplyIsDone(reply) || split.fields.empty() || split.fields[0].empty()) {
        return reply;
    }
    // The QR inquiry's number holds the code digit, the 13-digit source account and the amount: the
    // card's 16 digits come out.
    const std::string digits = qrUnpackedMarked(std::string_view(split.fields[0]).substr(1));
    constexpr std::size_t kCardStart = 14;
    constexpr std::size_t kCardLength = 16;
    if (digits.size() <= kCardStart + kCardLength) {
        return reply;
    }
    split.fields[0] =
        split.fields[0].substr(0, 1) +
        *packMarkedDigitPairs(digits.substr(0, kCardStart) + digits.substr(kCardStart + kCardLength));
    reply.body = qrJoinedReply(split);
    return reply;
}

BankReply handleQRCodeTransferOrder(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 6) {
        return qrRequestIncorrect();
    }
    return qrAnsweredAs(context, "tn2", "tq2", {f[0], f[1], f[2], f[3], f[4]}, handleTransferOrder);
}

BankReply handleQRCodeTransferFromAccountToCardOrder(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 7) {
        return qrRequestIncorrect();
    }
    return qrAnsweredAs(context, "ct2", "cq2", {f[0], f[1], f[2], f[3], f[4], f[5]},
                        handleTransferFromAccountToCardOrder);
}

BankReply handleQRCodeTransferCardToCardInquiry(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 3) {
        return qrRequestIncorrect();
    }
    BankReply reply = qrAnsweredAs(context, "ct3", "cq3", f, handleTransferCardToCardInquiry);
    QRSplitReply split = qrSplitReply(reply.body);
    // The QR inquiry carries no repeat marker: its client reads exactly four fields.
    if (qrReplyIsDone(reply) && split.fields.size() > 4) {
        split.fields.resize(4);
        reply.body = qrJoinedReply(split);
    }
    return reply;
}

BankReply handleQRCodeTransferCardToCardOrder(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 8) {
        return qrRequestIncorrect();
    }
    return qrAnsweredAs(context, "ct4", "cq4", {f[0], f[1], f[2], f[3], f[4], f[5], f[7]},
                        handleTransferCardToCardOrder);
}

BankReply handleQRCodePayaTransferInquiry(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 5) {
        return qrRequestIncorrect();
    }
    return qrWithConfirmationMode(
        qrAnsweredAs(context, "tn6", "tq6", {f[0], f[1], f[2], f[3]}, handlePayaTransferInquiry), 6);
}

BankReply handleQRCodePayaTransferOrder(const CommandContext& context) {
    const auto& f = context.fields;
    if (f.size() != 6) {
        return qrRequestIncorrect();
    }
    return qrAnsweredAs(context, "tn5", "tq5", {f[0], f[1], f[2], f[3], f[4]}, handlePayaTransferOrder);
}

} // namespace test_bank
