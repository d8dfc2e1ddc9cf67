// The fit test's eyes: a text is told misplaced where a customer would see it so (against the screen's
// edge, against its row's edge where the separator crosses it, below the screen where nothing scrolls it
// up), and texts and images that touch are told so. Each case is a small screen with one such fault.
#include "testing/ShownTexts.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace shown_texts_test {
namespace {

using platform::Rect;

// A phone's screen holding nothing yet.
std::shared_ptr<platform::View> phoneScreen() {
    return platform::View::make<platform::View>(Rect(0, 0, 320, 568));
}

std::shared_ptr<platform::Label> label(Rect frame, double size = 17) {
    auto text = platform::View::make<platform::Label>(frame);
    text->setFont(platform::Font::systemFontOfSize(size));
    text->setText("Amount");
    return text;
}

// How the one text on `screen` is told.
std::string cutOfTheText(platform::View& screen) {
    const auto texts = testing_support::shownTexts(screen);
    return texts.size() == 1 ? texts[0].cut : "<" + std::to_string(texts.size()) + " texts>";
}

// Views live on the main thread, which the test's environment makes this one.
class ShownTextsTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
};

TEST_F(ShownTextsTest, ATextIsToldMisplacedWhereItCannotBeReadWhole) {
    const struct {
        const char* what;
        std::function<void(platform::View& screen)> build;
        std::string cut;
    } cases[] = {
        {"in the middle", [](platform::View& s) { s.addSubview(label(Rect(20, 100, 100, 30))); }, ""},
        {"at the screen's left edge", [](platform::View& s) { s.addSubview(label(Rect(1, 100, 100, 30))); },
         "against the screen's edge"},
        {"a caption of two lines filling its row",
         [](platform::View& s) {
             auto row = platform::View::make<platform::TableViewCell>();
             row->setFrame(Rect(0, 100, 320, 44));
             auto caption = label(Rect(20, 0, 100, 44), 20);
             caption->setText("Second password");
             caption->setNumberOfLines(2);
             caption->setAdjustsFontSizeToFitWidth(true);
             row->addSubview(caption);
             s.addSubview(row);
         },
         "against its row's edge"},
        {"clear of its row's edges",
         [](platform::View& s) {
             auto row = platform::View::make<platform::TableViewCell>();
             row->setFrame(Rect(0, 100, 320, 44));
             row->addSubview(label(Rect(20, 0, 200, 44)));
             s.addSubview(row);
         },
         ""},
        {"starting below the screen, nothing scrolling",
         [](platform::View& s) { s.addSubview(label(Rect(20, 555, 100, 30))); },
         "out of reach below the screen's edge"},
        {"starting below the screen in a view scrolling far enough",
         [](platform::View& s) {
             auto scroll = platform::View::make<platform::ScrollView>(Rect(0, 0, 320, 568));
             scroll->setContentSize({320, 600});
             scroll->addSubview(label(Rect(20, 555, 100, 30)));
             s.addSubview(scroll);
         },
         ""},
        {"starting below the screen in a view whose content ends above it",
         [](platform::View& s) {
             auto scroll = platform::View::make<platform::ScrollView>(Rect(0, 0, 320, 568));
             scroll->setContentSize({320, 568});
             scroll->addSubview(label(Rect(20, 555, 100, 30)));
             s.addSubview(scroll);
         },
         "out of reach below the screen's edge"},
    };
    for (const auto& c : cases) {
        auto screen = phoneScreen();
        c.build(*screen);
        EXPECT_EQ(cutOfTheText(*screen), c.cut) << c.what;
    }
}

TEST_F(ShownTextsTest, TextsAndImagesThatMeetAreToldApart) {
    auto screen = phoneScreen();
    screen->addSubview(label(Rect(20, 100, 100, 20)));
    screen->addSubview(label(Rect(20, 112, 100, 20)));
    screen->addSubview(label(Rect(20, 200, 100, 20)));
    auto mark = platform::View::make<platform::ImageView>(platform::Image::named("help.png"));
    auto other = platform::View::make<platform::ImageView>(platform::Image::named("menu.png"));
    mark->setFrame(Rect(200, 100, 26, 40));
    other->setFrame(Rect(226, 100, 26, 40));
    screen->addSubview(mark);
    screen->addSubview(other);
    const auto texts = testing_support::shownTexts(*screen);
    const auto icons = testing_support::shownIcons(*screen);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(testing_support::textsTooClose(texts[0], texts[1], 2)) << "one line right under another";
    EXPECT_FALSE(testing_support::textsTooClose(texts[1], texts[2], 2));
    EXPECT_LT(testing_support::gapBetween(icons[0].area, icons[1].area), 6) << "two bar images side by side";
    EXPECT_FALSE(testing_support::textAndIconTooClose(texts[0], icons[0], 3));

    auto beside = platform::View::make<platform::ImageView>(platform::Image::named("help.png"));
    beside->setFrame(Rect(texts[2].area.maxX() - 3, 190, 26, 40));
    screen->addSubview(beside);
    const auto withIt = testing_support::shownIcons(*screen);
    ASSERT_EQ(withIt.size(), 3u);
    EXPECT_TRUE(testing_support::textAndIconTooClose(texts[2], withIt[2], 3)) << "an icon against a text";
}

} // namespace
} // namespace shown_texts_test
