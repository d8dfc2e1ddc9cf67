#pragma once

#include "platform/view/AlertAction.h"
#include "platform/view/Geometry.h"
#include "platform/view/PopoverControllerDelegate.h"
#include "platform/view/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ActionSheet;
class View;

// Choices in the action-sheet style, each an AlertAction, presented by a screen.
//
// On a phone it shows as an ActionSheet (the same drawing, queue and taps): the default actions in
// the order added, the first cancel action as the sheet's cancel button. On a tablet (idiom Pad) it
// shows the sheet's drawing in a popover pointing at the source rectangle of the source view (the
// presenter's view and its bounds when none is set), without the cancel action: a tap outside the
// popover chooses it. Either way a choice takes the sheet away and then runs the action's handler,
// once; later taps do nothing. While shown, the alert queue (phone) or the window (tablet) keeps it
// alive. Main thread only.
class AlertController : public ViewController, public PopoverControllerDelegate {
public:
    static std::shared_ptr<AlertController> actionSheetWithTitle(std::string title);
    explicit AlertController(std::string title) : sheetTitle_(std::move(title)) {}
    std::string className() const override { return "AlertController"; }

    const std::string& sheetTitle() const { return sheetTitle_; }
    void addAction(std::shared_ptr<AlertAction> action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }

    // The popover's anchor on a tablet. The source view is held weakly.
    void setSourceView(const std::shared_ptr<View>& view) { sourceView_ = view; }
    void setSourceRect(Rect rect) { sourceRect_ = rect; }

    // Shows the choices for `presenter` (see above). Ignored once shown.
    void presentFromScreen(const std::shared_ptr<ViewController>& presenter, bool animated);

    // The phone's sheet while it exists, or null.
    std::shared_ptr<ActionSheet> sheet() const { return sheet_.lock(); }
    bool isFinished() const { return finished_; }

    void popoverControllerDidDismissPopover(PopoverController& popover) override;

private:
    void presentAsSheet(const std::shared_ptr<ViewController>& presenter);
    void presentInPopover(const std::shared_ptr<ViewController>& presenter, bool animated);
    std::shared_ptr<AlertAction> cancelAction() const;
    // Runs the action's handler unless an action ran already.
    void finishWith(const std::shared_ptr<AlertAction>& action);

    std::string sheetTitle_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::weak_ptr<View> sourceView_;
    std::optional<Rect> sourceRect_;
    std::weak_ptr<ActionSheet> sheet_;
    bool presented_ = false;
    bool finished_ = false;
};

} // namespace platform
