/*
 * Tests the operator cell that a table makes from its prototype and shows in a window, so taps go
 * through hit testing. showCell registers the prototype factory, dequeues a cell and puts it on a
 * screen. logos and captions list the four views in operator order (MCI, Talyia, Irancell,
 * Rightel). framed reports which of them carry the selection border, and isFramed checks the
 * border's style. RecordingOperatorDelegate records each reported index together with the number
 * of framed logos at that moment. This lets a test tell whether the delegate hears a tap before or
 * after the frame moves.
 */
#include "core/BKUtility.h"
#include "payments/BKOperatorCell.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace operator_cell_test {
namespace {

using platform::Rect;

// Writes down each index it hears, with the number of framed logos at that moment.
class RecordingOperatorDelegate : public BKOperatorCellDelegate {
public:
    explicit RecordingOperatorDelegate(std::function<int()> framedLogos)
        : framedLogos_(std::move(framedLogos)) {}
    void operatorCellDidSelectedOperator(BKOperatorCell&, std::int32_t operatorIndex) override {
        indexes.push_back(operatorIndex);
        // Called at the moment of the callback, so the count reflects the framing as it stands
        // while the delegate is being told.
        framedWhenTold.push_back(framedLogos_());
    }
    std::vector<std::int32_t> indexes;
    std::vector<int> framedWhenTold;

private:
    std::function<int()> framedLogos_;
};

// A border width of zero means not framed. Any other width must match the full selection style
// (width 2, radius 5, that colour), or the expectations fail.
bool isFramed(const platform::View& view) {
    const auto& layer = view.layer();
    if (layer.borderWidth() == 0)
        return false;
    EXPECT_EQ(layer.borderWidth(), 2);
    EXPECT_EQ(layer.cornerRadius(), 5);
    EXPECT_TRUE(layer.borderColor() &&
                layer.borderColor()->hasSameComponents(*platform::Color::rgb255(15, 121, 165)));
    return true;
}

// The operator cell made from its prototype by a table, as the charge forms get it, and shown in a
// window so that taps go through hit testing.
class OperatorCellTest : public ::testing::Test {
protected:
    // Language 1 is the default for tests that do not set their own.
    OperatorCellTest() { BKUtility::sharedUtility().setLanguage(1); }

    std::shared_ptr<BKOperatorCell> showCell() {
        table = platform::View::make<platform::TableView>(Rect(0, 0, 320, 400));
        table->registerCellFactory(BKOperatorCell::kReuseIdentifier,
                                   [] { return BKOperatorCell::makePrototype(); });
        auto cell = std::dynamic_pointer_cast<BKOperatorCell>(
            table->dequeueReusableCellWithIdentifier(BKOperatorCell::kReuseIdentifier));
        // Null when the dequeued cell is not a BKOperatorCell. Callers assert on the result.
        if (!cell)
            return nullptr;
        auto screen = platform::ViewController::make<platform::ViewController>();
        // The frame uses the prototype's height and sits 100 points down the screen.
        cell->setFrame(Rect(0, 100, 320, BKOperatorCell::kPrototypeHeight));
        screen->view()->addSubview(cell);
        driver.showScreen(screen, false);
        return cell;
    }

    static std::vector<std::shared_ptr<platform::View>> logos(const BKOperatorCell& cell) {
        // The position in this list is the operator index the cell reports: MCI 0, Irancell 2,
        // Rightel 3.
        return {cell.imgMCI(), cell.imgTalyia(), cell.imgIrancell(), cell.imgRightel()};
    }
    static std::vector<std::shared_ptr<platform::View>> captions(const BKOperatorCell& cell) {
        return {cell.lblMCI(), cell.lblTalyia(), cell.lblIranCell(), cell.lblRightell()};
    }
    // The indexes of the framed views among four in operator order.
    static std::vector<int> framed(const std::vector<std::shared_ptr<platform::View>>& views) {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < views.size(); ++i)
            if (isFramed(*views[i]))
                indexes.push_back(static_cast<int>(i));
        return indexes;
    }

