#pragma once

#include "platform/view/Color.h"
#include "platform/view/NavigationItem.h"

namespace platform {

// The global look of bars, set once at launch (the platform's appearance proxies). Bars made
// afterwards take it; bars that exist keep what they have.
struct BarAppearance {
    struct NavigationBarLook {
        ColorRef barTintColor;
        ColorRef tintColor;
        TextAttributes titleTextAttributes;
    } navigationBar;
    struct BarButtonItemLook {
        TextAttributes titleTextAttributesNormal;
    } barButtonItem;
    struct ToolbarLook {
        ColorRef barTintColor;
        ColorRef tintColor;
    } toolbar;

    static BarAppearance& shared();
    static void reset();
};

} // namespace platform
