#pragma once

#include "core/BKStoreFailureKey.h"

#include <functional>
#include <string>

// The words of a change of number that the bank has made and this device has not kept yet, by the cause.
inline constexpr BKStoreFailureKeys kBKNewNumberNotKeptKeys = {
    "MOBILE_NUMBER_NOT_KEPT", "MOBILE_NUMBER_NOT_KEPT_BUSY", "MOBILE_NUMBER_NOT_KEPT_OTHER"};

// The two alerts of a new number (core/BKNewNumberKeeping.h says when each is told). Main thread.

// That the bank has changed her mobile number but this device has not kept the new one yet (`text`, the
// words of the cause), that the app must stay open until it has, with "Try again" as the bold button, where
// an alert's bold button stands (its first: the cancel button of the alert), and OK beside it. A tap on Try
// again runs `tryAgain`; OK leaves the save to the next moment that tries it. Nothing in it asks her to
// send the change again: its code has been used. A device alert: it stays over a new root.
void BKPresentNewNumberNotKept(std::string text, std::function<void()> tryAgain);

// That her new number is now kept on this device ("MOBILE_NUMBER_KEPT"): her own note, with one OK, whose
// tap runs `read`. Not a device alert: a new root (the lock) withdraws it unread, without running `read`.
void BKPresentNewNumberKept(std::function<void()> read);
