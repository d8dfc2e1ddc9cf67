#pragma once

#include "platform/view/IndexPath.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKTableViewController;

namespace platform {
class TextField;
} // namespace platform

namespace testing_support {

class Driver;
class ScriptedTransport;

// One amount field of a screen, as a table test drives it.
struct AmountField {
    std::string name;
    // A fresh screen with every other value filled so that the amount alone decides; its amount field.
    std::function<std::shared_ptr<platform::TextField>()> open;
    // What makes the screen act on its values (its send row).
    std::function<void()> send;
    // The request line that carries `digits`, answered with `reply`, whose text the screen shows as
    // `replyShown`. A screen that sends nothing leaves `request` empty and checks what it made of the
    // digits in `checkTaken` instead.
    std::function<std::string(std::string_view digits)> request;
    std::string reply;
    std::string replyShown;
    std::function<void(std::string_view digits)> checkTaken;
    // The alert's message for text that is no number, and for 16 digits; nothing when the form has no
    // rule of its own against 16 digits and takes them.
    std::string notANumber;
    std::optional<std::string> tooLong;
};

// A value pasted into a table screen's row.
struct RowValue {
    platform::IndexPath path;
    std::string value;
};

// The amount field of a table screen that `make` makes afresh: shown in a navigation controller, its
// `accountRow` tapped (a form's only stored account chosen) unless it is nothing, `values` pasted into
// their rows, `prepare` run (when given), and the field at `amount` answered; `send` taps `sendRow`. The
// caller fills in what the screen does with an amount and what it says of a refused one.
AmountField tableAmountField(Driver& driver, std::string name,
                             std::function<std::shared_ptr<BKTableViewController>()> make,
                             std::optional<platform::IndexPath> accountRow, std::vector<RowValue> values,
                             platform::IndexPath amount, platform::IndexPath sendRow,
                             std::function<void(BKTableViewController&)> prepare = {});

// `field` with the bank's text answer: an amount taken goes as `requestOf(digits)` (the whole request line)
// and is answered with the message `word` + "1" + `key`, shown as the key's text; a refused amount is said
// with the common amount messages ("APPLICATION_UI_AMOUNTNOTANUMBER", "APPLICATION_UI_AMOUNTLENGTH").
AmountField answeredWithText(AmountField field, std::function<std::string(std::string_view digits)> requestOf,
                             std::string_view word, std::string_view key);

// Puts every text of kAmountEntryCases into the field through its own input, typed and pasted, each on a
// fresh screen, and sends: a refused amount must bring its message and send nothing; a number must go as
// its digits (typed, the digits the number pad's keys leave).
void driveAmountField(Driver& driver, ScriptedTransport& network, const AmountField& field);

} // namespace testing_support
