// Every scroll view clips what it holds to its box: a plain scroll view's subviews, a text view's lines
// and a table's rows (and a view laid into the table as a screen lays a panel) never draw over what lies
// around the box, at the top and scrolled to the end. The picture with the view shown and the one with
// it hidden differ inside its box only.
#include "platform/media/Image.h"
#include "platform/render/Snapshot.h"
#include "platform/view/Color.h"
#include "platform/view/Label.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewDataSource.h"
#include "platform/view/TextView.h"
#include "testing/TestEnvironment.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace scroll_view_clip_test {
namespace {

using platform::Color;
using platform::Rect;
using platform::View;

constexpr double kScale = 2;
// The box, inside a phone-sized root with room all round it.
const Rect kBox(40, 140, 240, 200);

// Thirty rows, each a coloured band with its number.
class ThirtyRows : public platform::TableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(platform::TableView&, int) override { return 30; }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView&, platform::IndexPath index) override {
        auto cell = View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default, "row");
        cell->textLabel()->setText("Row " + std::to_string(index.row + 1));
        cell->textLabel()->setFont(platform::Font::systemFontOfSize(20));
        cell->setBackgroundColor(index.row % 2 ? Color::rgb255(250, 220, 120) : Color::rgb255(150, 200, 250));
        return cell;
    }
};

// A scroll view holding a column of bands twice its height, one wider than the box and one above its
// content's top.
std::shared_ptr<platform::ScrollView> bandsScrollView(std::shared_ptr<platform::TableViewDataSource>&) {
    auto scroll = View::make<platform::ScrollView>(kBox);
    for (int band = 0; band < 10; ++band) {
        auto view = View::make<View>(Rect(0, 40.0 * band, kBox.width(), 40));
        view->setBackgroundColor(Color::withHueSaturationBrightness(band / 10.0, 0.8, 0.9, 1));
        scroll->addSubview(view);
    }
    auto wide = View::make<View>(Rect(-30, 100, kBox.width() + 60, 30));
    wide->setBackgroundColor(Color::rgb255(20, 20, 20));
    scroll->addSubview(wide);
    auto above = View::make<View>(Rect(0, -40, kBox.width(), 40));
    above->setBackgroundColor(Color::rgb255(200, 0, 0));
    scroll->addSubview(above);
    scroll->setContentSize({kBox.width(), 400});
    return scroll;
}

// A text view that does not scroll by itself, holding thirty lines at 20 points.
std::shared_ptr<platform::ScrollView> thirtyLineTextView(std::shared_ptr<platform::TableViewDataSource>&) {
    auto text = View::make<platform::TextView>(kBox);
    text->setEditable(false);
    text->setFont(platform::Font::systemFontOfSize(20));
    std::string lines;
    for (int line = 1; line <= 30; ++line)
        lines += "Line " + std::to_string(line) + " of the reply, wide as the box\n";
    text->setText(lines);
    return text;
}

// A table of thirty rows, with a band laid into it below its rows as a screen lays a panel.
std::shared_ptr<platform::ScrollView> thirtyRowTable(std::shared_ptr<platform::TableViewDataSource>& source) {
    auto table = View::make<platform::TableView>(kBox);
    source = std::make_shared<ThirtyRows>();
    table->setDataSource(source);
    table->reloadData();
    auto panel = View::make<View>(Rect(-20, 30 * 44 - 60, kBox.width() + 40, 120));
    panel->setBackgroundColor(Color::rgb255(0, 120, 0));
    table->addSubview(panel);
    return table;
}

struct Case {
    const char* name;
    std::function<std::shared_ptr<platform::ScrollView>(std::shared_ptr<platform::TableViewDataSource>&)>
        make;
};

const Case kCases[] = {
    {"a scroll view", bandsScrollView},
    {"a text view", thirtyLineTextView},
    {"a table view", thirtyRowTable},
};

class ScrollViewClipTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
};

TEST_F(ScrollViewClipTest, WhatAScrollViewHoldsDrawsInsideItsBoxAtTheTopAndAtTheEnd) {
    for (const auto& c : kCases) {
        auto root = View::make<View>(Rect(0, 0, 320, 480));
        root->setBackgroundColor(Color::white());
        std::shared_ptr<platform::TableViewDataSource> source;
        const auto scroll = c.make(source);
        root->addSubview(scroll);
        root->layoutIfNeeded();
        const double end = scroll->contentSize().height - kBox.height();
        ASSERT_GT(end, 0) << c.name << " holds more than its box";
        EXPECT_TRUE(scroll->clipsToBounds()) << c.name;
        for (const double offset : {0.0, end}) {
            SCOPED_TRACE(std::string(c.name) + (offset == 0 ? " at the top" : " scrolled to the end"));
            scroll->setContentOffset({0, offset});
            scroll->setHidden(false);
            const auto shown = platform::snapshotView(*root, kScale);
            scroll->setHidden(true);
            const auto hidden = platform::snapshotView(*root, kScale);
            ASSERT_TRUE(shown && hidden && shown->pixels() && hidden->pixels());
            const auto differing =
                render_testing::differingPixels(*shown->pixels(), *hidden->pixels(), kBox, kScale);
            EXPECT_EQ(differing.outside, 0);
            EXPECT_GT(differing.inside, 1000) << "the content shows in the box";
        }
    }
}

} // namespace
} // namespace scroll_view_clip_test
