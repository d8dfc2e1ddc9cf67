/*
 * Tests PickerView's talks with its data source and delegate. A reload asks questions in a fixed
 * order, and only rows in view get views. Views that leave view are handed back to the delegate
 * for reuse. A reload moves the selection into the new range. Only a user's pick, through
 * userSelectRow or a tap, reaches pickerViewDidSelectRowInComponent. A subclass can act as its own
 * data source and delegate while offering a delegate property of a different type.
 */
#include "platform/view/PickerView.h"
#include "platform/view/Application.h"
#include "platform/view/Label.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace picker_view_test {
namespace {

using namespace platform;

// Component 0 shows views the delegate makes (reusing what it is handed); component 1 shows
// titles. Every question is logged.
class LoggingPicker : public PickerViewDataSource, public PickerViewDelegate {
public:
    // The row count for each component; the vector's size is the component count. Tests change it
    // before reloading.
    std::vector<int> rows{10, 3};
    std::vector<std::string> log;

    int numberOfComponentsInPickerView(PickerView&) override {
        log.push_back("components");
        return static_cast<int>(rows.size());
    }
    int pickerViewNumberOfRowsInComponent(PickerView&, int component) override {
        log.push_back("rows " + std::to_string(component));
        return rows.at(static_cast<std::size_t>(component));
    }
    // Returning nullopt leaves the picker's default width, which the test reads back as 160.
    std::optional<double> pickerViewWidthForComponent(PickerView&, int component) override {
        log.push_back("width " + std::to_string(component));
        return std::nullopt;
    }
    // Returning nullopt leaves the default row height, 32 in the test below.
    std::optional<double> pickerViewRowHeightForComponent(PickerView&, int component) override {
        log.push_back("row height " + std::to_string(component));
        return std::nullopt;
    }
    // For component 0 this returns the view it was handed, so view identity tracks reuse. For
    // component 1 it returns null, which makes the picker ask for a title next.
    std::shared_ptr<View> pickerViewViewForRowForComponentReusingView(PickerView&, int row, int component,
                                                                      std::shared_ptr<View> view) override {
        log.push_back("view " + std::to_string(row) + "/" + std::to_string(component) +
                      (view ? " reusing" : ""));
        if (component != 0)
            return nullptr;
        return view ? view : View::make<View>();
    }
    std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int row,
                                                                 int component) override {
        log.push_back("title " + std::to_string(row) + "/" + std::to_string(component));
        return "row " + std::to_string(row);
    }
    void pickerViewDidSelectRowInComponent(PickerView&, int row, int component) override {
        log.push_back("did select " + std::to_string(row) + "/" + std::to_string(component));
    }

    std::vector<std::string> logged(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : log) {
            // rfind with position 0 matches only at the start, so this is a prefix test.
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        }
        return out;
    }
};

class PickerViewTest : public ::testing::Test {
protected:
    // Resets the shared Application after each test, so windows and selection state from one test
    // do not reach the next. This runs before env is destroyed.
    void TearDown() override { Application::resetShared(); }
    testing_support::TestEnvironment env;
};

TEST_F(PickerViewTest, AsksInOrderAndHandsRowViewsBackForReuse) {
    auto source = std::make_shared<LoggingPicker>();
    auto picker = View::make<PickerView>();
    picker->setDataSource(source);
    picker->setDelegate(source);
    // The expected log shows the order: component count, each component's row count, width and row
    // height per component, then views. Component 0 gets rows 0 to 3, and component 1 only its
    // three rows. Each null view for component 1 is followed by a title question.
    picker->reloadAllComponents();

    // 216 points high, rows of 32 around the middle: the selected row and three on each side show.
    EXPECT_EQ(source->log, (std::vector<std::string>{
                               "components", "rows 0", "rows 1", "width 0", "row height 0", "width 1",
                               "row height 1", "view 0/0", "view 1/0", "view 2/0", "view 3/0", "view 0/1",
                               "title 0/1", "view 1/1", "title 1/1", "view 2/1", "title 2/1"}));
    EXPECT_EQ(picker->rowSizeForComponent(1), (Size{160, 32}));
    // Row 0 is selected and centred: (216 - 32) / 2 = 92.
    EXPECT_EQ(picker->viewForRowForComponent(0, 0)->frame(), Rect(0, 92, 160, 32));
    // A title row is shown as a Label holding the returned title.
    EXPECT_EQ(std::dynamic_pointer_cast<Label>(picker->viewForRowForComponent(2, 1))->text(), "row 2");
    std::vector<View*> firstViews;
    for (int row = 0; row < 4; ++row)
        firstViews.push_back(picker->viewForRowForComponent(row, 0).get());

    // Moving to the last row puts rows 6 to 9 in view, each on a view handed back.
    source->log.clear();
    // A programmatic selection logs only view questions, with no didSelect.
    picker->selectRowInComponent(9, 0, true);
    EXPECT_EQ(source->log, (std::vector<std::string>{"view 6/0 reusing", "view 7/0 reusing",
                                                     "view 8/0 reusing", "view 9/0 reusing"}));
    std::vector<View*> nowShown;
    for (int row = 9; row >= 6; --row)
        nowShown.push_back(picker->viewForRowForComponent(row, 0).get());
    // Rows are asked for in order 6 to 9, and the views come back last-in first-out. Row 6 gets
    // row 3's old view and row 9 gets row 0's.
    EXPECT_EQ(nowShown, firstViews); // the last view to leave is the first handed back
    // A row out of view has no view.
    EXPECT_EQ(picker->viewForRowForComponent(0, 0), nullptr);

    // A reload keeps the selection (moved into a shorter range) and reuses the views again.
    source->log.clear();
    source->rows = {5, 3};
    picker->reloadComponent(0);
    // Row 9 no longer exists with five rows, so the selection clamps to the last row, 4.
    EXPECT_EQ(picker->selectedRowInComponent(0), 4);
    // Reloading one component asks only about that component and does not ask the component count
    // again. Rows 1 to 4 show around row 4, all on reused views.
    EXPECT_EQ(source->log,
              (std::vector<std::string>{"rows 0", "width 0", "row height 0", "view 1/0 reusing",
                                        "view 2/0 reusing", "view 3/0 reusing", "view 4/0 reusing"}));
}

