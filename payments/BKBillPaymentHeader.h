#pragma once

#include <functional>
#include <memory>

namespace platform {
class View;
} // namespace platform

// The band above the bill form's identifiers.
inline constexpr double kBKBillPaymentHeaderHeight = 120;

// The band, `width` wide: a three-line hint ("APPLICATION_UI_ENTERBILLINFO") in the form captions' grey,
// and under it, centred, the bar-code button ("APPLICATION_UI_BARCODEREADER" beside the bar-code
// picture), whose tap runs `openScanner`.
std::shared_ptr<platform::View> BKBillPaymentHeaderView(double width, std::function<void()> openScanner);
