// The account-and-password form shared by the balance, total-balance, customer-number and statement
// screens: choosing the account, typing its password, the checks and the screening before anything is
// sent. Driven through the balance screen, with the layout compared across all four.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountBalanceService.h"
#include "accounts/BKAccountBalanceViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

namespace account_password_form_test {
namespace {

// The account picker under its storyboard identifier, whatever the start-up registered there.
void registerAccountPicker() {
    // Replaces whatever every language's storyboard holds under this identifier with a fresh
    // BKAccountManagementViewController. This is the screen pushed when several accounts are
    // stored.
    platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
        return platform::ViewController::make<BKAccountManagementViewController>();
    });
}

// A registered English customer, the forms registered in the storyboards, and a store to put
// accounts in. The scripted network expects nothing unless a test says so.
class AccountPasswordFormTest : public ScreenTest {
protected:
    // The balance screens and the picker are registered before any show. The shared utility is
    // pointed at the app's store, so the form reads the accounts that storeAccount writes.
    AccountPasswordFormTest() {
        BKRegisterBalanceScreens();
        registerAccountPicker();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Inserts one Account row and saves it at once, so the form's next tap on the account row
    // finds it. isDefault marks the account the picker lists first.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name,
                      bool isDefault = false) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        row->setDefaultaccount(isDefault);
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // Instantiates from the English storyboard and shows the screen only if it is an
    // account-password form. Otherwise the expectation names the class that was made, and null is
    // returned for the caller's ASSERT_TRUE to catch.
    std::shared_ptr<BKAccountPasswordFormViewController>
    show(const std::string& identifier = "balanceViewController") {
        auto made =
            platform::Storyboard::named("Storyboard_en")->instantiateViewControllerWithIdentifier(identifier);
        auto form = std::dynamic_pointer_cast<BKAccountPasswordFormViewController>(made);
        EXPECT_TRUE(form) << identifier << " made " << (made ? made->className() : "nothing");
        if (form)
            driver.showScreen(form);
        return form;
    }

    std::shared_ptr<platform::TableViewCell> row(BKAccountPasswordFormViewController& form, int section) {
        auto table = form.tableView();
        // Lays the table out first, so row 0 of the section has a cell to return.
        table->layoutIfNeeded();
        return table->cellForRowAtIndexPath({section, 0});
    }

    std::string accountRowText(BKAccountPasswordFormViewController& form) {
        auto cell = row(form, BKAccountPasswordFormViewController::kAccountSection);
        // A missing cell becomes "<no row>" in the comparison instead of a null dereference.
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    std::shared_ptr<platform::TextField> passwordField(BKAccountPasswordFormViewController& form) {
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            row(form, BKAccountPasswordFormViewController::kPasswordSection));
        // The password row is expected to be a BKTextFieldCell, whose textValue is the field
        // itself. Any other cell gives null.
        return cell ? cell->textValue() : nullptr;
    }

