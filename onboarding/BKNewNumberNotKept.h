#pragma once

#include "core/BKStoreFailureKey.h"

#include <string>

namespace platform {
struct Error;
}

// The words of a change of number that the bank has made and this device has not kept yet, by the cause.
inline constexpr BKStoreFailureKeys kBKNewNumberNotKeptKeys = {
    "MOBILE_NUMBER_NOT_KEPT", "MOBILE_NUMBER_NOT_KEPT_BUSY", "MOBILE_NUMBER_NOT_KEPT_OTHER"};

// Tells her that the bank has changed her mobile number but this device has not kept the new one yet
// (`failure`, the store's error of the save), that the app must stay open until it has, and offers to try
// the save again. "Try again" saves the settings with whatever else is pending (her order notes moved to
// the number): once the file holds them she reads the bank's words of the change (`bankText`), otherwise
// this alert again, by the cause of the new failure. Nothing in it asks her to send the change again: its
// code has been used. A device alert: it stays over a new root. Main thread.
void BKTellNewNumberNotKept(const platform::Error& failure, std::string bankText);
