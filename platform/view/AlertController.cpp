/*
 * Presents a list of AlertActions as a choice sheet. On a tablet it shows them inside a popover
 * anchored to a source view; elsewhere it uses a queued ActionSheet. Cancel-style actions get no
 * ordinary button. The first one becomes the sheet's cancel button, or the action run when the
 * popover is dismissed from outside. Every path ends in finishWith(), whose finished_ flag lets at
 * most one handler run.
 */
#include "platform/view/AlertController.h"

#include "platform/services/DeviceProfile.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/Button.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/PopoverController.h"

namespace platform {

namespace {

constexpr double kPopoverSheetWidth = 304;
// The action sheet's margin at each side of the screen, which the popover has no need of.
constexpr double kSheetScreenMargin = 8;

// The action sheet's drawing as a popover's content: laid out once for the popover's width, never
// queued (its own button handling stays idle; the controller adds its own).
class PopoverSheetView : public ActionSheet {
public:
    using ActionSheet::ActionSheet;

    // Fakes a screen wide enough that the sheet's margin subtraction leaves exactly width (304 +
    // 16 - 16 = 304), and tall enough that every button gets its full 44. It then moves the frame
    // to the origin, because layoutForScreen() placed it at the bottom of the fake screen.
    void layOutForWidth(double width) {
        layoutForScreen(Rect(0, 0, width + 2 * kSheetScreenMargin, 10000));
        setFrame(Rect(0, 0, frame().width(), frame().height()));
    }
};

} // namespace

std::shared_ptr<AlertController> AlertController::actionSheetWithTitle(std::string title) {
    return ViewController::make<AlertController>(std::move(title));
}

void AlertController::addAction(std::shared_ptr<AlertAction> action) {
    if (action)
        actions_.push_back(std::move(action));
}

// Only the first cancel-style action counts; later ones never get a button.
std::shared_ptr<AlertAction> AlertController::cancelAction() const {
    for (const auto& action : actions_) {
        if (action->style() == AlertActionStyle::Cancel)
            return action;
    }
    return nullptr;
}

void AlertController::presentFromScreen(const std::shared_ptr<ViewController>& presenter, bool animated) {
    // A second presentation, or one without a presenter, is ignored.
    if (presented_ || !presenter)
        return;
    presented_ = true;
    if (DeviceProfile::current().userInterfaceIdiom == UserInterfaceIdiom::Pad)
        presentInPopover(presenter, animated);
    else
        presentAsSheet(presenter);
}

void AlertController::presentAsSheet(const std::shared_ptr<ViewController>& presenter) {
    auto sheet = View::make<ActionSheet>(sheetTitle_);
    // byIndex maps a sheet button index to its action. With Delete, Cancel, Share added in that
    // order, Delete is 0, Share 1 and Cancel 2.
    std::vector<std::shared_ptr<AlertAction>> byIndex;
    for (const auto& action : actions_) {
        if (action->style() != AlertActionStyle::Cancel) {
            sheet->addButtonWithTitle(action->title());
            byIndex.push_back(action);
        }
    }
    if (auto cancel = cancelAction()) {
        sheet->setCancelButtonIndex(sheet->addButtonWithTitle(cancel->title()));
        byIndex.push_back(cancel);
    }
    // The sheet, kept by the queue while shown, keeps this controller until its dismissal ends.
    auto self = std::static_pointer_cast<AlertController>(shared_from_this());
    sheet->setCompletion([self, byIndex](int buttonIndex) {
        // An index outside byIndex runs nothing.
        if (buttonIndex >= 0 && static_cast<std::size_t>(buttonIndex) < byIndex.size())
            self->finishWith(byIndex[static_cast<std::size_t>(buttonIndex)]);
    });
    sheet_ = sheet;
    sheet->showInView(presenter->view());
}

void AlertController::presentInPopover(const std::shared_ptr<ViewController>& presenter, bool animated) {
    auto content = View::make<PopoverSheetView>(sheetTitle_);
    // The buttons belong to this controller's own view, so their targets hold it weakly; a strong
    // hold would make a cycle. A tap after finishing is ignored. Inside a popover, the action runs
    // only once the popover's dismissal completes.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(shared_from_this());
    for (const auto& action : actions_) {
        if (action->style() == AlertActionStyle::Cancel)
            continue;
        const int index = content->addButtonWithTitle(action->title());
        content->buttonAtIndex(index)->addTarget(
            [weak, action](Control&) {
                auto controller = weak.lock();
                if (!controller || controller->finished_)
                    return;
                auto popover = controller->containingPopover();
                if (!popover) {
                    controller->finishWith(action);
                    return;
                }
                popover->dismissPopoverAnimated(true,
                                                [controller, action] { controller->finishWith(action); });
            },
            ControlEventTouchUpInside);
    }
    content->layOutForWidth(kPopoverSheetWidth);
    setView(content);

    // Without a source view, the presenter's view anchors the popover, at sourceRect_ or else at
    // its whole bounds.
    auto sourceView = sourceView_.lock();
    if (!sourceView)
        sourceView = presenter->view();
    const Rect anchor = sourceRect_ ? *sourceRect_ : sourceView->bounds();
    auto popover = PopoverController::create(std::static_pointer_cast<ViewController>(shared_from_this()));
    // As the popover's delegate, this controller receives a dismissal from outside through
    // popoverControllerDidDismissPopover().
    popover->setDelegate(std::static_pointer_cast<AlertController>(shared_from_this()));
    popover->setPopoverContentSize(content->frame().size);
    popover->presentPopoverFromRect(anchor, sourceView, PopoverArrowDirectionAny, animated);
}

// With no cancel action, an outside dismissal runs nothing but still marks the controller
// finished, so later button taps are ignored.
void AlertController::popoverControllerDidDismissPopover(PopoverController&) {
    if (auto cancel = cancelAction())
        finishWith(cancel);
    else
        finished_ = true;
}

// The flag is set before the handler runs, so a handler that triggers another finish runs only
// once.
void AlertController::finishWith(const std::shared_ptr<AlertAction>& action) {
    if (finished_)
        return;
    finished_ = true;
    action->runHandler();
}

} // namespace platform
