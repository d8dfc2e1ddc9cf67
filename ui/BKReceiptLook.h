#pragma once

#include "platform/view/Color.h"
#include "platform/view/Geometry.h"
#include "ui/BKValueFit.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Image;
class View;
} // namespace platform

class BKTextFieldCell;

// The look every receipt shares (the statement receipt, the transfer receipt and the receipts built
// on them): rows of the prototype "receiptDataCell" with captions in her text colour beside values on a
// light blue band, and a centred header text in her text colour above the first section.

inline constexpr std::string_view kBKReceiptCellIdentifier = "receiptDataCell";

// Her text colour as it reads on her background (BKThemeTextColor): captions and the kind names under them.
platform::ColorRef BKReceiptCaptionColor();
// RGB (232, 243, 255): the band behind every value.
platform::ColorRef BKReceiptValueBackgroundColor();
// The same colour: the header text.
platform::ColorRef BKReceiptHeaderTextColor();

// The rows a receipt's cells are made for.
enum class BKReceiptCellParts {
    // A caption and a value.
    CaptionAndValue,
    // Also a second caption (the kind of the number shown) and a logo, for rows that show a card,
    // account or IBAN; see BKShowReceiptKind.
    WithKindAndLogo,
};

// A row `rowHeight` high of a table `width` wide: the caption on the reading side (left in English,
// right in Persian), the value beside it on its band (twice as high on a tablet, and never higher than
// the row less its insets; the logo's square fits the band). The value is shown, never edited. The
// cell's views take the language font and alignment at the settings' size. In a row given more height
// (BKReceiptValueRowHeight) the caption's column and the band grow with it, the logo staying in the middle.
std::shared_ptr<BKTextFieldCell> BKMakeReceiptCell(double width, double rowHeight, BKReceiptCellParts parts);

// Fits the value to its band, so that neither a name nor an amount with its unit is ever cut: the language
// font at the settings' size, shrinking to the band's width down to the smallest size the settings offer,
// and below that wrapping at that size onto as many lines as it needs, which the row's height must hold
// (BKReceiptValueRowHeight). A row that gives `fitting` Wraps (a name on a confirmation) wraps its words
// at the settings' size instead. Safe on a reused cell.
void BKFitReceiptValue(BKTextFieldCell& cell, BKValueFitting fitting = BKValueFitting::ShrinksThenWraps);

// The height of a row of a table `width` wide, whose rows are `rowHeight` high, that shows `value` (beside
// a logo when `besideLogo`) fitted as `fitting` says: `rowHeight`, or more where the value needs more than
// one line.
double BKReceiptValueRowHeight(double width, double rowHeight, const std::string& value, bool besideLogo,
                               BKValueFitting fitting = BKValueFitting::ShrinksThenWraps);

// Shows `logo` (if any) at the far end of the value band, the value's text kept clear of it, and
// `kindName` under the caption; with no kind name (null or empty) the caption takes the row's full
// height. The band and the logo stand in the middle of the cell's height. For cells made
// WithKindAndLogo; does nothing to the parts a cell lacks.
void BKShowReceiptKind(BKTextFieldCell& cell, const std::string* kindName,
                       const std::shared_ptr<platform::Image>& logo);

// The height of a row `width` wide that shows `kindName` under `caption`: `rowHeight`, or more when the
// half of the caption's column each is given holds less than a line of either at the settings' size (a
// Persian line is taller than an English one).
double BKReceiptKindRowHeight(double width, double rowHeight, const std::string& caption,
                              const std::string& kindName);

// The header above the first section: a view of `viewFrame` holding a centred label of `labelFrame`
// and `lines` lines in the header colour, the language font at `fontSize`, on a clear background.
std::shared_ptr<platform::View> BKMakeReceiptHeader(platform::Rect viewFrame, platform::Rect labelFrame,
                                                    std::string text, double fontSize, int lines = 2);
