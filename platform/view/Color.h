#pragma once

#include <memory>

namespace platform {

class Color;
// Colours are shared, immutable objects. Two colours are "the same colour object" only when they are
// the same pointer; settings compare them that way, so a freshly made colour always counts as a
// change even when its components are equal.
using ColorRef = std::shared_ptr<const Color>;

// A colour in the device RGB space; components from 0 to 1.
class Color {
public:
    static ColorRef rgba(double red, double green, double blue, double alpha = 1.0);
    // Components given from 0 to 255, as colour pickers and themes state them.
    static ColorRef rgb255(double red, double green, double blue, double alpha = 1.0);
    static ColorRef white() { return rgba(1, 1, 1, 1); }
    static ColorRef black() { return rgba(0, 0, 0, 1); }
    static ColorRef clear() { return rgba(0, 0, 0, 0); }
    static ColorRef gray() { return rgba(0.5, 0.5, 0.5, 1); }
    static ColorRef orange() { return rgba(1, 0.5, 0, 1); }
    static ColorRef blueColor() { return rgba(0, 0, 1, 1); }
    // A grey: `white` from 0 (black) to 1 (white). Such a colour reads back as white and alpha.
    static ColorRef withWhite(double white, double alpha);
    static ColorRef withHueSaturationBrightness(double hue, double saturation, double brightness,
                                                double alpha);

    // The colour's components in hue, saturation, brightness and alpha (always available here).
    struct HSBA {
        double hue, saturation, brightness, alpha;
    };
    HSBA hsba() const;
    // True when the colour was made as a grey, with its white level and alpha.
    bool getWhite(double& white, double& alpha) const;

    double red() const { return red_; }
    double green() const { return green_; }
    double blue() const { return blue_; }
    double alpha() const { return alpha_; }

    bool hasSameComponents(const Color& other) const;

    Color(double red, double green, double blue, double alpha);

private:
    double red_, green_, blue_, alpha_;
    bool grey_ = false;
};

} // namespace platform
