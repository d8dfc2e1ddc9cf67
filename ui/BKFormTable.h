#pragma once

#include "platform/view/TextField.h"
#include "ui/BKCaptionRowLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class TableView;
class TableViewCell;
class View;
} // namespace platform

class BKTextFieldCell;

// The common look of the form tables: section headers, the send row and the caption-and-field row.
// Everything takes the language's font, alignment and colours at the moment it is made.

inline constexpr double kBKFormSectionHeaderHeight = 50;
inline constexpr double kBKFormRowHeight = 59;

// The keyboard of numeric fields: the ASCII-capable number pad from system 10.0 on, the plain number
// pad before.
platform::KeyboardType BKNumericKeyboardType();

// A section header: a band 30 points high and `width` wide holding a caption 10 points from its top,
// in her text colour (BKThemeTextColor), centred, on a clear background; a long caption takes up to `lines`
// lines below it and shrinks to fit. The header is kBKFormSectionHeaderHeight high, or higher where the
// caption's lines would otherwise come closer than kBKHeaderCaptionFootGap to the row below
// (BKFormSectionHeaderHeight).
inline constexpr int kBKFormSectionHeaderLines = 2;
std::shared_ptr<platform::View> BKFormSectionHeaderView(double width, const std::string& text,
                                                        int lines = kBKFormSectionHeaderLines);
double BKFormSectionHeaderHeight(double width, const std::string& text,
                                 int lines = kBKFormSectionHeaderLines);

// The send row ("defaultCell"): the title centred on the bar colour, in the bars' buttons' colour (white,
// or black on a light bar colour: BKBarButtonColor).
void BKStyleSendRow(platform::TableViewCell& cell, const std::string& title);

// A caption-and-field row as the storyboards' prototypes lay it out for a table `width` wide: the
// caption on the reading side (right in Persian, left in English), the field beside it, both styled
// by the cell. Screens set texts, placeholders, secure entry and the field's delegate themselves. A
// table with lower rows gives their height. Filled by BKFillFieldRow, the row lays itself out for what
// it shows (ui/BKCaptionRowLayout.h): a number's column holds the row's longest number whole, and a
// caption that needs more height than the row has asks for it (BKFieldRowHeight).
std::shared_ptr<BKTextFieldCell> BKMakeTextFieldCell(const std::string& reuseIdentifier, double width,
                                                     double rowHeight = kBKFormRowHeight);

// What a caption-and-field row of a form shows.
struct BKFieldRow {
    std::string caption;
    // The field's placeholder; the caption when empty.
    std::string placeholder;
    // What the field holds: the value typed so far for this row (a reused cell stands for a new row).
    std::string text;
    // The widest text the field will show, when it has one (a card, an IBAN or an account number as the
    // row shows it, or a value that cannot be changed): the row gives it room to show whole.
    std::string longestText;
    std::int64_t tag = 0;
    platform::KeyboardType keyboard = platform::KeyboardType::Default;
    bool secure = false;
    // Free words kept on the device (a saved entry's name) are taken as typed; any other field reads
    // the digits typed or pasted into it as ASCII ones (ui/BKDigitFields.h).
    bool freeText = false;
};

// Fills a caption-and-field cell for `row`: no selection highlight, the caption, and the field with
// the row's placeholder, tag, keyboard, digit reading, secure entry and text, `delegate` answering
// for it; a cell made by BKMakeTextFieldCell lays itself out for the row, in its own width for the
// table's rows it was made for (its captionRowLayout's tableRowHeight): as `layout` says when the
// caller keeps the row's layout for them (a form keeps its rows'), else laid out anew.
void BKFillFieldRow(BKTextFieldCell& cell, const BKFieldRow& row,
                    const std::shared_ptr<platform::TextFieldDelegate>& delegate,
                    const BKCaptionRowLayout* layout = nullptr);
// `count` digits, each as wide as the widest digit of the language fonts: a number's longest text.
std::string BKWidestDigits(std::size_t count);

// The layout of `row` as a caption-and-field row of a table `tableWidth` wide whose rows are `rowHeight`
// high, and its height: that height, or more where its caption or its value needs more.
BKCaptionRowLayout BKFieldRowLayout(double tableWidth, double rowHeight, const BKFieldRow& row);
double BKFieldRowHeight(double tableWidth, double rowHeight, const BKFieldRow& row);
// The field's part of that (all but the caption), for a field that shares a cell with another.
void BKFillField(platform::TextField& field, const BKFieldRow& row,
                 const std::shared_ptr<platform::TextFieldDelegate>& delegate);

// Makes the table's cells of `reuseIdentifier` caption-and-field rows as wide as the table is now, laid
// out for rows `rowHeight` high: by default the table's rows as they are now, whose height the table's
// delegate answers from (BKFieldRowHeight), so that a row and its cell agree on its layout.
void BKRegisterTextFieldCells(platform::TableView& table, const std::string& reuseIdentifier,
                              std::optional<double> rowHeight = std::nullopt);
