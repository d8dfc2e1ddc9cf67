// The erase and deactivation forms: their rules in order, the limits while typing, the request fields
// in the bank's order, and what each does with the bank's answer. The deactivation form asks for an
// account or, on a device without any, for a card.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountManagementViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "settings_info/BKDeactiveFinancialServicesViewController.h"
#include "settings_info/BKEraseAllServerDataViewController.h"
#include "testing/FailureLines.h"
#include "testing/TextEntry.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace erase_and_deactivate_forms_test {
namespace {

using testing_support::ScriptedReply;
using Erase = BKEraseAllServerDataViewController;
using Deactivate = BKDeactiveFinancialServicesViewController;

std::string text(const std::string& key) {
    return BKLocalizedString(key);
}

std::string joined(const std::vector<std::string_view>& keys) {
    return testing_support::failureLines(keys);
}

// A screen under a root screen, so that a pop has somewhere to go.
class EraseAndDeactivateFormsTest : public ScreenTest {
protected:
    EraseAndDeactivateFormsTest() {
        platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
            return platform::ViewController::make<BKAccountManagementViewController>();
        });
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    platform::ManagedObjectContext& context() { return *app->managedObjectContext(); }

    void storeAccount(const std::string& number, const std::string& code) {
        auto row = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName("01");
        platform::Error error;
        ASSERT_TRUE(context().save(&error)) << error.description;
    }

    std::size_t storedAccounts() {
        platform::Error error;
        return context().countForFetchRequest({Account::kEntityName, std::nullopt, {}, 0}, &error);
    }

