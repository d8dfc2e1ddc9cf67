/*
 * Builds a table row's views on demand and lays them out. The content view is made once in didMake
 * and sits beneath everything; the labels and image view are created inside it on first request,
 * and each creation asks for a new layout. layoutSubviews splits the cell's width into an
 * edit-control strip on the left, a reserve on the right (the accessory or the delete confirmation
 * width, whichever is wider), and the content between, then places the labels by style. While the
 * cell's superview is a TableView, its touches and its edit control's taps go to that table
 * instead of the base view.
 */
#include "platform/view/TableViewCell.h"

#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCellEditControl.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kAccessoryViewMargin = 10;
constexpr double kAccessoryTypeWidth = 33;
constexpr double kDetailButtonWidth = 48;
// Fixed width of the Value2 title column; layout caps it at the text width.
constexpr double kValue2TitleWidth = 67;

// Name the dump gives an accessory type; None falls out of the switch to "none".
const char* accessoryName(TableViewCellAccessoryType type) {
    switch (type) {
    case TableViewCellAccessoryType::DisclosureIndicator:
        return "disclosure";
    case TableViewCellAccessoryType::DetailDisclosureButton:
        return "detailDisclosure";
    case TableViewCellAccessoryType::Checkmark:
        return "checkmark";
    case TableViewCellAccessoryType::None:
        break;
    }
    return "none";
}
} // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect(0, 0, kDefaultWidth, kDefaultHeight)), style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

// Making the content view here puts it at index 0 before any label, image, accessory or edit
// control exists.
void TableViewCell::didMake() {
    contentView();
}

// Space-separated flags. For example, a selected cell with a checkmark dumps "accessory=checkmark
// selected". The type is left out when an accessory view replaces it.
std::string TableViewCell::dumpAttributes() const {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!out.empty())
            out += ' ';
        out += part;
    };
    if (accessoryType_ != TableViewCellAccessoryType::None && !accessoryView_)
        add(std::string("accessory=") + accessoryName(accessoryType_));
    if (selected_)
        add("selected");
    if (editing_)
        add("editing");
    return out;
}

const std::shared_ptr<View>& TableViewCell::contentView() {
    if (!contentView_) {
        // Sized to the cell at creation; layoutSubviews resizes it on every pass.
        contentView_ = View::make<View>(Rect(Point{}, bounds().size));
        // Index 0 keeps it behind the accessory view and edit control, which are added to the cell
        // itself.
        insertSubviewAtIndex(contentView_, 0);
    }
    return contentView_;
}

const std::shared_ptr<Label>& TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = View::make<Label>();
        textLabel_->setBackgroundColor(Color::rgba(0, 0, 0, 0));
        if (style_ == TableViewCellStyle::Value2)
            textLabel_->setTextAlignment(TextAlignment::Right);
        contentView()->addSubview(textLabel_);
        // A new label has no frame until the next layout; layoutSubviews frames only labels that
        // exist.
        setNeedsLayout();
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    // The Default style gets null on every call and never makes the label.
    if (style_ == TableViewCellStyle::Default)
        return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = View::make<Label>();
        detailTextLabel_->setBackgroundColor(Color::rgba(0, 0, 0, 0));
        if (style_ == TableViewCellStyle::Subtitle)
            detailTextLabel_->setFont(Font::systemFontOfSize(12));
        if (style_ == TableViewCellStyle::Value1) {
            detailTextLabel_->setTextColor(Color::rgba(0.56, 0.56, 0.58, 1));
            detailTextLabel_->setTextAlignment(TextAlignment::Right);
        }
        contentView()->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

const std::shared_ptr<ImageView>& TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = View::make<ImageView>();
        // Index 0 of the content view keeps the image behind the labels added after it.
        contentView()->insertSubviewAtIndex(imageView_, 0);
        setNeedsLayout();
    }
    return imageView_;
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    // Setting the same view again does nothing, so it is not removed and re-added.
    if (accessoryView_ == view)
        return;
    // The old view is detached only while it is still this cell's subview; if it has moved to
    // another view, it stays there.
    if (accessoryView_ && accessoryView_->superview().get() == this)
        accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_)
        addSubview(accessoryView_);
    setNeedsLayout();
}

void TableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
    setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void TableViewCell::setEditing(bool editing, bool) {
    editing_ = editing;
    setNeedsLayout();
}

void TableViewCell::setShowsDeleteControl(bool shows) {
    // The control is made once and afterwards only hidden or shown, so its target is added a
    // single time.
    if (shows && !editControl_) {
        editControl_ = View::make<TableViewCellEditControl>();
        // A weak capture, because the cell owns the control; a strong one would keep the cell
        // alive through its own subview.
        std::weak_ptr<TableViewCell> weakSelf = std::static_pointer_cast<TableViewCell>(shared_from_this());
        editControl_->addTarget(
            [weakSelf](Control&) {
                auto cell = weakSelf.lock();
                // A tap on a cell whose superview is not a table is ignored.
                auto table = cell ? cell->owningTable() : nullptr;
                if (table)
                    table->editControlTapped(*cell);
            },
            ControlEventTouchUpInside);
        addSubview(editControl_);
    }
    if (editControl_)
        editControl_->setHidden(!shows);
    setNeedsLayout();
}

void TableViewCell::setDeleteConfirmationWidth(double width) {
    // An unchanged width skips the relayout.
    if (deleteConfirmationWidth_ == width)
        return;
    deleteConfirmationWidth_ = width;
    setNeedsLayout();
}

std::shared_ptr<TableViewCellEditControl> TableViewCell::editControl() const {
    // A hidden control counts as none, so editControlWidth is 0 once the table stops showing it.
    return editControl_ && !editControl_->isHidden() ? editControl_ : nullptr;
}

