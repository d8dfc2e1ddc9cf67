#pragma once

#include <functional>
#include <memory>

namespace platform {
class View;
} // namespace platform

// The band above the bill form's identifiers, `width` wide: a three-line hint
// ("APPLICATION_UI_ENTERBILLINFO") in her text colour as the form captions are, and under it, centred, the
// bar-code button
// ("APPLICATION_UI_BARCODEREADER" beside the bar-code picture), whose tap runs `openScanner`. The button
// keeps kBKHeaderCaptionGap below the hint's lines, and the band grows with them
// (BKBillPaymentHeaderHeight).
std::shared_ptr<platform::View> BKBillPaymentHeaderView(double width, std::function<void()> openScanner);
double BKBillPaymentHeaderHeight(double width);
