// The fit test's eyes: a text is told misplaced where a customer would see it so (against or past the
// screen's edge, against its row's edge where the separator crosses it, below the screen where nothing
// scrolls it up, broken inside a word, cut short with an ellipsis as a bar's button or a long name may be,
// on fewer lines or in a lower frame than its lines need, partly under a panel), an image where it is cut
// (by its row, by the screen's edge, by a panel), and texts and images that touch, or tiles' titles that
// read as one line, are told so. Each case is a small screen with one such fault.
#include "testing/ShownTexts.h"
#include "platform/media/Image.h"
#include "platform/view/BarAppearance.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/TextView.h"
#include "platform/view/View.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace shown_texts_test {
namespace {

using platform::Rect;

// The longest name the bank may send, 70 characters.
const std::string kLongName = "Seyed Mohammad Hossein Tabatabaei Nejad Esfahani Rezaei Karimi Mousavi";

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

// A small screen with one fault (or none), and how the text or image on it is told.
struct ScreenCase {
    const char* what;
    std::function<void(platform::View& screen)> build;
    std::string cut;
};

// Views live on the main thread, which the test's environment makes this one.
class ShownTextsTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
};

TEST_F(ShownTextsTest, ATextIsToldMisplacedWhereItCannotBeReadWhole) {
    // A caption of `text` in `frame`, aligned to `alignment`.
    const auto caption = [](Rect frame, std::string text, platform::TextAlignment alignment) {
        return [=](platform::View& s) {
            auto shown = label(frame);
            shown->setText(text);
            shown->setTextAlignment(alignment);
            s.addSubview(shown);
        };
    };
    const ScreenCase cases[] = {
        {"in the middle", [](platform::View& s) { s.addSubview(label(Rect(20, 100, 100, 30))); }, ""},
        {"at the screen's left edge", [](platform::View& s) { s.addSubview(label(Rect(1, 100, 100, 30))); },
         "against the screen's edge"},
        {"partly past the screen's left edge", // "Account type" read as "t type"
         caption(Rect(-40, 100, 120, 30), "Account type", platform::TextAlignment::Left),
         "cut by the screen's edge"},
        {"right to left, partly past the screen's right edge",
         caption(Rect(250, 100, 120, 30), "نوع حساب", platform::TextAlignment::Right),
         "cut by the screen's edge"},
        {"right to left, in a frame past the screen's left edge but letters clear of it",
         caption(Rect(-60, 100, 200, 30), "نوع حساب", platform::TextAlignment::Right), ""},
        {"right to left, in a row that clips it at the screen's left edge",
         [](platform::View& s) {
             auto row = platform::View::make<platform::TableViewCell>();
             row->setFrame(Rect(0, 100, 320, 44));
             row->setClipsToBounds(true);
             auto caption = label(Rect(-30, 7, 90, 30));
             caption->setText("شماره حساب");
             caption->setTextAlignment(platform::TextAlignment::Left);
             row->addSubview(caption);
             s.addSubview(row);
         },
         "cut by the screen's edge"},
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
        // A confirmation's or receipt's value too long for its room, as a name or an amount was cut before
        // its row fitted it: on one line, on lines fewer than it needs, or in a frame lower than its lines.
        {"a name on one line wider than its value's column",
         caption(Rect(120, 100, 180, 40), kLongName, platform::TextAlignment::Left), "cut short with \"…\""},
        {"a name on two lines where it needs more",
         [](platform::View& s) {
             auto name = label(Rect(120, 100, 180, 200), 20);
             name->setText(kLongName);
             name->setNumberOfLines(2);
             name->setLineBreakMode(platform::LineBreakMode::WordWrap);
             s.addSubview(name);
         },
         "more lines than it shows"},
        {"a name wrapped in a frame lower than its lines",
         [](platform::View& s) {
             auto name = label(Rect(120, 100, 180, 44), 20);
             name->setText(kLongName);
             name->setNumberOfLines(0);
             name->setLineBreakMode(platform::LineBreakMode::WordWrap);
             s.addSubview(name);
         },
         "taller than its frame"},
        {"an amount with its unit in a field that does not shrink it",
         [](platform::View& s) {
             auto field = platform::View::make<platform::TextField>(Rect(120, 100, 180, 30));
             field->setFont(platform::Font::systemFontOfSize(20));
             field->setText("1,234,567,890,123 Rial");
             s.addSubview(field);
         },
         "cut short with \"…\""},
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

// A text view's lines are read where its box, which clips them, shows them: lines below the box are not
// cut while its scrolling brings them up, and are once it cannot; lines scrolled out of the box are not
// seen.
TEST_F(ShownTextsTest, ATextViewsTextIsReadInItsBoxAsFarAsItScrolls) {
    std::string forty;
    for (int line = 1; line <= 40; ++line)
        forty += "Line " + std::to_string(line) + "\n";
    struct Case {
        const char* what;
        std::function<void(platform::TextView&)> set;
        std::string cut;
    };
    const Case cases[] = {
        {"at the top, its scrolling reaching the rest", [](platform::TextView&) {}, ""},
        {"scrolled to its end", [](platform::TextView& v) { v.dragBy(0, 5000); }, ""},
        {"its scrolling turned off", [](platform::TextView& v) { v.setScrollEnabled(false); },
         "out of reach of its view's scrolling"},
    };
    for (const auto& c : cases) {
        auto screen = phoneScreen();
        auto view = platform::View::make<platform::TextView>(Rect(20, 100, 280, 200));
        view->setEditable(false);
        view->setFont(platform::Font::systemFontOfSize(17));
        view->setText(forty);
        screen->addSubview(view);
        screen->layoutIfNeeded();
        c.set(*view);
        const auto texts = testing_support::shownTexts(*screen);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0].text, forty) << c.what;
        EXPECT_EQ(texts[0].cut, c.cut) << c.what;
        EXPECT_GE(texts[0].area.minY(), 100 - 0.5) << c.what << ": inside the box";
        EXPECT_LE(texts[0].area.maxY(), 300 + 0.5) << c.what << ": inside the box";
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
    EXPECT_EQ(testing_support::shownTexts(*screen)[0].cut, "cut short with \"…\"") << "truncated";
}

// An image shows cut where part of it cannot be seen: past its row's edge (the row clips it, or the next
// row's band covers it), past the screen's edge, or under a view drawn over it; one wholly under a screen
// is not seen.
TEST_F(ShownTextsTest, AnImageIsToldCutWhereItCannotBeSeenWhole) {
    // A bank's logo in a row of `rowHeight`, the row clipping what leaves it or not.
    const auto logoInARow = [](double rowHeight, bool clips) {
        return [rowHeight, clips](platform::View& s) {
            auto row = platform::View::make<platform::TableViewCell>();
            row->setFrame(Rect(0, 100, 320, rowHeight));
            row->setClipsToBounds(clips);
            auto logo = platform::View::make<platform::ImageView>(platform::Image::named("help.png"));
            logo->setBackgroundColor(platform::Color::white());
            logo->setFrame(Rect(20, 0, 54, 54));
            row->addSubview(logo);
            s.addSubview(row);
        };
    };
    const auto image = [](Rect frame) {
        return [frame](platform::View& s) {
            auto logo = platform::View::make<platform::ImageView>(platform::Image::named("help.png"));
            logo->setFrame(frame);
            s.addSubview(logo);
        };
    };
    // An image with a view of a white background laid over it at `cover`.
    const auto underCover = [&image](Rect cover) {
        return [&image, cover](platform::View& s) {
            image(Rect(20, 100, 26, 40))(s);
            auto over = platform::View::make<platform::View>(cover);
            over->setBackgroundColor(platform::Color::white());
            s.addSubview(over);
        };
    };
    const ScreenCase cases[] = {
        {"a 54-point logo in a 60-point row", logoInARow(60, true), ""},
        {"a 54-point logo in a 44-point row that clips it", logoInARow(44, true), "out of its row"},
        {"a 54-point logo crossing into the next of 44-point rows", logoInARow(44, false), "out of its row"},
        {"in the middle of the screen", image(Rect(20, 100, 26, 40)), ""},
        {"partly past the screen's right edge", image(Rect(300, 100, 26, 40)), "cut by the screen's edge"},
        {"starting below the screen, nothing scrolling", image(Rect(20, 550, 26, 40)),
         "out of reach below the screen's edge"},
        {"half under the band of the row below it", underCover(Rect(0, 130, 320, 30)),
         "partly under a view drawn over it"},
        {"a backdrop as wide as the screen, running on below it",
         [](platform::View& s) {
             auto backdrop = platform::View::make<platform::ImageView>(Rect(0, 64, 320, 600));
             backdrop->setBackgroundColor(platform::Color::white());
             s.addSubview(backdrop);
         },
         "<0 images>"},
        {"wholly under a screen laid over it", underCover(Rect(0, 0, 320, 568)), "<0 images>"},
    };
    for (const auto& c : cases) {
        auto screen = phoneScreen();
        c.build(*screen);
        const auto icons = testing_support::shownIcons(*screen);
        EXPECT_EQ(icons.size() == 1 ? icons[0].cut : "<" + std::to_string(icons.size()) + " images>", c.cut)
            << c.what;
    }
}

// A bar button's title is read as the bar draws it, in the bars' shared font: a title shrunk as far as
// the bar shrinks it and still too wide ends in "…", a toolbar's button's as a back button's beside its
// chevron.
TEST_F(ShownTextsTest, ABarButtonsTitleIsReadAsTheBarDrawsIt) {
    // A toolbar whose button is given the width of a bar's button at the usual size.
    const auto toolbar = [](const char* title) {
        auto bar = platform::View::make<platform::Toolbar>();
        bar->setFrame(Rect(0, 524, 320, 44));
        auto button = platform::BarButtonItem::withTitle(title, platform::BarButtonItemStyle::Plain, nullptr);
        button->setWidth(60);
        bar->setItems(
            {platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace), button,
             platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::FlexibleSpace)});
        return std::static_pointer_cast<platform::View>(bar);
    };
    // A bar whose back button is titled after the screen below.
    const auto backButton = [](const char* title) {
        auto bar = platform::View::make<platform::NavigationBar>();
        bar->setFrame(Rect(0, 20, 320, 44));
        auto below = std::make_shared<platform::NavigationItem>();
        below->setTitle(title);
        auto top = std::make_shared<platform::NavigationItem>();
        top->setTitleView(platform::View::make<platform::View>(Rect(0, 0, 10, 10)));
        bar->setItems({below, top});
        return std::static_pointer_cast<platform::View>(bar);
    };
    const struct {
        const char* what;
        std::function<std::shared_ptr<platform::View>(const char*)> bar;
        double size;
        const char* title;
        std::string cut;
    } cases[] = {
        {"a toolbar's button at 17 points", toolbar, 17, "Register", ""},
        {"a toolbar's button at 27 points", toolbar, 27, "Register", "cut short with \"…\""},
        {"a back button at 12 points", backButton, 12, "Cards", ""},
        {"a back button at 20 points", backButton, 20, "Accounts", "cut short with \"…\""},
    };
    for (const auto& c : cases) {
        platform::BarAppearance::shared().barButtonItem.titleTextAttributesNormal.font =
            platform::Font::systemFontOfSize(c.size);
        auto screen = phoneScreen();
        const auto bar = c.bar(c.title);
        screen->addSubview(bar);
        const auto texts = testing_support::shownTexts(*screen);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0].text, c.title) << c.what;
        EXPECT_EQ(texts[0].cut, c.cut) << c.what << " drawn at " << texts[0].fontSize;
        EXPECT_EQ(texts[0].ownFontSize, c.size) << c.what;
        EXPECT_TRUE(texts[0].button) << c.what;
    }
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