    void tapAccountRow(BKAccountPasswordFormViewController& form) {
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kAccountSection, 0});
    }

    // Digits typed one key at a time on the number pad.
    void typePassword(BKAccountPasswordFormViewController& form, std::string_view password) {
        // Tapping the row gives the field the keyboard. Each character is then typed as its own
        // key, so the form's length check runs once per character.
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kPasswordSection, 0});
        for (char key : password)
            driver.type(std::string(1, key));
    }

    // Text the number pad cannot type, pasted into the field: the form hears it whole and keeps it when
    // it is short enough.
    void enterPasswordText(BKAccountPasswordFormViewController& form, const std::string& password) {
        // Unlike typePassword, the whole string arrives as one paste. This lets blanks, "&" or
        // non-Latin letters reach the form.
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kPasswordSection, 0});
        auto field = passwordField(form);
        ASSERT_TRUE(field);
        if (!password.empty()) // an empty paste is no change
            driver.paste(password);
    }

    void tapSend(BKAccountPasswordFormViewController& form) {
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kSendSection, 0});
    }

    // Checks the shape shared by every refusal: the attention title, the given message and a
    // single OK button. It then taps button 0 so the next step starts with no alert up.
    void expectAttentionAlert(const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }

    // Builds the expected account row text, for example the kind name of "01" followed by "
    // (0100123456000)".
    static std::string named(const std::string& name, const std::string& number) {
        return BKAccountKindName(name) + " (" + number + ")";
    }

    // Each fixture builds a fresh app delegate, so its store holds only the accounts the test
    // adds.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(AccountPasswordFormTest, WithoutAccountsAnAlertSaysSoAndASingleAccountIsChosenAtOnce) {
    auto form = show();
    ASSERT_TRUE(form);
    EXPECT_EQ(accountRowText(*form), BKLocalizedString("APPLICATION_UI_SELECTACCOUNT"));
    tapAccountRow(*form);
    // With no stored accounts, the tap raises an alert instead of opening the picker, and nothing
    // is selected.
    expectAttentionAlert(BKLocalizedString("APPLICATION_UI_NOACCOUNT"));
    EXPECT_FALSE(form->selectedAccount());

    storeAccount("0100123456000", "j1", "01");
    tapAccountRow(*form);
    // With exactly one account, the tap selects it directly. After a push's duration the stack
    // still holds only the balance screen, so no picker was pushed.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountBalanceViewController"});
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountnumber(), "0100123456000");
    EXPECT_EQ(accountRowText(*form), named("01", "0100123456000"));
}

TEST_F(AccountPasswordFormTest, SeveralAccountsOpenThePickerWhoseChoiceTheFormShows) {
    storeAccount("0100123456000", "j1", "01");
    // "p3" is the default account, so the picker lists it first and "j1" second.
    storeAccount("0300123459941", "p3", "03", true);
    auto form = show();
    ASSERT_TRUE(form);
    tapAccountRow(*form);
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the account picker is on top";
    EXPECT_EQ(picker->AccountManagementType(), 0);
    EXPECT_FALSE(form->selectedAccount()) << "nothing is chosen before the picker answers";

    // The default account is listed first; the second row is the rial account.
    driver.tapRow(picker->tableView(), {0, 1});
    // After the choice the picker is gone and the form is alone on the stack, showing the chosen
    // "j1" account.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountBalanceViewController"});
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountcode(), "j1");
    EXPECT_EQ(accountRowText(*form), named("01", "0100123456000"));
}

TEST_F(AccountPasswordFormTest, ThePasswordIsHiddenAndNeverLongerThanFourCharacters) {
    auto form = show();
    ASSERT_TRUE(form);
    typePassword(*form, "7391");
    auto field = passwordField(*form);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isSecureTextEntry());
    // The field is hidden and uses the number pad, so typing alone cannot enter letters.
    EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    // insertText returns false when the result would pass four characters, and the text stays
    // "7391".
    EXPECT_FALSE(field->insertText("5")) << "a fifth character";
    EXPECT_EQ(form->accountpassword(), "7391");
    EXPECT_EQ(field->text(), "7391");

    driver.deleteBackward();
    EXPECT_EQ(form->accountpassword(), "739");
    // At "739" a two-character insert would make five. It is refused whole rather than cut down to
    // four.
    EXPECT_FALSE(field->insertText("12")) << "a paste that makes five";
    EXPECT_EQ(form->accountpassword(), "739");
    // Editing plays a tap sound when it begins; the last sound played must be "tap.mp3".
    ASSERT_FALSE(env.sounds().played().empty()) << "the tap sound when editing begins";
    EXPECT_EQ(env.sounds().played().back().filename(), "tap.mp3");
}

