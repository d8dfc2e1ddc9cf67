#pragma once

#include "platform/view/Color.h"
#include "platform/view/NavigationItem.h"

namespace platform {

// The global look of bars (the platform's appearance proxies), set at launch and again whenever the
// application changes it. Bars made afterwards take their colours and title attributes from it; bars
// that exist keep what they have. A bar button reads the shared button font each time it is laid out
// and drawn.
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
