#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/PopoverControllerDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class PopoverBackdropView;
class PopoverView;
class View;
class ViewController;
class Window;

// How long a popover takes to fade in and out, on the run loop's clock.
inline constexpr double kPopoverTransitionDuration = 0.2;

// Shows a content controller in a panel next to a rectangle of a view, with an arrow pointing at it
// (tablets). The popover goes on top of the anchor view's window, over a clear backdrop: a tap
// outside the panel asks the delegate, dismisses the popover and then tells the delegate it did.
//
// Ownership: the presenter keeps the popover controller and the popover keeps its content controller;
// while shown, the window keeps the popover too, so one on screen never loses its controller. The
// content controller learns its popover (containingPopover) and can dismiss it with
// dismissViewControllerAnimated. The delegate is held weakly. Main thread only.
class PopoverController : public std::enable_shared_from_this<PopoverController> {
public:
    static std::shared_ptr<PopoverController> create(std::shared_ptr<ViewController> content);
    explicit PopoverController(std::shared_ptr<ViewController> content);
    ~PopoverController();
    PopoverController(const PopoverController&) = delete;
    PopoverController& operator=(const PopoverController&) = delete;

    const std::shared_ptr<ViewController>& contentViewController() const { return content_; }
    std::shared_ptr<PopoverControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<PopoverControllerDelegate>& delegate) { delegate_ = delegate; }

    // The size of the content area (320 x 320 unless set); shrunk when the screen leaves less room.
    Size popoverContentSize() const { return contentSize_; }
    void setPopoverContentSize(Size size) { contentSize_ = size; }

    // Shows the popover next to `rect` (in `view`'s coordinates), its arrow one of the permitted
    // PopoverArrowDirection flags. The content is told it appears; animated, it fades in and is told
    // it did after kPopoverTransitionDuration. A popover already shown moves to the new anchor. Does
    // nothing when `view` is not in a window.
    void presentPopoverFromRect(Rect rect, const std::shared_ptr<View>& view,
                                std::uint32_t permittedArrowDirections, bool animated);
    // Takes the popover away (fading when animated) without telling the delegate; the completion runs
    // once it has left the screen. Does nothing but run the completion when it is not shown.
    void dismissPopoverAnimated(bool animated, std::function<void()> completion = {});

    // True from the presentation until a dismissal starts.
    bool isPopoverVisible() const { return visible_; }
    // The arrow's direction while shown; PopoverArrowDirectionUnknown before the first presentation.
    std::uint32_t popoverArrowDirection() const { return arrowDirection_; }
    // The panel on screen, or null.
    std::shared_ptr<PopoverView> popoverView() const;

    // The popovers shown in `window`, the one on top last; one on its way out no longer counts.
    static std::vector<std::shared_ptr<PopoverController>> shownIn(const Window& window);

private:
    void tappedOutside();
    void takeDown(bool animated, bool byTapOutside, std::function<void()> completion);

    std::shared_ptr<ViewController> content_;
    std::weak_ptr<PopoverControllerDelegate> delegate_;
    Size contentSize_{320, 320};
    bool visible_ = false;
    std::uint32_t arrowDirection_ = PopoverArrowDirectionUnknown;
    std::weak_ptr<PopoverBackdropView> backdrop_;
    std::weak_ptr<PopoverView> panel_;
    // Counts presentations and dismissals, so that the end of a transition overtaken by a later one
    // changes nothing.
    std::uint64_t transition_ = 0;
};

} // namespace platform
