// The inbox's reading panel with a reply of thirty lines at the largest text size: the reply's box clips
// its lines, so nothing of them is drawn on the panel, its title or its buttons, at the top and scrolled
// to the end, in both languages on a phone and on a tablet. The screen drawn with the reply's box shown
// and with it hidden differ inside the box only, and her scrolling reaches every line.
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/TableView.h"
#include "platform/view/TextView.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/ShownTexts.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace reading_panel_clip_test {
namespace {

// Thirty entries of a statement, a blank line between each two: longer than the reply's box on a tablet too.
std::string thirtyLines(const std::string& line) {
    std::string text;
    for (int n = 1; n <= 30; ++n)
        text += line + " " + std::to_string(n) + (n < 30 ? "\n\n" : "");
    return text;
}

// The reply's text is the one its stored key names: thirty lines, within the characters an error text
// shows.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKMessageViewController_Title", {"Inbox", "صندوق پیام"}},
    {"APPLICATION_UI_OK", {"OK", "تأیید"}},
    {"APPLICATION_UI_SHARE", {"Share", "اشتراک"}},
    {"APPLICATION_UI_ATTENTION_MSG", {"Message from %@", "پیام %@"}},
    {"604555", {"Rovanta Bank", "بانک روونتا"}},
    {"MESSAGECOMMAND_BAL_TITLE", {"Balance", "موجودی"}},
    {"acc.wrongpassword", {thirtyLines("1,250,000 Rials, line"), thirtyLines("۱٬۲۵۰٬۰۰۰ ریال، سطر")}},
};

struct PanelPicture {
    const char* reference;
    int language;
    bool tablet;
};

testing_support::TestEnvironment::Options deviceOf(const PanelPicture& picture) {
    testing_support::TestEnvironment::Options options;
    if (picture.tablet)
        options.device = platform::DeviceProfile::tablet();
    return options;
}

class ReadingPanelClipTest : public render_testing::ScreenSnapshotFixture<PanelPicture> {
protected:
    ReadingPanelClipTest() : ScreenSnapshotFixture(kPinnedTexts, deviceOf(GetParam())) {
        BKUtility::sharedUtility().setFontSize(20);
        storeReply("BKAccountBalanceService", "bal1acc.wrongpassword");
    }
};

TEST_P(ReadingPanelClipTest, TheRepliesLinesDrawInsideTheirBoxAtTheTopAndAtTheEnd) {
    auto inbox = screenFromStoryboard<BKMessageViewController>();
    ASSERT_TRUE(inbox);
    driver.showScreen(inbox);
    driver.advance(1);
    driver.tapRow(inbox->tableView(), {0, 0});
    driver.advance(1);
    const auto panel = inbox->tableView()->superview()->viewWithTag(BKMessageReadingPanel::kPanelTag);
    ASSERT_TRUE(panel);
    std::shared_ptr<platform::TextView> reply;
    for (const auto& part : panel->subviews())
        if (auto text = std::dynamic_pointer_cast<platform::TextView>(part))
            reply = text;
    ASSERT_TRUE(reply);
    const auto box = reply->frameInWindow();
    ASSERT_GT(reply->contentSize().height, box.height()) << "thirty lines are longer than the box";

    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled to the end" : "at the top");
        if (scrolled) {
            reply->dragBy(0, reply->contentSize().height);
            ASSERT_GT(reply->contentOffset().y, 0);
        }
        reply->setHidden(false);
        const auto shown = platform::snapshotScreen(2);
        reply->setHidden(true);
        const auto hidden = platform::snapshotScreen(2);
        reply->setHidden(false);
        ASSERT_TRUE(shown && hidden && shown->pixels() && hidden->pixels());
        const auto differing = render_testing::differingPixels(*shown->pixels(), *hidden->pixels(), box, 2);
        EXPECT_EQ(differing.outside, 0);
        EXPECT_GT(differing.inside, 1000) << "the reply shows in its box";
        // And every line of it can be brought into the box.
        bool read = false;
        for (const auto& text : testing_support::shownTexts(*panel)) {
            if (text.view == reply.get()) {
                read = true;
                EXPECT_EQ(text.cut, "");
            }
        }
        EXPECT_TRUE(read);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ReadingPanelClipTest,
                         ::testing::Values(PanelPicture{"phone_en", 1, false},
                                           PanelPicture{"phone_fa", 0, false},
                                           PanelPicture{"tablet_en", 1, true},
                                           PanelPicture{"tablet_fa", 0, true}),
                         render_testing::NamedByReference());

} // namespace
} // namespace reading_panel_clip_test
