#pragma once

#include "platform/view/Control.h"
#include "platform/view/Layer.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The tile button of the menus: a round image well at the top, a title label near the bottom, and a
// ripple when touched (a ring that grows from the well to one and a half times its size and fades
// out in one second). Screens set the image, title, fonts and colours after making it.
class VXButton : public platform::Control, public platform::LayerAnimationDelegate {
public:
    explicit VXButton(platform::Rect frame);
    std::string className() const override { return "VXButton"; }
    std::string dumpAttributes() const override;

    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    void setImageView(std::shared_ptr<platform::ImageView> view) { imageView_ = std::move(view); }
    const std::shared_ptr<platform::Label>& titleLable() const { return titleLable_; }
    void setTitleLable(std::shared_ptr<platform::Label> label) { titleLable_ = std::move(label); }
    const std::string& Title() const { return title_; }
    // Stores the title and shows it in the title label.
    void setTitle(std::string title);
    bool showAnimation() const { return showAnimation_; }
    void setShowAnimation(bool on) { showAnimation_ = on; }

    // Starts the ripple when showAnimation is on; always goes on tracking the touch.
    virtual bool beginTrackingWithTouch(const platform::Touch& touch);
    void touchesBegan(const platform::Touch& touch) override;

    // The ripple's end, finished or not: the ring goes.
    void animationDidStopFinished(const platform::LayerAnimation& animation, bool finished) override;

    // The ring of the running ripple, or null.
    const std::shared_ptr<platform::View>& circlelayer() const { return circlelayer_; }

protected:
    void didMake() override;

private:
    void startRipple();

    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::Label> titleLable_;
    std::string title_;
    bool showAnimation_ = true;
    // The ring is a view of its own standing in for a sublayer; it takes no touches.
    std::shared_ptr<platform::View> circlelayer_;
};
