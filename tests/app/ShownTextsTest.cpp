// The fit test's eyes: a text is told misplaced where a customer would see it so (against the screen's
// edge, against its row's edge where the separator crosses it, below the screen where nothing scrolls it
// up, broken inside a word, partly under a panel), and texts and images that touch, or tiles' titles that
// read as one line, are told so. Each case is a small screen with one such fault.
#include "testing/ShownTexts.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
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
        {"an IBAN whose hyphens join its groups into one word, wider than its line",
         [](platform::View& s) {
             auto iban = label(Rect(20, 100, 200, 60), 17);
             iban->setText("IR46-0470-0000-0010-0123-4560-00");
             iban->setNumberOfLines(2);
             iban->setLineBreakMode(platform::LineBreakMode::WordWrap);
             s.addSubview(iban);
         },
         "a word broken across lines"},
        {"words wrapped between them",
         [](platform::View& s) {
             auto address = label(Rect(20, 100, 200, 60), 17);
             address->setText("Customer service: support@bank.example");
             address->setNumberOfLines(2);
             address->setLineBreakMode(platform::LineBreakMode::WordWrap);
             s.addSubview(address);
         },
         ""},
        {"half under a panel laid over it",
         [](platform::View& s) {
             s.addSubview(label(Rect(20, 100, 200, 30)));
             auto panel = platform::View::make<platform::View>(Rect(0, 115, 320, 200));
             panel->setBackgroundColor(platform::Color::white());
             s.addSubview(panel);
         },
         "partly under a view drawn over it"},
        {"under a panel that lets it show through",
         [](platform::View& s) {
             s.addSubview(label(Rect(20, 100, 200, 30)));
             auto dim = platform::View::make<platform::View>(Rect(0, 115, 320, 200));
             dim->setBackgroundColor(platform::Color::withWhite(0, 0.3));
             s.addSubview(dim);
         },
         ""},
        {"wholly under a screen laid over it", // then it is not seen at all
         [](platform::View& s) {
             s.addSubview(label(Rect(20, 100, 200, 30)));
             auto screen = platform::View::make<platform::View>(Rect(0, 0, 320, 568));
             screen->setBackgroundColor(platform::Color::white());
             s.addSubview(screen);
         },
         "<0 texts>"},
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

// A field's number, shrunk to the room a logo beside it leaves, is where the field draws it: before the
// logo's room, not across it.
TEST_F(ShownTextsTest, AFieldsTextIsWhereAndAsTheFieldDrawsIt) {
    auto screen = phoneScreen();
    auto field = platform::View::make<platform::TextField>(Rect(120, 100, 190, 30));
    field->setFont(platform::Font::systemFontOfSize(17));
    field->setAdjustsFontSizeToFitWidth(true);
    field->setText("6045-5510-1234-5670");
    field->setRightView(platform::View::make<platform::View>(Rect(0, 0, 40, 30)));
    field->setRightViewMode(platform::TextFieldViewMode::Always);
    screen->addSubview(field);
    const auto texts = testing_support::shownTexts(*screen);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].cut, "");
    EXPECT_LE(texts[0].area.maxX(), 270.5) << "the number ends before the room of the view beside it";
    EXPECT_LT(texts[0].fontSize, 17) << "shrunk to that room";

    field->setAdjustsFontSizeToFitWidth(false);
    EXPECT_EQ(testing_support::shownTexts(*screen)[0].cut, "wider than its frame") << "truncated";
}

// An image half under the band of the row below it shows cut; one wholly under a screen is not seen.
TEST_F(ShownTextsTest, AnImageUnderAViewDrawnOverItIsToldCut) {
    auto screen = phoneScreen();
    auto logo = platform::View::make<platform::ImageView>(platform::Image::named("help.png"));
    logo->setFrame(Rect(20, 100, 26, 40));
    screen->addSubview(logo);
    auto band = platform::View::make<platform::View>(Rect(0, 130, 320, 30));
    band->setBackgroundColor(platform::Color::white());
    screen->addSubview(band);
    auto icons = testing_support::shownIcons(*screen);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].cut, "partly under a view drawn over it");

    band->setFrame(Rect(0, 0, 320, 568));
    EXPECT_TRUE(testing_support::shownIcons(*screen).empty());
}

// Two tiles' titles side by side: closer than an em, the customer reads across them as one line.
TEST_F(ShownTextsTest, ButtonsTitlesCloserThanAnEmReadAsOneLine) {
    const struct {
        const char* what;
        const char* left;
        const char* right;
        double gap;
        bool oneLine;
    } cases[] = {
        {"titles of several words 8 apart", "Account password", "Change password", 8, true},
        {"titles of several words 24 apart", "Account password", "Change password", 24, false},
        {"two single words 8 apart", "AED", "KWD", 8, false},
    };
    for (const auto& c : cases) {
        auto screen = phoneScreen();
        const auto title = [](const char* text, double x) {
            auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
            button->setTitleForState(std::string(text), platform::ControlStateNormal);
            button->titleLabel()->setFont(platform::Font::systemFontOfSize(17));
            button->setFrame(Rect(x, 100, 400, 30));
            button->layoutIfNeeded();
            return button;
        };
        auto left = title(c.left, 0);
        screen->addSubview(left);
        const auto leftTexts = testing_support::shownTexts(*screen);
        ASSERT_EQ(leftTexts.size(), 1u) << c.what;
        // The second title's letters start `gap` after the first's end.
        auto right = title(c.right, 0);
        screen->addSubview(right);
        const double firstInk = testing_support::shownTexts(*screen)[1].area.minX();
        right->setFrame(Rect(leftTexts[0].area.maxX() + c.gap - firstInk, 100, 400, 30));
        const auto texts = testing_support::shownTexts(*screen);
        ASSERT_EQ(texts.size(), 2u) << c.what;
        EXPECT_EQ(testing_support::textsReadAsOneLine(texts[0], texts[1]), c.oneLine) << c.what;
    }

    // A caption and the value beside it are meant to be read as one line.
    auto screen = phoneScreen();
    screen->addSubview(label(Rect(10, 100, 100, 30)));
    auto value = platform::View::make<platform::TextField>(Rect(112, 100, 190, 30));
    value->setText("2,500,000 Rial");
    screen->addSubview(value);
    const auto texts = testing_support::shownTexts(*screen);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(testing_support::textsReadAsOneLine(texts[0], texts[1]));
}

} // namespace
} // namespace shown_texts_test
