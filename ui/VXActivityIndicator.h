#pragma once

#include "platform/view/Color.h"
#include "platform/view/View.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
}

// The full-screen overlay shown while a server command runs: it covers the application's main window
// (never an alert's window) with a blurred picture of the screen taken when it starts, takes every
// tap, and pulses a small ring in the middle. The caller makes one per wait, keeps it, starts it once
// and stops it on every outcome; a stopped overlay is not started again.
class VXActivityIndicator : public platform::View {
public:
    VXActivityIndicator();
    explicit VXActivityIndicator(platform::Rect frame);
    std::string className() const override { return "VXActivityIndicator"; }

    // 0 light, 1 extra light, 2 dark, 3 the overlay's own light blur (the default); any other
    // value shows the picture untreated.
    std::int32_t blurEffect() const { return blurEffect_; }
    void setBlurEffect(std::int32_t effect) { blurEffect_ = effect; }
    // The colour of the ring's border; black by default.
    const platform::ColorRef& styleColor() const { return styleColor_; }
    void setStyleColor(platform::ColorRef color) { styleColor_ = std::move(color); }

    // Covers the screen, takes a fresh picture of it as the background, adds the pulsing ring and
    // joins the main window above everything. Without a main window the overlay is built but shown
    // nowhere.
    void startAnimating();
    // Leaves the window and lets the picture of the screen go; the ring and its animation go with the
    // overlay.
    void stopAnimating();
    // The main window as it looks now, at one pixel a point, treated by blurEffect(). Null when
    // there is no main window or the picture could not be taken.
    std::shared_ptr<platform::Image> getBlurredImage() const;

    // The pulsing ring while started; null before.
    const std::shared_ptr<platform::View>& ring() const { return ring_; }

private:
    std::int32_t blurEffect_ = 3;
    platform::ColorRef styleColor_ = platform::Color::black();
    std::shared_ptr<platform::View> ring_;
};
