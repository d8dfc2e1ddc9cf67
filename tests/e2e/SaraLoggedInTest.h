#pragma once

// The fixture of the end-to-end tests of a returning customer: the local bank runs, the application is
// launched as Sara left it and she is logged in with her passcode, on the main menu with all her accounts
// stored. Each test goes on from there with its own steps.

#include "core/BKLocalization.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraOnThisDevice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

class SaraLoggedInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bank.isRunning()) << bank.failure();
        ASSERT_NO_FATAL_FAILURE(beforeLaunch());
        ASSERT_NO_FATAL_FAILURE(sara::launch(driver));
        ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank));
    }

    // What the device holds before the application starts (her address book, say); nothing by default.
    virtual void beforeLaunch() {}

    // The text of `key` in the language she uses (English).
    static std::string text(std::string_view key) { return BKLocalizedString(key); }

    // Taps the tile titled by `titleKey` in a tile menu and waits out the grid's delay and the push.
    void openTile(std::string_view titleKey) {
        driver.tapText(text(titleKey));
        driver.advance(1.0 + platform::kPushTransitionDuration);
    }

    // Taps `field` and types `keys` one at a time straight into it, as a field that regroups its digits
    // needs: it answers each key as refused and shows the digit itself, which the driver's own typing
    // would take for a lost key. The keyboard stays up.
    void typeKeyByKey(const std::shared_ptr<platform::TextField>& field, const std::string& keys) {
        ASSERT_TRUE(field);
        driver.tap(field);
        for (char key : keys)
            field->insertText(std::string(1, key));
        driver.runUntilIdle();
    }

    // The first tap into a field of `form` that offers saved entries opens their list: `value` is typed
    // into its search bar and handed back with its OK.
    template <class Form>
    void typeThroughSavedEntries(Form& form, typename Form::FieldTag tag, const std::string& value) {
        driver.tap(form.fieldWithTag(tag));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(form.presentedViewController()) << "the saved entries are offered";
        for (char key : value)
            driver.type(std::string(1, key));
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_FALSE(form.presentedViewController());
    }

    // The balance the bank holds for account `number` now; -1 when it holds no such account.
    std::int64_t balanceOf(const std::string& number) {
        const auto data = bank.bank().data();
        const auto* account = data.findAccount(number);
        return account ? account->balance : -1;
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};