TEST_F(PickerViewTest, OnlyTheUsersPickTellsTheDelegate) {
    auto source = std::make_shared<LoggingPicker>();
    auto picker = View::make<PickerView>();
    picker->setDataSource(source);
    picker->setDelegate(source);
    auto window = Window::create(Application::screenBounds());
    // The picker has to be in a visible window for sendTap to reach it.
    window->makeKeyAndVisible();
    window->addSubview(picker);
    picker->selectRowInComponent(3, 0, false);
    // Neither the unanimated nor the animated programmatic selection calls the delegate.
    picker->selectRowInComponent(2, 1, true);
    EXPECT_EQ(picker->selectedRowInComponent(0), 3);
    EXPECT_EQ(picker->selectedRowInComponent(1), 2);
    EXPECT_TRUE(source->logged("did select").empty());

    // A valid user pick selects the row and tells the delegate. An out-of-range row or component
    // returns false and reports nothing.
    EXPECT_TRUE(picker->userSelectRow(5, 0));
    EXPECT_FALSE(picker->userSelectRow(3, 1)); // component 1 has three rows
    EXPECT_FALSE(picker->userSelectRow(0, 2));
    // A negative row is ignored, so the selection stays at 5. A component that does not exist
    // reports -1.
    picker->selectRowInComponent(-1, 0, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 5);
    EXPECT_EQ(picker->selectedRowInComponent(7), -1);
    // A tap on the row above the middle of component 1 picks it.
    window->sendTap({240, 92 - 32 + 10});
    EXPECT_EQ(source->logged("did select"), (std::vector<std::string>{"did select 5/0", "did select 1/1"}));
    EXPECT_EQ(picker->selectedRowInComponent(1), 1);
}

// A picker subclass with a delegate property of its own: it is its own data source and delegate
// through the base's setters, and ignores the data source others give it.
class CountryPicker : public PickerView, public PickerViewDataSource, public PickerViewDelegate {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void countryPickerDidSelectCountry(const std::string& country) = 0;
    };
    // The listener is held weakly, so the picker does not keep it alive and returns null once it
    // is gone.
    std::shared_ptr<Listener> delegate() const { return listener_.lock(); }
    // These setters hide PickerView's by name, so calls made through a CountryPicker reach them.
    // setDataSource discards its argument.
    void setDelegate(const std::shared_ptr<Listener>& listener) { listener_ = listener; }
    void setDataSource(const std::shared_ptr<PickerViewDataSource>&) {}

    int pickerViewNumberOfRowsInComponent(PickerView&, int) override { return 2; }
    std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int row, int) override {
        return row == 0 ? "Iran" : "Germany";
    }
    // Forwards the picker's own selection callback to the listener only while the listener still
    // exists.
    void pickerViewDidSelectRowInComponent(PickerView&, int row, int) override {
        if (auto listener = delegate())
            listener->countryPickerDidSelectCountry(row == 0 ? "Iran" : "Germany");
    }

protected:
    // shared_from_this needs the object already owned by a shared_ptr, so this hook relies on
    // View::make calling it after that. It uses setPickerDataSource and setPickerDelegate because
    // the same-named setters are hidden here.
    void didMake() override {
        auto self = std::static_pointer_cast<CountryPicker>(shared_from_this());
        setPickerDataSource(self);
        setPickerDelegate(self);
    }

private:
    std::weak_ptr<Listener> listener_;
};

TEST_F(PickerViewTest, SubclassWithItsOwnDelegateStaysTheBasesDataSource) {
    struct Recorder : CountryPicker::Listener {
        std::string picked;
        void countryPickerDidSelectCountry(const std::string& country) override { picked = country; }
    };
    auto picker = View::make<CountryPicker>();
    auto recorder = std::make_shared<Recorder>();
    picker->setDelegate(recorder);
    picker->setDataSource(std::make_shared<LoggingPicker>()); // ignored, as the subclass wants
    // Two rows come from CountryPicker itself, not from the LoggingPicker passed in.
    EXPECT_EQ(picker->numberOfRowsInComponent(0), 2);
    EXPECT_TRUE(picker->userSelectRow(1, 0));
    // Row 1 maps to "Germany" through the subclass's callback and its listener.
    EXPECT_EQ(recorder->picked, "Germany");
}

} // namespace
} // namespace picker_view_test
