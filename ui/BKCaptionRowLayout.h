#pragma once

#include "platform/view/Geometry.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKMeasureSetting.h"

#include <string_view>

// How a form's caption-and-value row lays out its caption and its value, and how high it is, in the
// language's font at the settings' size.
//
// The value's column holds the row's longest value (a card, an IBAN or an account number as the row
// shows it) whole: a number shrinks to fit its column but never below the smallest size the settings
// offer (BKOfferedFontSizes). Where the value's share of the row cannot hold it at that size, the value
// takes the room it needs, at its own size where the caption then still fits the row beside it, else at
// the smallest size, and the caption takes the rest; where the rest cannot hold the caption on two
// lines, the caption stands above the value and both run across the row, which grows to hold them.
//
// The caption takes up to two lines of its column. Where they would have to shrink by more than a
// quarter of the chosen size to fit the row's height, the row grows to hold them at the chosen size;
// on a tablet, whose forms have the room, the row grows wherever the caption would shrink at all. A
// table that asks its rows' heights (BKFormTableViewController) gives each row the height its layout
// says; a row left at its table's height keeps the caption shrinking to fit.
// A value's field is this high at most, beside its caption or below it.
inline constexpr double kBKCaptionRowValueHeight = 40;

struct BKCaptionRowLayout {
    BKCaptionColumns columns{};
    // The caption above the value, the two across the row, rather than side by side.
    bool stacked = false;
    // The height of the caption's lines when stacked.
    double captionHeight = 0;
    // The height of the table's rows it was laid out for, and the row's height: the table's, or more
    // when the caption or the stacked value needs it.
    double tableRowHeight = 0;
    double height = 0;

    // What it was measured in: the row's width, the language, the settings' font size, the device and the
    // text metric.
    BKMeasureSetting measuredIn{};

    // The caption's and the value's frames in a row `rowHeight` high; the value is kBKCaptionRowValueHeight
    // high at most, in the middle of the row beside the caption or below the caption.
    platform::Rect captionFrame(double rowHeight) const;
    platform::Rect valueFrame(double rowHeight) const;
    // Whether this is still the layout of its row (the same caption and value) in a row `rowWidth` wide of
    // a table whose rows are `tableRowHeight` high: it was laid out for them in the setting in force
    // (BKMeasureSetting). Laying a row out measures its texts several times, so a screen that lays the
    // same row out again and again (for its height, then for its cell, at every reload) keeps it while
    // this holds.
    bool holdsFor(double rowWidth, double tableRowHeight) const;
};

// The least height of a caption-and-value row at the settings' font size: a table's usual row, or more
// where a line of the language's letters at that size needs more between the insets (Persian on a tablet
// at its larger sizes), so that a caption of one line keeps the chosen size. A form's table takes it as
// the height of every row that names none.
double BKCaptionRowLeastHeight();

// The layout of a row `rowWidth` wide in a table whose rows are `rowHeight` high, whose caption takes
// `captionShare` of the room the margins leave (BKCaptionAndValueColumns) unless the value needs more;
// `longestValue` is empty when the row's value has no longest form (free text).
BKCaptionRowLayout BKLayCaptionRow(double rowWidth, double rowHeight, double captionShare,
                                   std::string_view caption, std::string_view longestValue);