    template <typename Form> std::shared_ptr<Form> show() {
        auto form = std::dynamic_pointer_cast<Form>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(std::string(Form::kIdentifier)));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        driver.showScreen(form);
        form->tableView()->layoutIfNeeded();
        return form;
    }

    // Types `typed` key by key; false when a key was refused (a grouped field refuses every key and
    // rewrites itself).
    bool type(BKFormTableViewController& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(tag);
        EXPECT_TRUE(field) << "field " << tag;
        if (!field)
            return false;
        driver.tap(field);
        bool taken = true;
        for (char key : typed)
            taken = field->insertText(std::string(1, key)) && taken;
        return taken;
    }

    // Types into the card field key by key (the saved cards' list its focus opens is closed at once); the
    // field shows the grouping the form sets.
    void typeCard(Deactivate& form, const std::string& card) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(Deactivate::kCardNumberTag);
        ASSERT_TRUE(field);
        testing_support::appendKeys(*field, card);
    }

    void tapRow(BKFormTableViewController& form, platform::IndexPath path) {
        driver.tapRow(form.tableView(), path);
        driver.advance(platform::kPushTransitionDuration);
        driver.runUntilIdle();
    }

    // The alert on screen, closed: "title / message", or "<no alert>".
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->title + " / " + alert->message;
    }

    // Chooses the single stored account, types its password and sends: what the alert says.
    template <typename Form> std::string sendWithTheOnlyAccount(platform::IndexPath accountRow) {
        auto form = show<Form>();
        EXPECT_TRUE(form);
        if (!form)
            return "<no form>";
        tapRow(*form, accountRow);
        EXPECT_TRUE(form->selectedAccount());
        type(*form, Form::kPasswordTag, "7391");
        tapRow(*form, {Form::kSendSection, 0});
        return takeAlert();
    }

    static std::string attention1(const std::string& message) {
        return text("APPLICATION_UI_ATTENTION1") + " / " + message;
    }
    static std::string attention(const std::string& message) {
        return text("APPLICATION_UI_ATTENTION") + " / " + message;
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// --- Erasing -----------------------------------------------------------------------------------------

// No account: the row says so and the check asks for one. The password hides what is typed, takes four
// characters and no fifth; three are too few.
TEST_F(EraseAndDeactivateFormsTest, TheEraseFormsRulesAndItsHiddenPassword) {
    auto form = show<Erase>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), text("BKEraseAllServerDataViewController_Title"));
    tapRow(*form, {Erase::kAccountSection, 0});
    EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_NOACCOUNT")));
    tapRow(*form, {Erase::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention1(joined({"APPLICATION_UI_PLEASESELECTACCOUNT",
                                              "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"})));

    auto password = form->fieldWithTag(Erase::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_FALSE(type(*form, Erase::kPasswordTag, "73915"));
    EXPECT_EQ(form->accountpassword(), "7391");
    password->deleteBackward();
    tapRow(*form, {Erase::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention1(joined({"APPLICATION_UI_PLEASESELECTACCOUNT",
                                              "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"})));
    EXPECT_EQ(network->transferCount(), 0u);
}

// A single account still needs a tap on its row. The password goes before the account's code; the
// confirmation removes the device's accounts, is shown, and the screen goes back.
TEST_F(EraseAndDeactivateFormsTest, TheEraseSendsThePasswordFirstAndGoesBack) {
    storeAccount("0100123456000", "j1");
    auto root = show<Erase>();
    ASSERT_TRUE(root);
    auto form = std::dynamic_pointer_cast<Erase>(
        platform::Storyboard::named("Storyboard_en")
            ->instantiateViewControllerWithIdentifier(std::string(Erase::kIdentifier)));
    ASSERT_TRUE(form);
    root->navigationController()->pushViewController(form, false);
    driver.runUntilIdle();
    form->tableView()->layoutIfNeeded();

    type(*form, Erase::kPasswordTag, "7391");
    tapRow(*form, {Erase::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_PLEASESELECTACCOUNT")));
    EXPECT_EQ(network->transferCount(), 0u);

    tapRow(*form, {Erase::kAccountSection, 0});
    ASSERT_TRUE(form->selectedAccount());
    network->expect(request("rmd 7391 j1"), ScriptedReply::ok("rmd0|p\x01\x17|"));
    tapRow(*form, {Erase::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention(platform::formatTemplate(text("rmd.a"), {"123"})));
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack().size(), 1u) << "back to the screen below";
    EXPECT_EQ(storedAccounts(), 0u);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// A refusal is shown the same way and the screen goes back, every account kept.
TEST_F(EraseAndDeactivateFormsTest, ARefusedEraseKeepsTheAccounts) {
    storeAccount("0100123456000", "j1");
    storeAccount("0200123456000", "k2");
    auto form = show<Erase>();
    ASSERT_TRUE(form);
    tapRow(*form, {Erase::kAccountSection, 0});
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "two accounts: the picker";
    EXPECT_EQ(picker->AccountManagementType(), 0);
    form->accountManagementViewControllerDidSelectedAccount(
        *picker, std::dynamic_pointer_cast<Account>(form->loadAccountCounts().back()));
    form->navigationController()->popViewControllerAnimated(false);
    driver.runUntilIdle();
    ASSERT_TRUE(form->selectedAccount());
    const std::string code = form->selectedAccount()->accountcode();
    type(*form, Erase::kPasswordTag, "1111");
    network->expect(request("rmd 1111 " + code), ScriptedReply::ok("rmd1acc.wrongpassword"));
    tapRow(*form, {Erase::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention(text("acc.wrongpassword")));
    EXPECT_EQ(storedAccounts(), 2u);
}

// The account's code goes through the same screening as what was typed, on both forms: a code with a
// character the bank cannot take stops the send.
TEST_F(EraseAndDeactivateFormsTest, AnAccountCodeTheScreeningRefusesSendsNothing) {
    storeAccount("0100123456000", "j&1");
    EXPECT_EQ(sendWithTheOnlyAccount<Erase>({Erase::kAccountSection, 0}),
              attention1(BKScreeningRefusal("&")));
    EXPECT_EQ(sendWithTheOnlyAccount<Deactivate>({0, 0}), attention1(BKScreeningRefusal("&")));
    EXPECT_EQ(network->transferCount(), 0u);
}

// --- Deactivating ------------------------------------------------------------------------------------

// No stored account: the card and its second password. Once an account is stored, the next drawing
// of the table asks for the account and its password instead.
TEST_F(EraseAndDeactivateFormsTest, TheDeactivationModeFollowsTheAccountCount) {
    auto form = show<Deactivate>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), text("BKDeactiveFinancialServicesViewController_Title"));
    EXPECT_TRUE(form->isCardMode());
    auto card = form->fieldWithTag(Deactivate::kCardNumberTag);
    auto pin = form->fieldWithTag(Deactivate::kPasswordTag);
    ASSERT_TRUE(card && pin);
    EXPECT_FALSE(card->isSecureTextEntry());
    EXPECT_TRUE(pin->isSecureTextEntry());
    EXPECT_EQ(pin->placeholder(), text("APPLICATION_UI_SECONDCARDPASSWORD"));
    tapRow(*form, {0, 0});
    EXPECT_FALSE(driver.visibleAlert()) << "no account to choose";

    storeAccount("0100123456000", "j1");
    form->tableView()->reloadData();
    form->tableView()->layoutIfNeeded();
    EXPECT_EQ(form->accountCounts(), 1);
    EXPECT_FALSE(form->fieldWithTag(Deactivate::kCardNumberTag));
    auto password = form->fieldWithTag(Deactivate::kPasswordTag);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->placeholder(), text("APPLICATION_UI_ACCOUNTPASSWORD"));
    EXPECT_TRUE(password->isSecureTextEntry());
    auto accountRow = form->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(accountRow);
    EXPECT_EQ(accountRow->textLabel()->text(), text("APPLICATION_UI_SELECTACCOUNT"));
}

// The card's rules, then the second password's, in one alert.
TEST_F(EraseAndDeactivateFormsTest, TheCardModesTexts) {
    const std::string otherIssuer =
        platform::formatTemplate(text("APPLICATION_UI_BELONGCARDNUMBER"), {text("604555")});
    struct Case {
        std::string card;
        std::string pin;
        std::string alert;
    };
    const std::vector<Case> cases = {
        {"", "",
         joined({"APPLICATION_UI_PLEASEENTERCARDNUMBER", "APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD"})},
        {"6037991234567890", "12345", otherIssuer},
        {"604555123456789", "12345", text("APPLICATION_UI_WRONGCARDNUMBER")},
        {"60455512345678901", "12345", text("APPLICATION_UI_WRONGCARDNUMBER")},
        {"6045551234567890", "1234", text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card + " " + c.pin);
        auto form = show<Deactivate>();
        ASSERT_TRUE(form);
        if (!c.card.empty())
            typeCard(*form, c.card);
        if (!c.pin.empty())
            type(*form, Deactivate::kPasswordTag, c.pin);
        tapRow(*form, {Deactivate::kSendSection, 0});
        EXPECT_EQ(takeAlert(), attention1(c.alert));
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// A card is shown in fours and goes as bare digits; the second password takes twelve characters and no
// thirteenth. Four fields go, the account's pair empty; the bank's text is shown and the form stays.
TEST_F(EraseAndDeactivateFormsTest, TheCardGoesWithoutSeparatorsInTheBanksOrder) {
    auto form = show<Deactivate>();
    ASSERT_TRUE(form);
    typeCard(*form, "6045551234567890");
    EXPECT_EQ(form->fieldWithTag(Deactivate::kCardNumberTag)->text(), "6045-5512-3456-7890");
    EXPECT_EQ(form->cardnumber(), "6045551234567890");
    EXPECT_FALSE(type(*form, Deactivate::kPasswordTag, "1234567890123"));
    EXPECT_EQ(form->cardpassword(), "123456789012");
    network->expect(request("dfs 123456789012 6045551234567890  "), ScriptedReply::ok("dfs0dfs.done"));
    tapRow(*form, {Deactivate::kSendSection, 0});
    EXPECT_NE(takeAlert().find(text("APPLICATION_UI_ATTENTION") + " / "), std::string::npos);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    EXPECT_EQ(driver.navigationStack().size(), 1u) << "the form stays";
}

// A single account still needs a tap; the account's password is asked once, takes four characters,
// and goes after the two empty card fields.
TEST_F(EraseAndDeactivateFormsTest, TheAccountModeSendsTheCardsPairEmpty) {
    storeAccount("0100123456000", "j1");
    auto form = show<Deactivate>();
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->isCardMode());
    tapRow(*form, {Deactivate::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention1(joined({"APPLICATION_UI_PLEASESELECTACCOUNT",
                                              "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"})));
    tapRow(*form, {0, 0});
    ASSERT_TRUE(form->selectedAccount());
    tapRow(*form, {Deactivate::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention1(text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD")));
    EXPECT_FALSE(type(*form, Deactivate::kPasswordTag, "73915"));
    network->expect(request("dfs   7391 j1"), ScriptedReply::ok("dfs1acc.wrongpassword"));
    tapRow(*form, {Deactivate::kSendSection, 0});
    EXPECT_EQ(takeAlert(), attention(text("acc.wrongpassword")));
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// The saved cards open once as the card field begins editing; the chosen card fills the field and the
// next tap does not open the list again.
TEST_F(EraseAndDeactivateFormsTest, ASavedCardFillsTheFieldOnce) {
    auto form = show<Deactivate>();
    ASSERT_TRUE(form);
    auto card = form->fieldWithTag(Deactivate::kCardNumberTag);
    ASSERT_TRUE(card);
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    ASSERT_TRUE(navigation);
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeCard);
    EXPECT_TRUE(form->searchIsShown());
    driver.type("6045551234567890");
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(form->cardnumber(), "6045551234567890");
    EXPECT_TRUE(form->leavingSearchTable());
    driver.tap(card);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController());
}

} // namespace
} // namespace erase_and_deactivate_forms_test
