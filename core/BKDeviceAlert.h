#pragma once

#include <string_view>

// An alert about the device itself rather than the screens it stands over: the device could not keep
// something, or a money order did not leave it (the note could not be saved, no connection). Titled
// "APPLICATION_UI_ATTENTION1", with the text of `messageKey` and one OK button, it stays over a new root
// (the lock, a login) until she has read it (platform::AlertPanel::staysOverANewRoot), so that what she
// must know of her money is not withdrawn with the screen that sent the order. Such a text names no
// amount, destination or other part of an order, so it may stand over the passcode screen. Main thread.
void BKPresentDeviceAlert(std::string_view messageKey);