    testing_support::TestEnvironment env;
    // Declared after env, so env is constructed before the driver that is built from it.
    testing_support::Driver driver{env};
    // Kept as a member so the table outlives showCell. A second call replaces it.
    std::shared_ptr<platform::TableView> table;
};

TEST_F(OperatorCellTest, LoadingHidesTaliaAndStylesTheCaptionsInTheLanguageFont) {
    for (const int language : {0, 1}) {
        BKUtility::sharedUtility().setLanguage(language);
        BKUtility::sharedUtility().setFontSize(15);
        const auto cell = showCell();
        ASSERT_TRUE(cell);

        for (const auto& talia :
             std::vector<std::shared_ptr<platform::View>>{cell->imgTalyia(), cell->lblTalyia()}) {
            // Talyia's logo and caption are hidden with a zero frame, and the logo has no
            // recognizer, so it cannot be tapped.
            EXPECT_TRUE(talia->isHidden());
            EXPECT_EQ(talia->frame(), Rect());
        }
        EXPECT_TRUE(cell->imgTalyia()->gestureRecognizers().empty());
        for (const auto& logo : {cell->imgMCI(), cell->imgIrancell(), cell->imgRightel()}) {
            EXPECT_FALSE(logo->isHidden());
            EXPECT_EQ(logo->gestureRecognizers().size(), 1u);
        }
        // Language 1 uses Helvetica and 0 uses BHoma, at the font size set above.
        const auto font = platform::Font::fontWithNameSize(language == 1 ? "Helvetica" : "BHoma", 15);
        for (const auto& view : captions(*cell)) {
            const auto caption = std::static_pointer_cast<platform::Label>(view);
            EXPECT_EQ(caption->font(), font) << language;
            EXPECT_EQ(caption->textAlignment(), platform::TextAlignment::Center) << language;
        }
        EXPECT_TRUE(framed(logos(*cell)).empty());
        EXPECT_TRUE(framed(captions(*cell)).empty());
    }
}

TEST_F(OperatorCellTest, TapReportsTheLogosIndexFirstThenMovesTheFrame) {
    const auto cell = showCell();
    ASSERT_TRUE(cell);
    const std::weak_ptr<BKOperatorCell> weakCell = cell;
    const auto delegate = std::make_shared<RecordingOperatorDelegate>(
        [weakCell] { return static_cast<int>(framed(logos(*weakCell.lock())).size()); });
    cell->setDelegate(delegate);

    struct Step {
        std::shared_ptr<platform::View> logo;
        int index;
    };
    const std::vector<Step> steps = {
        {cell->imgMCI(), 0}, {cell->imgIrancell(), 2}, {cell->imgRightel(), 3}, {cell->imgRightel(), 3}};
    for (const auto& step : steps) {
        driver.tap(step.logo);
        // After each tap exactly one logo and its caption are framed, both at the tapped index.
        EXPECT_EQ(framed(logos(*cell)), std::vector<int>{step.index});
        EXPECT_EQ(framed(captions(*cell)), std::vector<int>{step.index});
    }
    EXPECT_EQ(delegate->indexes, (std::vector<std::int32_t>{0, 2, 3, 3}));
    // The first tap was heard while nothing was framed yet.
    EXPECT_EQ(delegate->framedWhenTold, (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(OperatorCellTest, WithoutADelegateATapStillMovesTheFrame) {
    const auto cell = showCell();
    ASSERT_TRUE(cell);
    {
        // The test's only shared_ptr to this delegate is released at the end of the block. The tap
        // must still move the frame to Irancell (index 2).
        const auto gone = std::make_shared<RecordingOperatorDelegate>([] { return 0; });
        cell->setDelegate(gone);
    }
    driver.tap(cell->imgIrancell());
    EXPECT_EQ(framed(logos(*cell)), std::vector<int>{2});
    EXPECT_EQ(framed(captions(*cell)), std::vector<int>{2});
}

} // namespace
} // namespace operator_cell_test
