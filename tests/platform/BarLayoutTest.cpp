// Where a bar puts its title and how wide it makes its titled buttons: a title stands in the middle of
// the bar while it fits there whole on one line, a longer one takes all the room between the items
// rather than shrink in the middle; a button is as wide as its title at the bars' font.
#include "platform/view/BarAppearance.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextMetrics.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bar_layout_test {
namespace {

using namespace platform;

class BarLayoutTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
};

// The view of the bar's subviews of type `T` that `matches`.
template <class T, class Match> std::shared_ptr<T> barPart(const View& bar, Match matches) {
    for (const auto& view : bar.subviews())
        if (auto part = std::dynamic_pointer_cast<T>(view); part && matches(*part))
            return part;
    return nullptr;
}

TEST_F(BarLayoutTest, ATitleTooLongForTheMiddleTakesTheRoomBetweenTheItems) {
    // A wide item on the left (8 + 100), a narrow one on the right (30 + 8): the middle holds 92 points,
    // the room between them 162, each less the title's gap of 6 to the items.
    for (const auto& [title, expected] :
         {std::pair<std::string, Rect>{"Pay", Rect(114, 0, 92, 44)},
          std::pair<std::string, Rect>{"Confirm an interbank transfer", Rect(114, 0, 162, 44)}}) {
        auto bar = View::make<NavigationBar>();
        bar->setFrame(Rect(0, 0, 320, 44));
        auto item = std::make_shared<NavigationItem>();
        item->setTitle(title);
        item->setLeftBarButtonItems({BarButtonItem::withCustomView(View::make<View>(Rect(0, 0, 100, 30)))});
        item->setRightBarButtonItems({BarButtonItem::withCustomView(View::make<View>(Rect(0, 0, 30, 30)))});
        bar->setItems({item});
        const auto shown = barPart<BarTitleView>(*bar, [](const BarTitleView&) { return true; });
        ASSERT_TRUE(shown) << title;
        EXPECT_EQ(shown->frame(), expected) << title;
    }
}

TEST_F(BarLayoutTest, AToolbarsButtonIsAsWideAsItsTitle) {
    BarAppearance::shared().barButtonItem.titleTextAttributesNormal.font = Font::systemFontOfSize(27);
    auto bar = View::make<Toolbar>();
    bar->setFrame(Rect(0, 0, 768, 44));
    bar->setItems({BarButtonItem::withTitle("OK", BarButtonItemStyle::Plain, nullptr),
                   BarButtonItem::withSystemItem(BarButtonSystemItem::FlexibleSpace),
                   BarButtonItem::withTitle("Delete all", BarButtonItemStyle::Plain, nullptr)});
    const auto button = [&](const std::string& title) {
        return barPart<BarItemView>(*bar, [&](const BarItemView& item) { return item.title() == title; });
    };
    ASSERT_TRUE(button("OK") && button("Delete all"));
    EXPECT_EQ(button("OK")->frame().width(), 60) << "no narrower than a button of a short title";
    const double title = TextMetrics::shared().measure("Delete all", Font::systemFontOfSize(27), 0, 1).width;
    EXPECT_GE(button("Delete all")->frame().width(), title + 12);
    EXPECT_EQ(button("Delete all")->frame().maxX(), 760) << "at the bar's margin";
}

} // namespace
} // namespace bar_layout_test
