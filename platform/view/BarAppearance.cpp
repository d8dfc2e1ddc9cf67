#include "platform/view/BarAppearance.h"

namespace platform {

namespace {
BarAppearance& slot() {
    static BarAppearance appearance;
    return appearance;
}
} // namespace

BarAppearance& BarAppearance::shared() {
    return slot();
}

void BarAppearance::reset() {
    slot() = BarAppearance{};
}

} // namespace platform
