#pragma once

#include "core/BKAccountNumber.h"
#include "core/BKAmount.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKCaptionRowLayout.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TableViewCell;
} // namespace platform

class BKTextFieldCell;
struct BKFieldRow;

// The bank number a row holds, read through its value type: BKForm::accountNumber, cardNumber, iban.
enum class BKFormNumber { None, Account, Card, IBAN };

// One caption-and-field row of a form, as a form screen declares it in its constant table (a private
// static member, so that it needs no qualification). A row names the fields it sets (designated
// initializers); the others keep their defaults.
struct BKFormRow {
    int section;
    int row;
    std::string_view captionKey;
    // The placeholder's key; the caption's when empty.
    std::string_view placeholderKey = {};
    // The field's tag: the screen's name for the row and the key of its value.
    int tag;
    // The numeric keyboard (BKNumericKeyboardType) rather than the default one.
    bool numeric = false;
    bool secure = false;
    // The most UTF-16 characters the value may hold; a change that would make it longer is refused
    // whole, but in an amount row only a key is: a paste is kept for the form's length check. 0: no
    // limit.
    std::size_t maximumLength = 0;
    // Not '\0': the field shows the digits grouped, joined by this character, while the value keeps the
    // text without it; the form rewrites the field itself, so the change is refused. ',' makes the row
    // an amount, grouped by thousands from the right and read through BKAmount (BKForm::amount), whose
    // value drops every thousands separator an amount may be written with (BKAmount::withoutSeparators),
    // so that a pasted "1٬234٬000" shows as "1,234,000"; a text that is no number (a pasted
    // "1٬234٬000 ریال") is kept and shown as it came; any other separator groups a number by fours
    // from the left (an IBAN as BKIBAN::grouped does).
    char digitGroupSeparator = '\0';
    // A bank number: a send screens the row's value as the digits its type reads, the command takes the
    // number from the form's reader, and an IBAN shows as printed, "IR" and groups of four (its value
    // drops the "IR" and the blanks or dashes it was shown or pasted with, so the row's cap counts digits).
    BKFormNumber number = BKFormNumber::None;
    // Free words kept on the device as typed (a saved entry's name). Every other row may take digits (a
    // settlement identifier or description too), and reads the Persian and Arabic-Indic digits typed,
    // pasted or put into it as the ASCII ones (ui/BKDigitFields.h): its value, its checks and its
    // request hold ASCII digits.
    bool freeText = false;
};

// The model of a form table: field rows in sections and a send row alone in its section. It
// supplies the table's counts and cells, keeps what was typed in each row (a reused cell shows the
// value of the row it now stands for) and applies the text changes (UTF-16 ranges, maximum lengths,
// digit grouping; a paste arrives as one change and is taken or refused whole). The screen keeps the
// headers, the checks and what it sends (BKScreenFrame::sendCommand screens the values). Main thread
// only.
class BKForm {
public:
    // `rows` must outlive the form (a screen's constant table). The send row is row 0 of
    // `sendSection`; a form sent from elsewhere (a toolbar) passes kNoSendRow. A screen whose table
    // holds more than the form answers for its other sections itself.
    static constexpr int kNoSendRow = -1;
    BKForm(std::span<const BKFormRow> rows, int sendSection, std::string fieldCellIdentifier);

    // --- Values ---------------------------------------------------------------------------------
    // What was typed in the row of `tag` ("" before anything was), without the row's grouping marks (an
    // amount row's text that is no number keeps them).
    const std::string& value(int tag) const;
    // What was typed in the amount row of `tag` as BKAmount::fromText reads it: nothing when it is not a
    // number. A form's checks refuse such a text, and the amount goes on as this value.
    std::optional<BKAmount> amount(int tag) const;
    // What was typed in the row of `tag` as the number's type reads it; the form's checks refuse a
    // number that fails its rule, and the command takes its digits().
    BKAccountNumber accountNumber(int tag) const;
    BKCardNumber cardNumber(int tag) const;
    BKIBAN iban(int tag) const;
    void setValue(int tag, std::string value);
    // Takes `text`, put into `field` from elsewhere (a saved entry) or left in it, as its row's value,
    // read as typed text is: digits as ASCII ones (unless free text), without the row's grouping marks;
    // the field then shows the value as its row does (an IBAN as printed).
    void takeFieldText(platform::TextField& field, std::string_view text);
    // Every value back to "".
    void clear();
    // What a send screens: the value of every row in the rows' order, but an amount row's, whose text
    // goes only as the digits of amount(tag), and a bank number's, screened as the digits its type
    // reads.
    std::vector<std::string> values() const;

