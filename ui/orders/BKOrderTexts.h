#pragma once

#include "core/orders/BKOrderNote.h"
#include "core/orders/BKOrderState.h"

#include <string>
#include <string_view>
#include <vector>

// The customer's words for her money orders (core/orders/). A note is read back from the store, so its
// texts are shown cut to a few dozen characters and with broken bytes replaced; its time shows the day
// too when it was not sent today (in the Persian calendar in Persian), as the wall clock said then.

// The question asked before an order like `earlier`'s is sent: when it left, whether it was booked or may
// have been, and under which trace (the one the bank gave it, else `inquiryTrace`, the one the bank's
// inquiry named for a like order; "" for none). Its buttons are "APPLICATION_UI_NO" (0, the cancel
// button) and "APPLICATION_UI_YES".
std::string BKLikeOrderQuestion(const BKOrderNote& earlier, std::string_view inquiryTrace);

// What became of a booked or not booked order she has not seen the end of: booked (under the bank's
// trace when its reply named one), or not booked (with the bank's words, because her login had expired,
// or as never having reached the bank).
// `refusalCharacters` bounds the bank's words shown.
std::string BKOrderEndText(const BKOrderNote& note,
                           std::size_t refusalCharacters = kBKOrderRefusalCharacters);

// What became of several booked or of several not booked orders, all of one end, oldest first: the first
// few in the words of BKOrderEndText, one a line (the bank's words shorter when there are several), then
// how many more ended so.
std::string BKOrderEndsText(const std::vector<BKOrderNote>& notes);

// The orders that may have been booked, oldest first, each with why the client cannot know (cut off
// by the end of the app, the connection broke, no answer, an answer that could not be read): the first
// few named, the rest counted, then where to look before sending one again: the balance of the account or
// card they were paid from, the balances of the accounts or cards when they came from several, or both
// kinds.
std::string BKOrdersPerhapsBookedText(const std::vector<BKOrderNote>& notes);

// The alert of the screen whose order may have been booked (`cause`: the connection broke, no answer, an
// answer that could not be read), naming the balance to look at (the card's or the account's).
std::string BKOrderOutcomeUnknownText(BKOrderCause cause, bool fromCard);

// The alert of a screen asked to send its order again: already sent, or sent with an unknown outcome.
std::string BKOrderAlreadySentText(BKOrderState state, bool fromCard);
