/*
 * Holds one static BarAppearance; reset() assigns defaults into that same object, so references
 * from shared() stay valid.
 */
#include "platform/view/BarAppearance.h"

namespace platform {

namespace {
BarAppearance& barAppearanceSlot() {
    static BarAppearance appearance;
    return appearance;
}
} // namespace

BarAppearance& BarAppearance::shared() {
    return barAppearanceSlot();
}

void BarAppearance::reset() {
    barAppearanceSlot() = BarAppearance{};
}

} // namespace platform
