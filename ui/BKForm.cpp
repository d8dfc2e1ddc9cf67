/*
 * Keeps a form's typed values in a map keyed by field tag and answers its table from a row table
 * it does not own. Typing arrives through shouldChangeCharacters, and text put in from elsewhere
 * arrives through takeFieldText. Both strip the row's grouping marks into values_, and for grouped
 * rows they rewrite the field with shownText. Cells are dequeued by fieldCellIdentifier_, so
 * registerCells must run before fieldCell. Row heights come from rowLayout, which caches one
 * layout per row in layouts_, indexed like rows_.
 */
#include "ui/BKForm.h"

#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Text.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"

#include <algorithm>
#include <functional>

// layouts_ gets one empty slot per row, so a row's index in rows_ is also its cache index.
BKForm::BKForm(std::span<const BKFormRow> rows, int sendSection, std::string fieldCellIdentifier)
    : rows_(rows), sendSection_(sendSection), fieldCellIdentifier_(std::move(fieldCellIdentifier)),
      layouts_(rows.size()) {}

const std::string& BKForm::value(int tag) const {
    // A static empty string lets a tag that was never set be answered by reference without
    // inserting it into values_.
    static const std::string kNothing;
    const auto found = values_.find(tag);
    return found == values_.end() ? kNothing : found->second;
}

std::optional<BKAmount> BKForm::amount(int tag) const {
    return BKAmount::fromText(value(tag));
}

// Stored as given: unlike takeFieldText, there is no digit reading and no removal of grouping
// marks.
void BKForm::setValue(int tag, std::string value) {
    values_[tag] = std::move(value);
}

void BKForm::clear() {
    values_.clear();
}

BKAccountNumber BKForm::accountNumber(int tag) const {
    return BKAccountNumber::fromText(value(tag));
}

BKCardNumber BKForm::cardNumber(int tag) const {
    return BKCardNumber::fromText(value(tag));
}

BKIBAN BKForm::iban(int tag) const {
    return BKIBAN::fromText(value(tag));
}

std::vector<std::string> BKForm::values() const {
    std::vector<std::string> all;
    all.reserve(rows_.size());
    for (const auto& row : rows_) {
        // An amount row adds nothing, so the list can be shorter than rows_. A bank number row
        // adds the digits its type reads rather than the raw value.
        if (row.digitGroupSeparator == kThousandsSeparator)
            continue;
        switch (row.number) {
        case BKFormNumber::None:
            all.push_back(value(row.tag));
            break;
        case BKFormNumber::Account:
            all.push_back(accountNumber(row.tag).digits());
            break;
        case BKFormNumber::Card:
            all.push_back(cardNumber(row.tag).digits());
            break;
        case BKFormNumber::IBAN:
            all.push_back(iban(row.tag).digits());
            break;
        }
    }
    return all;
}

int BKForm::numberOfSections() const {
    // Starting from sendSection_ keeps the send row's section counted. With rows in sections 0 and
    // 1 and the send row in section 2, the answer is 3. With kNoSendRow and no rows, it is 0.
    int last = sendSection_;
    for (const auto& row : rows_)
        last = std::max(last, row.section);
    return last + 1;
}

int BKForm::numberOfRows(int section) const {
    // The send section answers 1 whatever field rows were declared in it.
    if (section == sendSection_)
        return 1;
    int count = 0;
    for (const auto& row : rows_)
        count += row.section == section ? 1 : 0;
    return count;
}

const BKFormRow* BKForm::rowAt(platform::IndexPath indexPath) const {
    for (const auto& row : rows_) {
        if (row.section == indexPath.section && row.row == indexPath.row)
            return &row;
    }
    return nullptr;
}

bool BKForm::isSendRow(platform::IndexPath indexPath) const {
    return indexPath.section == sendSection_ && indexPath.row == 0;
}

const BKFormRow* BKForm::rowWithTag(int tag) const {
    for (const auto& row : rows_) {
        if (row.tag == tag)
            return &row;
    }
    return nullptr;
}

std::string BKForm::shownText(const BKFormRow& row) const {
    return shownTextOf(row, value(row.tag));
}

