#include "ui/BKValueFit.h"

#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The part of the room a shrunk line leaves free: measured widths are rounded to whole points.
constexpr double kValueFitMargin = 0.99;

platform::Font atSize(platform::Font font, double size) {
    font.pointSize = size;
    return font;
}

// The width of the widest word of `text` on its own line.
double widestWord(std::string_view text, const platform::Font& font) {
    const auto& metrics = platform::TextMetrics::shared();
    double widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start)
            widest = std::max(widest, metrics.measure(text.substr(start, end - start), font, 0, 1).width);
        start = end + 1;
    }
    return widest;
}

} // namespace

BKValueFit BKFitValue(std::string_view text, const platform::Font& font, double width,
                      BKValueFitting fitting) {
    const auto& metrics = platform::TextMetrics::shared();
    const double size = font.pointSize;
    const double least = size * BKSmallestOfferedScale(font);
    const auto lines = [&](double at) {
        return BKValueFit{at, true, metrics.measure(text, atSize(font, at), width, 0).height};
    };
    if (width <= 0 || text.empty())
        return {size, false, metrics.measure("", font, 0, 1).height};
    if (fitting == BKValueFitting::Wraps) {
        // A word wider than the room would be broken inside: the words shrink until the widest fits.
        const double word = widestWord(text, font);
        const double scaled = word > width ? std::max(least, size * kValueFitMargin * width / word) : size;
        const platform::Size oneLine = metrics.measure(text, atSize(font, scaled), 0, 1);
        if (oneLine.width <= width)
            return {scaled, false, oneLine.height};
        return lines(scaled);
    }
    const double natural = metrics.measure(text, font, 0, 1).width;
    if (natural <= width)
        return {size, false, metrics.measure(text, font, 0, 1).height};
    const double shrunk = size * kValueFitMargin * width / natural;
    if (shrunk >= least)
        return {shrunk, false, metrics.measure(text, atSize(font, shrunk), 0, 1).height};
    return lines(least);
}

void BKShowFittedValue(platform::Label& label, std::string text, const platform::Font& font,
                       BKValueFitting fitting) {
    const BKValueFit fit = BKFitValue(text, font, label.bounds().width(), fitting);
    label.setLineBreakMode(fit.wraps ? platform::LineBreakMode::WordWrap
                                     : platform::LineBreakMode::TruncateTail);
    label.setNumberOfLines(fit.wraps ? 0 : 1);
    // One line is shrunk as it is drawn, to exactly its room; lines take the size found, and shrink a
    // little further only should they still not fit the height the row was given for them.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setFont(fit.wraps ? atSize(font, fit.fontSize) : font);
    label.setMinimumScaleFactor(BKSmallestOfferedScale(label.font()));
    label.setText(std::move(text));
}
