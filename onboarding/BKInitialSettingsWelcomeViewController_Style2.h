#pragma once

#include "platform/view/Layer.h"
#include "ui/BKViewController.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The welcome screen of a first run in its plain style: the logo "quorbel.png", the greeting and an
// underlined link in white over the screen's background picture. The link turns the navigation over
// like a cube and pushes a plain screen of no content of its own; this style does not lead to the
// registration (the table style, BKInitialSettingsWelcomeViewController, does). It has no drop-down
// menu, no help and no bar icon. Main thread only.
class BKInitialSettingsWelcomeViewController_Style2 : public BKViewController,
                                                      public platform::LayerAnimationDelegate {
public:
    BKInitialSettingsWelcomeViewController_Style2() = default;
    std::string className() const override { return "BKInitialSettingsWelcomeViewController_Style2"; }

    // The picture behind the content; it accepts user interaction.
    const std::shared_ptr<platform::ImageView>& imgV() const { return imgV_; }
    void setImgV(std::shared_ptr<platform::ImageView> view) { imgV_ = std::move(view); }
    // The underlined link, once the view has loaded.
    const std::shared_ptr<platform::Label>& initialSettingsLink() const { return link_; }

    void viewDidLoad() override;

    // The link's tap: a cube turn from the left (1.0 s, ease in and out) on the navigation
    // controller's view, the navigation bar shown, and a new plain screen pushed.
    void initialSettingsTapped();

private:
    std::shared_ptr<platform::ImageView> imgV_;
    std::shared_ptr<platform::Label> link_;
};