TEST_F(AccountPasswordFormTest, ChecksJoinEveryFailureInOneAlertAndSendNothing) {
    storeAccount("0100123456000", "j1", "01");
    const std::string chooseAccount = BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterPassword = BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string fourLong = BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    struct Case {
        bool chooseAccount;
        std::string password;
        std::string message;
    };
    // Failure messages are joined by "\n" in check order, account first, then password. For
    // example, no account with "739" gives the select-account line then the four-long line, while
    // "7391" without an account gives only the account line.
    const std::vector<Case> cases = {
        {false, "", chooseAccount + "\n" + enterPassword},
        {false, "739", chooseAccount + "\n" + fourLong},
        {false, "7391", chooseAccount},
        {true, "", enterPassword},
        {true, "7", fourLong},
        // The length check comes before the screening: a short password with a blank is too short.
        {true, "7 9", fourLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + (c.chooseAccount ? " with account" : " without account"));
        // A new form per case, so no earlier choice or text carries over.
        auto form = show();
        ASSERT_TRUE(form);
        if (c.chooseAccount)
            tapAccountRow(*form);
        enterPasswordText(*form, c.password);
        tapSend(*form);
        expectAttentionAlert(c.message);
        EXPECT_FALSE(platform::Keyboard::shared().activeInput()) << "the send row closes the keyboard";
    }
    // None of the six refused sends reached the network.
    EXPECT_EQ(network->transferCount(), 0u);
}