    // --- Table ----------------------------------------------------------------------------------
    // The sections up to the last one that holds a row of the form.
    int numberOfSections() const;
    // The form's rows in `section` (the send row counted).
    int numberOfRows(int section) const;
    // The field row at `indexPath`, or null (the send row, or outside the form).
    const BKFormRow* rowAt(platform::IndexPath indexPath) const;
    bool isSendRow(platform::IndexPath indexPath) const;
    // Makes the table's field cells caption-and-field rows as wide and as high as the table's rows are
    // now.
    void registerCells(platform::TableView& table) const;
    // The field row's cell: caption, placeholder, tag, keyboard, secure entry and the row's value as
    // the field shows it, `delegate` answering for the field. Null for any other path.
    std::shared_ptr<platform::TableViewCell>
    fieldCell(platform::TableView& table, platform::IndexPath indexPath,
              const std::shared_ptr<platform::TextFieldDelegate>& delegate) const;
    // The same filling for a cell the screen has dequeued itself (a screen whose rows move, or share
    // their cells with a row of its own).
    void fillFieldCell(BKTextFieldCell& cell, const BKFormRow& row,
                       const std::shared_ptr<platform::TextFieldDelegate>& delegate) const;
    // The field alone, for a row whose field shares a cell with another row's (its caption the screen's).
    void fillField(platform::TextField& field, const BKFormRow& row,
                   const std::shared_ptr<platform::TextFieldDelegate>& delegate) const;
    // The row of the field tagged `tag`, or null.
    const BKFormRow* rowWithTag(int tag) const;
    // The height of the field row in `table`, whose rows are table.rowHeight() high: more where its
    // caption or its longest number needs it (BKFieldRowHeight). The form keeps each of its rows' layout
    // while it holds (BKCaptionRowLayout::holdsFor), so that a reload measures no text for the rows'
    // heights or for their cells, which are laid out alike.
    double fieldRowHeight(const platform::TableView& table, const BKFormRow& row) const;
    // The widest text the row's field shows: a bank number row's longest number as the row shows it,
    // written with the widest digit; "" for any other row, whose text has no longest form.
    static std::string longestShownText(const BKFormRow& row);

    // --- Typing ---------------------------------------------------------------------------------
    // The field delegate's answer for a change of `length` characters at `location` to
    // `replacement` in the field of a row of this form; a field of no row is left to itself (true).
    bool shouldChangeCharacters(platform::TextField& field, std::size_t location, std::size_t length,
                                const std::string& replacement);

    // The separator that groups a row's value by thousands: the row is an amount.
    static constexpr char kThousandsSeparator = ',';

    // The rows, in the order of the table that declared them.
    std::span<const BKFormRow> rows() const { return rows_; }

private:
    std::string shownText(const BKFormRow& row) const;
    static std::string shownTextOf(const BKFormRow& row, const std::string& typed);
    BKFieldRow fieldRow(const BKFormRow& row) const;
    // The layout of `row` in a row `width` wide of a table whose rows are `rowHeight` high: kept for the
    // form's own rows.
    BKCaptionRowLayout rowLayout(const BKFormRow& row, double width, double rowHeight) const;
    static std::string withoutGroupMarks(const BKFormRow& row, std::string_view text);

    std::span<const BKFormRow> rows_;
    int sendSection_;
    std::string fieldCellIdentifier_;
    std::map<int, std::string> values_;
    // The layout each row was laid out with last, in the rows' order.
    mutable std::vector<std::optional<BKCaptionRowLayout>> layouts_;
};
