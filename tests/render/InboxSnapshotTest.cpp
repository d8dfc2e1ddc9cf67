// The inbox as the customer sees it, drawn with the real fonts in both languages: a reply read again
// in its panel, and the type menu open and after a choice.
#include "core/model/Message.h"
#include "platform/media/Image.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/TableView.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace inbox_snapshot_test {
namespace {

// The texts of the screen, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKMessageViewController_Title", {"Inbox", "صندوق پیام"}},
    {"APPLICATION_UI_DELETE", {"Delete", "حذف"}},
    {"APPLICATION_UI_MESSAGETYPE", {"Filter", "نوع پیام"}},
    {"APPLICATION_UI_OK", {"OK", "تأیید"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_ATTENTION_MSG", {"Message from %@", "پیام %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"MESSAGECOMMAND_CHK_TITLE", {"Cheque inquiry", "استعلام چک"}},
    {"MESSAGECOMMAND_BAL_TITLE", {"Balance", "موجودی"}},
    {"MESSAGECOMMAND_UNKNOWN_TITLE", {"Bank message", "پیام بانک"}},
    {"acc.wrongpassword", {"The account password is wrong.", "رمز حساب نادرست است."}},
    {"APPLICATION_UI_ALLTYPE", {"All", "همه"}},
    {"APPLICATION_UI_BALANCETYPE", {"Balances", "موجودی"}},
    {"APPLICATION_UI_BILLS", {"Bills", "قبض‌ها"}},
    {"APPLICATION_UI_TRANSFERMESSAGE", {"Transfers", "انتقال‌ها"}},
    {"APPLICATION_UI_BOUGHTSIMMESSAGE", {"Charges", "شارژها"}},
    {"APPLICATION_UI_OTHERTYPE", {"Others", "سایر"}},
};

// A phone in the picture's language with three stored replies.
class InboxSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    InboxSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        const struct {
            const char* className;
            const char* body;
            int minute;
        } rows[] = {
            {"BKAccountBalanceService", "bal1acc.wrongpassword", 5},
            {"BKChequeInquiryService", "chk1acc.wrongpassword", 9},
            {"BKRetiredService", "xyz0", 12},
        };
        for (const auto& stored : rows)
            storeReply(stored.className, stored.body, stored.minute);
    }
};

// The list with its toolbar, and the cheque inquiry's reply read again in the panel above it.
TEST_P(InboxSnapshotTest, ListWithReadingPanel) {
    auto inbox = screenFromStoryboard<BKMessageViewController>();
    ASSERT_TRUE(inbox);
    driver.showScreen(inbox);
    driver.advance(1);
    driver.tapRow(inbox->tableView(), {0, 1});
    driver.advance(1);
    expectScreenMatches("inbox_panel");
}

// The type menu open over the dimmed list, its titles on a ground of their own; and once a type is
// chosen, the list of that type with nothing of the menu left below it.
TEST_P(InboxSnapshotTest, TypeMenuOpenAndAfterAChoice) {
    auto inbox = screenFromStoryboard<BKMessageViewController>();
    ASSERT_TRUE(inbox);
    driver.showScreen(inbox);
    driver.advance(1);
    inbox->btnSearch_tap();
    driver.advance(1);
    expectScreenMatches("inbox_menu_open");

    // The stored replies are of no kind: "others" lists them all.
    std::shared_ptr<platform::View> others;
    for (const auto& view : inbox->filterview()->subviews())
        if (view->tag() == BKMessageViewController::kOthers)
            others = view;
    ASSERT_TRUE(others);
    driver.tap(others);
    driver.advance(1);
    ASSERT_EQ(inbox->selectedMessageType(), BKMessageViewController::kOthers);
    expectScreenMatches("inbox_menu_closed");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, InboxSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace inbox_snapshot_test
