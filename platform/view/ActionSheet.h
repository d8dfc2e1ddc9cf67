#pragma once

#include "platform/view/ActionSheetDelegate.h"
#include "platform/view/AlertPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sheet of choices at the bottom of the screen, over a dimmed screen. Button indices: the
// destructive button first (0) when there is one, then the other buttons, then the cancel button,
// then those added later. The cancel button is laid out at the bottom whatever its index.
//
// showInView() puts it in the AlertQueue (the same queue as alerts); from then until its dismissal
// has ended the queue keeps it alive. Before it appears, the delegate's willPresentActionSheet sees
// the title label and every button (with its titleLabel) already laid out as subviews. The delegate
// and the view it is shown in are held weakly.
class ActionSheet : public AlertPanel {
public:
    static std::shared_ptr<ActionSheet> create(std::string title,
                                               const std::shared_ptr<ActionSheetDelegate>& delegate,
                                               const std::string& cancelButtonTitle,
                                               const std::string& destructiveButtonTitle,
                                               const std::vector<std::string>& otherButtonTitles = {});

    // Made through create() or View::make<ActionSheet>(title) (then without buttons).
    explicit ActionSheet(std::string title);
    std::string className() const override { return "ActionSheet"; }
    Kind kind() const override { return Kind::ActionSheet; }

    std::shared_ptr<ActionSheetDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ActionSheetDelegate>& delegate) { delegate_ = delegate; }

    // -1 when there is none.
    int destructiveButtonIndex() const { return destructiveButtonIndex_; }
    void setDestructiveButtonIndex(int index);
    // The first button that is neither the cancel nor the destructive button, -1 when there is none.
    int firstOtherButtonIndex() const;

    // Shows the sheet now, or after the alerts and sheets already shown or waiting. `view` is the
    // view the sheet belongs to; the sheet shows in its own window all the same.
    void showInView(const std::shared_ptr<View>& view);
    std::shared_ptr<View> shownInView() const { return shownInView_.lock(); }

protected:
    void layoutForScreen(Rect screen) override;
    void applyPresentationState(bool shown) override;
    void styleButton(Button& button, bool isCancel) const override;
    void sendWillPresent() override;
    void sendDidPresent() override;
    void sendClicked(int buttonIndex) override;
    void sendCancel() override;
    void sendWillDismiss(int buttonIndex) override;
    void sendDidDismiss(int buttonIndex) override;

private:
    std::weak_ptr<ActionSheetDelegate> delegate_;
    std::weak_ptr<View> shownInView_;
    int destructiveButtonIndex_ = -1;
    // Where the sheet rests while shown; it slides up from below the screen to there.
    Rect restingFrame_;
    Rect screen_;
};

} // namespace platform
