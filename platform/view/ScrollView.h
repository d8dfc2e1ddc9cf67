#pragma once

#include "platform/view/View.h"

#include <memory>

namespace platform {

class ScrollView;

// Told of scrolling; held weakly.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
};

// A view whose content is larger than itself: the content offset is the bounds' origin. It clips its
// content to its bounds from the start (a plain view does not): a text view's lines, a table's rows and
// whatever a screen adds to them show only inside the box and where it is scrolled to. A screen may turn
// that off with setClipsToBounds(false). Taps stop at a view's bounds either way.
class ScrollView : public View {
public:
    explicit ScrollView(Rect frame = Rect()) : View(frame) { setClipsToBounds(true); }
    std::string className() const override { return "ScrollView"; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    Point contentOffset() const { return bounds().origin; }
    virtual void setContentOffset(Point offset, bool animated = false);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets insets) { contentInset_ = insets; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    bool bounces() const { return bounces_; }
    void setBounces(bool on) { bounces_ = on; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool on) { showsVertical_ = on; }

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }

    // A user's drag by (dx, dy) points of content (tests and the shell): tells the delegate the drag
    // begins, then moves the offset within the content (nothing when scrolling is off).
    void dragBy(double dx, double dy);

private:
    Size contentSize_;
    EdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool bounces_ = true;
    bool showsVertical_ = true;
    std::weak_ptr<ScrollViewDelegate> delegate_;
};

} // namespace platform
