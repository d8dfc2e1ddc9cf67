#pragma once

#include <string_view>

// The keys with which the bank refuses the money orders that two feature folders send, the transfer
// screens and the QR transfers, whose orders the bank checks alike (BKCommandFacts::refusedWith). Each
// list is the bank's whole vocabulary for refusing that order: the checks of its inquiry made again, the
// confirmation, and the balance.

// A transfer from an account to another account of the bank ("tn2", "tq2").
inline constexpr std::string_view kBKTransferToAccountRefusals[] = {
    "acc.unknown",     "acc.wrongpassword", "tn.source.notallowed",    "tn.dest.badnumber",
    "tn.dest.unknown", "tn.dest.same",      "tn.currency.mismatch",    "tn.amount.bad",
    "tn.token.type",   "tn.token.wrong",    "tn.balance.insufficient",
};

// A transfer from an account to a card ("ct2", "cq2").
inline constexpr std::string_view kBKTransferToCardRefusals[] = {
    "acc.unknown",     "acc.wrongpassword", "tn.source.notallowed", "ct.card.badnumber",
    "ct.card.unknown", "ct.card.credit",    "card.blocked",         "tn.currency.mismatch",
    "tn.amount.bad",   "tn.token.type",     "tn.token.wrong",       "tn.balance.insufficient",
};

// A transfer from one of the customer's cards to a card ("ct4", "cq4").
inline constexpr std::string_view kBKCardToCardRefusals[] = {
    "ct.source.unknown",       "card.blocked", "reset.wrongcard", "ct.card.badnumber", "ct.card.unknown",
    "ct.card.credit",          "ct.card.same", "ct.cvv2.wrong",   "ct.expiry.wrong",   "tn.amount.bad",
    "tn.balance.insufficient",
};

// A transfer by IBAN to an account of another bank ("tn5", "tq5").
inline constexpr std::string_view kBKTransferByIbanRefusals[] = {
    "acc.unknown",      "acc.wrongpassword",       "tn.source.notallowed", "tn6.dest.badnumber",
    "tn6.dest.unknown", "tn.currency.mismatch",    "tn.amount.bad",        "tn.token.type",
    "tn.token.wrong",   "tn.balance.insufficient",
};
