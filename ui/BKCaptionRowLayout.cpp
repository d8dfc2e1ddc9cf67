#include "ui/BKCaptionRowLayout.h"

#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kCaptionRowLines = 2;
// A value is drawn in a field, which leaves a little of its room free around a text shrunk to fit.
constexpr double kCaptionRowValueSlack = 2;
// The least part of the chosen size a phone's caption shrinks to before its row grows: smaller, it reads
// far below the captions around it.
constexpr double kCaptionRowPhoneLeastScale = 0.75;

// Whether `caption` in `font` shrunk to `scale` of its size lies on at most two lines of `width`, no word
// broken, within `height`.
bool captionRowFits(std::string_view caption, const platform::Font& font, double scale, double width,
                    double height) {
    const auto& metrics = platform::TextMetrics::shared();
    const double room = width / scale;
    for (std::size_t start = 0; start < caption.size();) {
        const std::size_t end = std::min(caption.find_first_of(" \n", start), caption.size());
        if (end > start && metrics.measure(caption.substr(start, end - start), font, 0, 1).width > room)
            return false;
        start = end + 1;
    }
    const double all = metrics.measure(caption, font, room, 0).height;
    return metrics.measure(caption, font, room, kCaptionRowLines).height >= all && all * scale <= height;
}

} // namespace

platform::Rect BKCaptionRowLayout::captionFrame(double rowHeight) const {
    if (!stacked)
        return columns.captionFrame(rowHeight);
    return platform::Rect(columns.captionX, kBKCaptionRowInset, columns.captionWidth, captionHeight);
}

platform::Rect BKCaptionRowLayout::valueFrame(double rowHeight) const {
    if (!stacked) {
        const double height = std::min(kBKCaptionRowValueHeight, rowHeight);
        return platform::Rect(columns.valueX, (rowHeight - height) / 2, columns.valueWidth, height);
    }
    const double top = kBKCaptionRowInset + captionHeight;
    const double height = std::clamp(rowHeight - kBKCaptionRowInset - top, 0.0, kBKCaptionRowValueHeight);
    return platform::Rect(columns.valueX, top, columns.valueWidth, height);
}

double BKCaptionRowLeastHeight() {
    // A letter of the language's own script: the fonts' lines differ in height from one script to another.
    const std::string_view letter = BKUtility::sharedUtility().Language() == 1 ? "A" : "\u0627";
    const double line = platform::TextMetrics::shared().measure(letter, BKLanguageFont(), 0, 1).height;
    return std::max(platform::TableView::kDefaultRowHeight, std::ceil(line + 2 * kBKCaptionRowInset));
}

bool BKCaptionRowLayout::holdsFor(double width, double rowHeight) const {
    return rowHeight == tableRowHeight && measuredIn == BKMeasureSetting::inForce(width);
}

BKCaptionRowLayout BKLayCaptionRow(double rowWidth, double rowHeight, double captionShare,
                                   std::string_view caption, std::string_view longestValue) {
    const auto& metrics = platform::TextMetrics::shared();
    const platform::Font font = BKLanguageFont();
    const bool tablet = platform::isTablet();
    const double leastScale = tablet ? 1.0 : kCaptionRowPhoneLeastScale;
    BKCaptionRowLayout layout;
    layout.columns = BKCaptionAndValueColumns(rowWidth, captionShare);
    layout.tableRowHeight = rowHeight;
    layout.measuredIn = BKMeasureSetting::inForce(rowWidth);
    if (!longestValue.empty()) {
        // The value's need at the chosen size, and at the smallest size offered (unhinted letters make a
        // text's width at a smaller size its width scaled down).
        const double natural = metrics.measure(longestValue, font, 0, 1).width;
        const double atItsSize = std::ceil(natural) + kCaptionRowValueSlack;
        const double atTheLeast = std::ceil(natural * BKSmallestOfferedScale(font)) + kCaptionRowValueSlack;
        const double inner = rowWidth - 3 * kBKCaptionRowMargin;
        const double anyHeight = std::numeric_limits<double>::max();
        const double captionBox = rowHeight - 2 * kBKCaptionRowInset;
        if (atTheLeast <= layout.columns.valueWidth) {
            // The value shows in its share, shrunk where it must be, no further than the smallest size
            // offered: its column lines up with the other rows'.
        } else if (inner - atItsSize > 0 &&
                   captionRowFits(caption, font, leastScale, inner - atItsSize, captionBox)) {
            // The value takes what it needs at its size where the caption fits the row beside it.
            layout.columns = BKMeasuredCaptionColumns(rowWidth, inner - atItsSize, atItsSize);
        } else if (inner - atTheLeast > 0 &&
                   captionRowFits(caption, font, leastScale, inner - atTheLeast, anyHeight)) {
            // The value takes what it needs at the smallest size; the caption takes the rest, the row
            // growing for its lines where it must.
            layout.columns = BKMeasuredCaptionColumns(rowWidth, inner - atTheLeast, atTheLeast);
        } else {
            const double across = rowWidth - 2 * kBKCaptionRowMargin;
            layout.columns = {kBKCaptionRowMargin, across, kBKCaptionRowMargin, across};
            layout.stacked = true;
        }
    }
    const double captionNeed =
        metrics.measure(caption, font, layout.columns.captionWidth, kCaptionRowLines).height;
    if (layout.stacked) {
        layout.captionHeight = captionNeed;
        layout.height = std::max(rowHeight, 2 * kBKCaptionRowInset + captionNeed + kBKCaptionRowValueHeight);
    } else if (captionRowFits(caption, font, leastScale, layout.columns.captionWidth,
                              rowHeight - 2 * kBKCaptionRowInset)) {
        layout.height = rowHeight;
    } else {
        layout.height = std::max(rowHeight, 2 * kBKCaptionRowInset + captionNeed);
    }
    return layout;
}