std::string BKForm::shownTextOf(const BKFormRow& row, const std::string& typed) {
    switch (row.digitGroupSeparator) {
    case '\0':
        return typed;
    case kThousandsSeparator:
        // Only a number is grouped; any other text is shown as it was put in (withoutGroupMarks).
        return BKAmount::fromText(typed) ? groupThousands(typed) : typed;
    default:
        // With '-' as the separator, a plain number is grouped by fours from the left. An IBAN row
        // ignores the separator character and takes BKIBAN's printed form.
        return row.number == BKFormNumber::IBAN ? BKIBAN::fromText(typed).grouped()
                                                : groupDigitsByFour(typed, row.digitGroupSeparator);
    }
}

std::string BKForm::withoutGroupMarks(const BKFormRow& row, std::string_view text) {
    switch (row.digitGroupSeparator) {
    case '\0':
        return std::string(text);
    case kThousandsSeparator: {
        // A text that holds anything but digits and separators (a pasted "1٬234٬000 ریال", a sign) keeps
        // its separators, so that the field shows it as it came for the amount check to refuse, never
        // regrouped into a figure she did not write.
        std::string digits = BKAmount::withoutSeparators(text);
        return BKAmount::fromText(digits) ? digits : std::string(text);
    }
    default:
        break;
    }
    // Any other separator is removed everywhere, so "1234-5678" with '-' becomes "12345678".
    std::string digits = platform::removingAll(text, std::string(1, row.digitGroupSeparator));
    if (row.number != BKFormNumber::IBAN)
        return digits;
    // An IBAN is shown and pasted as it is printed, behind its "IR" and grouped by blanks, or by the
    // dashes the bank's own form writes it with.
    return BKIBAN::fromText(platform::removingAll(digits, "-")).digits();
}

void BKForm::takeFieldText(platform::TextField& field, std::string_view text) {
    const int tag = static_cast<int>(field.tag());
    const BKFormRow* row = rowWithTag(tag);
    // A field whose tag names no row of this form has its text stored raw, and the field is left
    // as it is.
    if (!row) {
        values_[tag] = std::string(text);
        return;
    }
    // Digits are read as ASCII before the marks are stripped, so the number tests in
    // withoutGroupMarks see ASCII digits. The field is then rewritten with shownText, ungrouped
    // rows included.
    values_[tag] =
        withoutGroupMarks(*row, row->freeText ? std::string(text) : platform::withAsciiDigits(text));
    field.setText(shownText(*row));
}

void BKForm::registerCells(platform::TableView& table) const {
    BKRegisterTextFieldCells(table, fieldCellIdentifier_);
}

std::shared_ptr<platform::TableViewCell>
BKForm::fieldCell(platform::TableView& table, platform::IndexPath indexPath,
                  const std::shared_ptr<platform::TextFieldDelegate>& delegate) const {
    const BKFormRow* row = rowAt(indexPath);
    // Null for the send row or a path outside the form. It is also null when the dequeued cell is
    // not a BKTextFieldCell.
    if (!row)
        return nullptr;
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        table.dequeueReusableCellWithIdentifier(fieldCellIdentifier_));
    if (cell)
        fillFieldCell(*cell, *row, delegate);
    return cell;
}

std::string BKForm::longestShownText(const BKFormRow& row) {
    // A set maximumLength overrides the type's own length. For example, a card row with no cap is
    // measured as BKCardNumber::kLength 4s, grouped as the row shows them.
    std::size_t digits = row.maximumLength;
    switch (row.number) {
    case BKFormNumber::None:
        return {};
    case BKFormNumber::Account:
        digits = digits > 0 ? digits : BKAccountNumber::kLength;
        break;
    case BKFormNumber::Card:
        digits = digits > 0 ? digits : BKCardNumber::kLength;
        break;
    case BKFormNumber::IBAN:
        digits = digits > 0 ? digits : BKIBAN::kDigitCount;
        break;
    }
    return shownTextOf(row, BKWidestDigits(digits));
}

double BKForm::fieldRowHeight(const platform::TableView& table, const BKFormRow& row) const {
    return rowLayout(row, table.bounds().width(), table.rowHeight()).height;
}