double TableViewCell::editControlWidth() const {
    return editControl() ? TableViewCellEditControl::kWidth : 0;
}

void TableViewCell::prepareForReuse() {
    // Dropping the confirmation inset lets a recycled cell's content span the row again. The state
    // setters are called only when set, so overrides are not run for nothing.
    setDeleteConfirmationWidth(0);
    if (highlighted_)
        setHighlighted(false, false);
    if (selected_)
        setSelected(false, false);
}

double TableViewCell::accessoryWidth() const {
    // An accessory view reserves its own width plus the margin; for example, a 50-wide view
    // reserves 60.
    if (accessoryView_)
        return accessoryView_->frame().width() + kAccessoryViewMargin;
    switch (accessoryType_) {
    case TableViewCellAccessoryType::DisclosureIndicator:
    case TableViewCellAccessoryType::Checkmark:
        return kAccessoryTypeWidth;
    case TableViewCellAccessoryType::DetailDisclosureButton:
        return kDetailButtonWidth;
    case TableViewCellAccessoryType::None:
        break;
    }
    return 0;
}

// A fixed, deterministic layout per style: the image (when it has one) at the left, the labels
// after it, the accessory at the right edge, everything centred vertically.
void TableViewCell::layoutSubviews() {
    const Size size = bounds().size;
    // Capped at the cell's width so the widths derived below cannot go negative.
    const double accessory = std::min(accessoryWidth(), size.width);
    if (accessoryView_) {
        const Rect f = accessoryView_->frame();
        // Kept at its own size, right-aligned inside the margin and centred vertically. For
        // example, a 50x30 view in a 320x44 cell lands at x 260, y 7.
        accessoryView_->setFrame(Rect(size.width - kAccessoryViewMargin - f.width(),
                                      (size.height - f.height()) / 2, f.width(), f.height()));
    }
    // The edit strip gets at most the width the accessory leaves.
    const double editInset = std::min(editControlWidth(), std::max(0.0, size.width - accessory));
    if (editControl_)
        editControl_->setFrame(Rect(0, 0, editInset, size.height));
    // The delete confirmation button stands over the accessory; the content keeps clear of both.
    const double right = std::max(accessory, deleteConfirmationWidth_);
    auto& content = contentView();
    // With no edit control and a checkmark, a 320-wide cell gives content 287 wide at x 0.
    content->setFrame(Rect(editInset, 0, std::max(0.0, size.width - right - editInset), size.height));
    const double width = content->bounds().width();
    const double height = size.height;

    double x = kTableCellMargin;
    if (imageView_ && imageView_->image()) {
        // The image keeps its natural width, and its height is clipped to the row.
        Size image = imageView_->sizeThatFits(Size{});
        image.height = std::min(image.height, height);
        imageView_->setFrame(Rect(kTableCellMargin, (height - image.height) / 2, image.width, image.height));
        x = kTableCellMargin + image.width + kTableCellMargin;
    }
    // For example, content 287 wide with no image leaves 287 - 15 - 15 = 257 for text.
    const double textWidth = std::max(0.0, width - x - kTableCellMargin);
    switch (style_) {
    case TableViewCellStyle::Default:
        if (textLabel_)
            textLabel_->setFrame(Rect(x, 0, textWidth, height));
        break;
    case TableViewCellStyle::Value1: {
        // The detail keeps its natural width at the right end of the text area, capped at that
        // area; the title takes what is left.
        const double detail =
            detailTextLabel_ ? std::min(detailTextLabel_->sizeThatFits(Size{}).width, textWidth) : 0;
        if (textLabel_)
            textLabel_->setFrame(Rect(x, 0, std::max(0.0, textWidth - detail), height));
        if (detailTextLabel_)
            detailTextLabel_->setFrame(Rect(x + textWidth - detail, 0, detail, height));
        break;
    }
    case TableViewCellStyle::Value2: {
        const double title = std::min(kValue2TitleWidth, textWidth);
        if (textLabel_)
            textLabel_->setFrame(Rect(x, 0, title, height));
        if (detailTextLabel_)
            detailTextLabel_->setFrame(Rect(x + title + 6, 0, std::max(0.0, textWidth - title - 6), height));
        break;
    }
    case TableViewCellStyle::Subtitle: {
        // Each label is measured at the text width, and the pair is centred as a block; when the
        // pair is taller than the row, y stays 0.
        const double top = textLabel_ ? textLabel_->sizeThatFits(Size{textWidth, 0}).height : 0;
        const double bottom =
            detailTextLabel_ ? detailTextLabel_->sizeThatFits(Size{textWidth, 0}).height : 0;
        const double y = std::max(0.0, (height - top - bottom) / 2);
        if (textLabel_)
            textLabel_->setFrame(Rect(x, y, textWidth, top));
        if (detailTextLabel_)
            detailTextLabel_->setFrame(Rect(x, y + top, textWidth, bottom));
        break;
    }
    }
}

std::shared_ptr<TableView> TableViewCell::owningTable() const {
    // Non-null only while the superview is a TableView.
    return std::dynamic_pointer_cast<TableView>(superview());
}

void TableViewCell::touchesBegan(const Touch& touch) {
    // Inside a table, the table's selection handling replaces the base view's.
    if (auto table = owningTable())
        table->cellTouchBegan(*this);
    else
        View::touchesBegan(touch);
}

void TableViewCell::touchesEnded(const Touch& touch) {
    if (auto table = owningTable())
        table->cellTouchEnded(*this);
    else
        View::touchesEnded(touch);
}

void TableViewCell::touchesCancelled(const Touch& touch) {
    if (auto table = owningTable())
        table->cellTouchCancelled(*this);
    else
        View::touchesCancelled(touch);
}

} // namespace platform
