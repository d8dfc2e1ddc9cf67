/*
 * Opens the transfer account form through the screen catalog and checks what it shows, types and
 * sends. The fixture's constructor registers the account form screens and hands the delegate's
 * store to the shared utility before any test body runs. show() builds the screen by class name,
 * shows it and runs the loop idle, and headerText() reads section 0's header. One test types into
 * the mobile field and taps the row below it; the other makes the form the delegate of a "rep"
 * command and checks the alert for each scripted reply.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKTransferAccountService.h"
#include "accounts/BKTransferAccountViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/view/Application.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/ScreenCover.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

namespace transfer_list_form_test {
namespace {

using Screen = BKTransferAccountViewController;
using testing_support::ScriptedReply;

using testing_support::isCovered;

// The form made by class name, as code opens it, for a registered English customer.
class TransferListFormTest : public ScreenTest {
protected:
    TransferListFormTest() {
        // Registers the account form screens before show() asks the catalog for one by its class
        // name.
        BKRegisterAccountFormScreens();
        // The app member is initialized before this body runs, so its store already exists here.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    std::shared_ptr<Screen> show() {
        auto made = BKScreenCatalog::make("BKTransferAccountViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        // When the cast fails, the message names the class that was made, or "nothing" if none
        // was; show then returns null and each caller asserts on it.
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen) {
            driver.showScreen(screen);
            // Running until idle lets the screen finish appearing before a test reads its views.
            driver.runUntilIdle();
        }
        return screen;
    }

    static std::string headerText(Screen& screen) {
        auto header = screen.tableView()->headerViewForSection(0);
        // Without a header the loop runs over an empty vector. Only the first Label subview is
        // read.
        for (const auto& view : header ? header->subviews() : std::vector<std::shared_ptr<platform::View>>{})
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        // A marker that cannot match a localized title, so a missing header fails the comparison.
        return "<no header>";
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(TransferListFormTest, TheFieldKeepsWhatIsTypedAndTheRowBelowSendsNothing) {
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(headerText(*screen), BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    EXPECT_EQ(screen->mobilenumber(), "");
    auto field = screen->mobileField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholder(), BKLocalizedString("APPLICATION_UI_MOBILENUMBER"));
    EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    EXPECT_FALSE(field->isSecureTextEntry());

    // With nothing typed, then with a number: the row only closes the keyboard.
    driver.tapRow(screen->tableView(), {1, 0});
    EXPECT_FALSE(driver.visibleAlert());
    // Counting from the size before the tap isolates the single sound the tap adds.
    const std::size_t soundsBefore = env.sounds().played().size();
    driver.tap(field);
    EXPECT_EQ(env.sounds().played().size(), soundsBefore + 1) << "the tap sound as editing starts";
    for (char key : std::string("09121234567"))
        driver.type(std::string(1, key));
    // Eleven digits are typed and one is deleted, so the number read back is the first ten:
    // "0912123456".
    driver.deleteBackward();
    EXPECT_EQ(screen->mobilenumber(), "0912123456");
    driver.tapRow(screen->tableView(), {1, 0});
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(driver.visibleAlert());
    // Neither tap of the row started a transfer.
    EXPECT_EQ(network->transferCount(), 0u);
}

// Made the delegate of "rep", the form ends the loading overlay and shows the command's text: a
// server text as it came, the success text of an account list.
TEST_F(TransferListFormTest, ARepAnswerEndsTheOverlayAndIsShownInAnAlert) {
    // The account list part of the success reply, packed from these digits by digit pairs.
    const std::string list = *test_bank::packDigitPairs("0100123456000"
                                                        "1"
                                                        "0300123459941"
                                                        "3");
    // A "rep1" reply shows its key localized. A "rep0" success reply shows the localized
    // "rep.done" template filled with the key itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"rep1acc.wrongpassword", BKLocalizedString("acc.wrongpassword")},
        {"rep0rep.done|" + list + "|1|",
         platform::formatTemplate(BKLocalizedString("rep.done"), {std::string("rep.done")})},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        // Each case shows a fresh form; the previous case dismissed its alert before ending.
        auto screen = show();
        ASSERT_TRUE(screen);
        auto command = BKTransferAccountService::create();
        command->setAccountNumber("0100123456000");
        command->setAccountPassword("7391");
        command->setDelegate(screen);
        // A silent reply keeps the transfer open, so the overlay can be checked before the test
        // answers by hand.
        network->expect(request("rep 0100123456000 7391"), ScriptedReply::silence());
        ASSERT_EQ(command->sendData(), BKSendResult::Sent);
        driver.runUntilIdle();
        EXPECT_TRUE(isCovered());
        // Status, body and finish are delivered in that order, and the form reacts only once the
        // loop runs afterwards.
        network->lastTransfer()->respond(200);
        network->lastTransfer()->send(reply);
        network->lastTransfer()->finish();
        driver.runUntilIdle();

        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        // Dismisses the alert so the next case starts with none visible.
        driver.tapAlertButton(0);
    }
}

} // namespace
} // namespace transfer_list_form_test