BKCaptionRowLayout BKForm::rowLayout(const BKFormRow& row, double width, double rowHeight) const {
    const std::less<const BKFormRow*> before;
    // std::less orders any two pointers, so a row from another table can be told from one inside
    // rows_. Only the form's own rows get a cache slot.
    const bool own = !before(&row, rows_.data()) && before(&row, rows_.data() + rows_.size());
    // The slot is the row's index: a row at rows_.data() + 2 uses layouts_[2].
    auto* kept = own ? &layouts_[static_cast<std::size_t>(&row - rows_.data())] : nullptr;
    // A kept layout is reused only while holdsFor accepts this width and row height. Otherwise the
    // row is measured again and the slot is replaced.
    if (kept && *kept && (*kept)->holdsFor(width, rowHeight))
        return **kept;
    // Only what the layout is made from.
    BKFieldRow laidOut;
    laidOut.caption = BKLocalizedString(row.captionKey);
    laidOut.longestText = longestShownText(row);
    const BKCaptionRowLayout layout = BKFieldRowLayout(width, rowHeight, laidOut);
    if (kept)
        *kept = layout;
    return layout;
}

BKFieldRow BKForm::fieldRow(const BKFormRow& row) const {
    BKFieldRow fieldRow;
    fieldRow.caption = BKLocalizedString(row.captionKey);
    fieldRow.placeholder = row.placeholderKey.empty() ? std::string() : BKLocalizedString(row.placeholderKey);
    fieldRow.text = shownText(row);
    fieldRow.tag = row.tag;
    fieldRow.keyboard = row.numeric ? BKNumericKeyboardType() : platform::KeyboardType::Default;
    fieldRow.secure = row.secure;
    fieldRow.freeText = row.freeText;
    return fieldRow;
}

void BKForm::fillFieldCell(BKTextFieldCell& cell, const BKFormRow& row,
                           const std::shared_ptr<platform::TextFieldDelegate>& delegate) const {
    std::optional<BKCaptionRowLayout> layout;
    // Only a cell carrying a caption row layout gets a fresh one, laid out for the cell's width
    // and the table row height it was made for.
    if (const auto& laid = cell.captionRowLayout())
        layout = rowLayout(row, cell.bounds().width(), laid->tableRowHeight);
    BKFillFieldRow(cell, fieldRow(row), delegate, layout ? &*layout : nullptr);
}

void BKForm::fillField(platform::TextField& field, const BKFormRow& row,
                       const std::shared_ptr<platform::TextFieldDelegate>& delegate) const {
    BKFillField(field, fieldRow(row), delegate);
}

bool BKForm::shouldChangeCharacters(platform::TextField& field, std::size_t location, std::size_t length,
                                    const std::string& replacement) {
    const BKFormRow* row = rowWithTag(static_cast<int>(field.tag()));
    if (!row)
        return true;
    // The change is applied to the field's shown text in UTF-16 units and then stripped of marks,
    // so the cap counts the value and not the separators: "1,234" plus "5" gives "12345", length
    // 5.
    std::string after =
        withoutGroupMarks(*row, platform::utf16ReplacingRange(field.text(), location, length, replacement));
    const std::size_t afterLength = platform::utf16Length(after);
    bool fits = row->maximumLength == 0 || afterLength <= row->maximumLength;
    // An amount's cap stops the keys, not a paste: a pasted amount too long for the bank stays in the
    // field, for the form's length check to refuse by name instead of the amount vanishing. A key that
    // does not lengthen it is taken too, so that such an amount can be mended.
    if (!fits && row->digitGroupSeparator == kThousandsSeparator)
        fits =
            platform::utf16Length(replacement) > 1 || afterLength <= platform::utf16Length(value(row->tag));
    if (fits)
        values_[row->tag] = std::move(after);
    // An ungrouped row lets the field apply the change itself; its value was already updated if
    // the change fits.
    if (row->digitGroupSeparator == '\0')
        return fits;
    // The field shows the grouping the form makes, never the raw change.
    if (fits)
        field.setText(shownText(*row));
    // A grouped row refuses every raw change. A change that did not fit leaves the field and the
    // value as they were.
    return false;
}