// Two failures are two sentences, each on a line of its own set to the side the language reads from.
TEST_F(AccountPasswordFormTest, TwoFailuresShowAsTwoSentencesOneALineInBothLanguages) {
    storeAccount("0100123456000", "j1", "01");
    const struct {
        int language;
        platform::TextAlignment alignment;
    } languages[] = {{1, platform::TextAlignment::Left}, {0, platform::TextAlignment::Right}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language == 1 ? "English" : "Persian");
        BKUtility::sharedUtility().setLanguage(language.language);
        auto form = show();
        ASSERT_TRUE(form);
        // Sending with no account and no password yields the two-failure message.
        tapSend(*form);
        const auto alert = std::dynamic_pointer_cast<platform::AlertView>(
            driver.findView([](const platform::View& view) { return view.className() == "AlertView"; }));
        ASSERT_TRUE(alert);
        const auto lines = platform::componentsSeparatedByString(alert->message(), "\n");
        EXPECT_EQ(lines,
                  (std::vector<std::string>{BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"),
                                            BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD")}));
        for (const auto& line : lines)
            EXPECT_TRUE(line.ends_with('.')) << line;
        EXPECT_EQ(alert->messageLabel()->textAlignment(), language.alignment);
        driver.tapAlertButton(0);
    }
}

// Once the checks pass, the account code and the password are screened; a refused value is never sent,
// although the command was made.
TEST_F(AccountPasswordFormTest, ScreeningRefusesValuesTheRequestLineCannotCarry) {
    storeAccount("0100123456000", "j1", "01");
    // A Persian digit is a digit (the field reads it as "3"); a Persian letter is refused.
    const std::vector<std::string> refused = {"7 91", "73&1", "7س91"};
    // Each value passes the four-character length check, so only the screening refuses it. The
    // alert text is BKScreeningRefusal of the refused value.
    for (const auto& password : refused) {
        SCOPED_TRACE(password);
        auto form = std::dynamic_pointer_cast<BKAccountBalanceViewController>(show());
        ASSERT_TRUE(form);
        tapAccountRow(*form);
        enterPasswordText(*form, password);
        tapSend(*form);
        expectAttentionAlert(BKScreeningRefusal(password));
        // The balance service exists after the refusal, so the command was made even though
        // nothing was sent.
        EXPECT_TRUE(form->accountBalanceService());
    }
    // A clean password with a stored account code that the request line could not carry.
    auto form = show();
    ASSERT_TRUE(form);
    tapAccountRow(*form);
    ASSERT_TRUE(form->selectedAccount());
    // The code is changed on the already selected account. The password "7391" then passes
    // screening, and the refusal names "j&".
    form->selectedAccount()->setAccountcode("j&");
    typePassword(*form, "7391");
    tapSend(*form);
    expectAttentionAlert(BKScreeningRefusal("j&"));
    // Neither the refused passwords nor the refused account code produced a transfer.
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(AccountPasswordFormTest, EveryFormSharesTheLayoutAndDiffersOnlyInThePasswordPrototype) {
    // Pairs each storyboard identifier with the password cell's reuse identifier. Only the
    // total-balance form uses "passwordCell".
    const std::pair<const char*, const char*> forms[] = {
        {"balanceViewController", "balanceCell"},
        {"totalAccountsBalanceViewController", "passwordCell"},
        {"getCustomerIDViewController", "balanceCell"},
        {"billsViewController", "balanceCell"},
    };
    for (const auto& [identifier, passwordPrototype] : forms) {
        SCOPED_TRACE(identifier);
        auto form = show(identifier);
        ASSERT_TRUE(form);
        auto table = form->tableView();
        // The rows are account, password and send, in three sections of one row each.
        ASSERT_EQ(table->numberOfSections(), 3);
        for (int section = 0; section < 3; ++section)
            EXPECT_EQ(table->numberOfRowsInSection(section), 1);
        // Section 0 has a 50-high header holding the select-account caption, and section 1 has
        // none.
        EXPECT_EQ(table->rectForHeaderInSection(0).height(), 50);
        EXPECT_EQ(table->rectForHeaderInSection(1).height(), 0);
        auto header = table->headerViewForSection(0);
        ASSERT_TRUE(header);
        ASSERT_FALSE(header->subviews().empty());
        auto caption = std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));

        auto account = row(*form, 0);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->textLabel()->text(), BKLocalizedString("APPLICATION_UI_SELECTACCOUNT"));
        EXPECT_EQ(account->accessoryType(), platform::TableViewCellAccessoryType::DisclosureIndicator);
        auto password = std::dynamic_pointer_cast<BKTextFieldCell>(row(*form, 1));
        ASSERT_TRUE(password);
        EXPECT_EQ(password->reuseIdentifier(), passwordPrototype);
        EXPECT_EQ(password->customTextLabel()->text(), BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORD"));
        EXPECT_EQ(password->textValue()->placeholder(), BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORD"));
        auto send = row(*form, 2);
        ASSERT_TRUE(send);
        EXPECT_EQ(send->textLabel()->text(), BKLocalizedString("APPLICATION_UI_SENDDATA"));
        EXPECT_EQ(send->accessoryType(), platform::TableViewCellAccessoryType::None);
        // Each form's title is localized from its class name followed by "_Title".
        EXPECT_EQ(form->title(), BKLocalizedString(form->className() + "_Title"));
    }
}

// Opening the drop-down menu closes the keyboard, as a tap on the table does.
TEST_F(AccountPasswordFormTest, TheMenuAndATapOnTheTableCloseTheKeyboard) {
    auto form = show();
    ASSERT_TRUE(form);
    typePassword(*form, "73");
    ASSERT_TRUE(platform::Keyboard::shared().activeInput());
    // An unanimated menu call leaves the keyboard open; only the animated call closes it.
    form->menuAnimated(false);
    EXPECT_TRUE(platform::Keyboard::shared().activeInput());
    form->menuAnimated(true);
    EXPECT_FALSE(platform::Keyboard::shared().activeInput());

    typePassword(*form, "9");
    ASSERT_TRUE(platform::Keyboard::shared().activeInput());
    // A tap at (160, 500) falls below the rows and closes the keyboard. The "9" typed after "73"
    // remains, giving "739".
    driver.tapAt(160, 500); // below the rows
    EXPECT_FALSE(platform::Keyboard::shared().activeInput());
    EXPECT_EQ(form->accountpassword(), "739");
}

} // namespace
} // namespace account_password_form_test
