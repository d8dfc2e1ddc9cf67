/*
 * Test helpers for amount fields. tableAmountField builds the open and send actions for a table
 * screen, answeredWithText adds the request and the expected texts, and driveAmountField runs each
 * entry case through a field, typed and pasted. open and send share one heap slot holding the
 * screen that open made last, so send acts on that screen. Both capture the Driver by reference,
 * so the field must not outlive it. For each case the drive works out the expected refusal,
 * scripts a request only when none is expected, sends, then checks the alert and the transfers.
 */
#include "testing/AmountFieldDrive.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/AmountEntryCases.h"
#include "testing/Driver.h"
#include "testing/PlainNumberPad.h"
#include "testing/ScriptedTransport.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "ui/BKTableViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace testing_support {

namespace {

bool hasAKeyOf(platform::KeyboardType keyboard, std::string_view text) {
    // False when keysOf gives no keys.
    const auto keys = keysOf(text);
    return std::any_of(keys.begin(), keys.end(), [keyboard](const std::string& key) {
        return platform::keyboardTypeAccepts(keyboard, key);
    });
}

std::shared_ptr<platform::TextField> fieldAt(BKTableViewController& screen, platform::IndexPath path) {
    // The row is scrolled in first so that its cell, and the field inside it, exists.
    platform::bringRowIntoView(*screen.tableView(), path);
    return textFieldAt(*screen.tableView(), path);
}

} // namespace

AmountField tableAmountField(Driver& driver, std::string name,
                             std::function<std::shared_ptr<BKTableViewController>()> make,
                             std::optional<platform::IndexPath> accountRow, std::vector<RowValue> values,
                             platform::IndexPath amount, platform::IndexPath sendRow,
                             std::function<void(BKTableViewController&)> prepare) {
    // A heap slot rather than a local, so the copy captured by open and the one captured by send
    // stay the same screen.
    auto shown = std::make_shared<std::shared_ptr<BKTableViewController>>();
    AmountField field;
    field.name = std::move(name);
    field.open = [&driver, shown, make, accountRow, values, amount, prepare] {
        *shown = make();
        // A null screen gives a null field, which driveAmountField reports as a failure.
        if (!*shown)
            return std::shared_ptr<platform::TextField>();
        auto& screen = **shown;
        driver.showScreen(*shown);
        screen.tableView()->layoutIfNeeded();
        if (accountRow)
            driver.tapRow(screen.tableView(), *accountRow);
        for (const auto& value : values) {
            // Rows without a text field are passed over silently.
            if (auto target = fieldAt(screen, value.path))
                enterText(*target, value.value, TextEntry::Pasted);
        }
        if (prepare)
            prepare(screen);
        return fieldAt(screen, amount);
    };
    field.send = [&driver, shown, sendRow] {
        // Before any open, send does nothing.
        if (*shown)
            driver.tapRow((*shown)->tableView(), sendRow);
    };
    return field;
}

AmountField answeredWithText(AmountField field, std::function<std::string(std::string_view digits)> requestOf,
                             std::string_view word, std::string_view key) {
    field.request = std::move(requestOf);
    // Example: word "OK" and key "DONE" give the reply "OK1DONE".
    field.reply = std::string(word) + "1" + std::string(key);
    field.replyShown = BKLocalizedString(key);
    field.notANumber = BKLocalizedString("APPLICATION_UI_AMOUNTNOTANUMBER");
    field.tooLong = BKLocalizedString("APPLICATION_UI_AMOUNTLENGTH");
    return field;
}

void driveAmountField(Driver& driver, ScriptedTransport& network, const AmountField& field) {
    for (const auto& c : kAmountEntryCases) {
        for (const auto entry : {TextEntry::Typed, TextEntry::Pasted}) {
            SCOPED_TRACE(field.name + ", " + std::string(c.text) +
                         (entry == TextEntry::Typed ? " typed" : " pasted"));
            std::optional<PlainNumberPad> keysOfEveryScript;
            // The pad exists only for a typed iteration and is gone before the pasted one starts.
            if (entry == TextEntry::Typed)
                keysOfEveryScript.emplace();
            const auto amount = field.open();
            if (!amount) {
                ADD_FAILURE() << "no amount field";
                continue;
            }
            // A field that keeps the ASCII-capable pad on every system has no key of a Persian text.
            if (entry == TextEntry::Typed && !hasAKeyOf(amount->keyboardType(), c.text))
                continue;
            enterText(*amount, c.text, entry);
            const auto digits = c.digits(entry);
            // What is no number is shown as it was pasted (its digits read as ASCII), never regrouped.
            if (!digits) {
                EXPECT_EQ(amount->text(), platform::withAsciiDigits(c.text));
            }
            // No number outranks too long. Example: "-5000" pasted has no digits, so notANumber
            // applies; typed, it leaves "5000" and nothing is refused; "1234567890123456" is
            // refused as too long either way, unless field.tooLong is empty.
            const std::optional<std::string> refusal = !digits     ? std::optional(field.notANumber)
                                                       : c.tooLong ? field.tooLong
                                                                   : std::nullopt;
            // Counted before the send, so the refusal check sees only this case's transfers.
            const std::size_t sent = network.transferCount();
            // The expectation is scripted before the send so the request finds it.
            if (!refusal && field.request)
                network.expect(field.request(*digits), ScriptedReply::ok(field.reply));
            field.send();
            driver.runUntilIdle();
            const auto alert = driver.visibleAlert();
            if (refusal) {
                EXPECT_TRUE(alert && alert->message == *refusal)
                    << "expected the alert \"" << *refusal << "\", got " << (alert ? alert->message : "none");
                EXPECT_EQ(network.transferCount(), sent) << "a refused amount sent a request";
            } else if (field.request) {
                EXPECT_EQ(network.unmetExpectationCount(), 0u) << "the request did not go";
                EXPECT_TRUE(alert && alert->message == field.replyShown)
                    << "expected the reply \"" << field.replyShown << "\", got "
                    << (alert ? alert->message : "none");
            } else {
                EXPECT_FALSE(alert) << alert->message;
                // With no request to check, checkTaken judges what the screen made of the digits.
                field.checkTaken(*digits);
            }
            // Dismissed so that no alert carries into the next case.
            if (alert)
                driver.tapAlertButton(0);
        }
    }
}

} // namespace testing_support
