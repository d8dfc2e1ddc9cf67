/*
 * Builds the operator picker row in code and wires it up when loaded. makePrototype places each
 * logo and caption and links them into the cell's weak slots. Each logo's tag is its operator
 * index. awakeFromNib reads those links to hide the operator at index 1, style the captions and
 * attach tap recognisers to the other three logos. tapimage_tap turns a tap back into the index
 * through the tapped view's tag, tells the delegate, then moves the border frame onto that logo
 * and its caption.
 */
#include "payments/BKOperatorCell.h"

#include "core/BKLocalization.h"
#include "platform/media/Image.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kLogoSide = 50;
constexpr double kLogoTop = 8;
constexpr double kOperatorCaptionTop = 62;
constexpr double kOperatorCaptionHeight = 21;

// The frame that marks the chosen operator; it keeps this colour whatever the theme.
constexpr double kFrameWidth = 2;
constexpr double kFrameCornerRadius = 5;
platform::ColorRef frameColor() {
    return platform::Color::rgb255(15, 121, 165);
}

// Sets colour, width and corner radius together, so one call both draws the frame and rounds it;
// clearing the frame only sets the width back to zero.
void frameView(platform::View& view) {
    auto& layer = view.layer();
    layer.setBorderColor(frameColor());
    layer.setBorderWidth(kFrameWidth);
    layer.setCornerRadius(kFrameCornerRadius);
}

} // namespace

BKOperatorCell::BKOperatorCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

std::shared_ptr<BKOperatorCell> BKOperatorCell::makePrototype() {
    // The row spans the whole screen width, not a table's width, so the three columns are a third
    // of the screen each.
    const double width = platform::DeviceProfile::current().screenSize.width;
    auto cell = platform::View::make<BKOperatorCell>(platform::TableViewCellStyle::Default, kReuseIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, kPrototypeHeight));
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto& content = cell->contentView();
    // The content view is given the cell's bounds so the column positions below count from its
    // left edge.
    content->setFrame(cell->bounds());

    struct Operator {
        BKOperatorIndex index;
        const char* image;
        const char* captionKey;
        int column; // -1: no room of its own
    };
    static constexpr Operator kOperators[] = {
        {BKOperatorMCI, "mci.png", "APPLICATION_UI_OPERATOR_MCI", 0},
        {BKOperatorTalia, "talia.png", "APPLICATION_UI_OPERATOR_TALIA", -1},
        {BKOperatorIrancell, "irancell.png", "APPLICATION_UI_OPERATOR_IRANCELL", 1},
        {BKOperatorRightel, "rightel.png", "APPLICATION_UI_OPERATOR_RIGHTEL", 2},
    };
    // Example with a width of 375: columns are 125 wide, and the logo in column 2 sits at x 250 +
    // (125 - 50) / 2 = 287.5. The logo runs from y 8 to 58, and its caption sits below it at y 62,
    // 21 high.
    const double columnWidth = width / 3;
    for (const auto& op : kOperators) {
        // For column -1 this gives a negative left edge; it is never used, because unplaced views
        // get an empty rectangle.
        const double left = op.column * columnWidth;
        const bool placed = op.column >= 0;
        auto logo = platform::View::make<platform::ImageView>(
            placed ? platform::Rect(left + (columnWidth - kLogoSide) / 2, kLogoTop, kLogoSide, kLogoSide)
                   : platform::Rect());
        logo->setImage(platform::Image::named(op.image));
        logo->setContentMode(platform::ContentMode::ScaleAspectFit);
        // The tag carries the operator index; tapimage_tap reads it back to know which operator
        // was tapped.
        logo->setTag(op.index);
        auto caption = platform::View::make<platform::Label>(
            placed ? platform::Rect(left, kOperatorCaptionTop, columnWidth, kOperatorCaptionHeight)
                   : platform::Rect());
        caption->setText(BKLocalizedString(op.captionKey));
        caption->setTextAlignment(platform::TextAlignment::Center);
        caption->setBackgroundColor(platform::Color::clear());
        content->addSubview(logo);
        content->addSubview(caption);
        // Links each view into the matching weak slot so awakeFromNib and the tap handler can find
        // it by operator.
        switch (op.index) {
        case BKOperatorMCI:
            cell->setImgMCI(logo);
            cell->setLblMCI(caption);
            break;
        case BKOperatorTalia:
            cell->setImgTalyia(logo);
            cell->setLblTalyia(caption);
            break;
        case BKOperatorIrancell:
            cell->setImgIrancell(logo);
            cell->setLblIranCell(caption);
            break;
        case BKOperatorRightel:
            cell->setImgRightel(logo);
            cell->setLblRightell(caption);
            break;
        }
    }
    return cell;
}

// Every slot is read through a weak link and may be null, so each step skips the views that are
// missing.
void BKOperatorCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    const auto taliaCaption = lblTalyia();
    const auto taliaLogo = imgTalyia();
    if (taliaCaption)
        taliaCaption->setHidden(true);
    if (taliaLogo)
        taliaLogo->setHidden(true);

    // The hidden caption at index 1 is styled too, so all four captions share the language font
    // and theme colour.
    for (const auto& caption : {lblIranCell(), lblMCI(), taliaCaption, lblRightell()}) {
        if (!caption)
            continue;
        caption->setFont(BKLanguageFont());
        caption->setTextColor(BKThemeTextColor());
    }

    // The recogniser holds the cell only weakly, so it does not keep the cell alive. A tap after
    // the cell is gone does nothing. shared_from_this needs the cell to be owned by a shared_ptr
    // already.
    const std::weak_ptr<BKOperatorCell> weakSelf =
        std::static_pointer_cast<BKOperatorCell>(shared_from_this());
    // The logo at index 1 gets no recogniser, so it can never be tapped.
    for (const auto& logo : {imgIrancell(), imgMCI(), imgRightel()}) {
        if (!logo)
            continue;
        auto tap =
            platform::TapGestureRecognizer::create([weakSelf](platform::GestureRecognizer& recognizer) {
                if (auto self = weakSelf.lock())
                    self->tapimage_tap(recognizer);
            });
        // An image view ignores touches until told otherwise; the logos must take theirs.
        logo->setUserInteractionEnabled(true);
        logo->addGestureRecognizer(tap);
    }

    // After hiding, the views at index 1 are collapsed to an empty rectangle, so they take no room
    // even when shown.
    if (taliaCaption)
        taliaCaption->setFrame(platform::Rect());
    if (taliaLogo)
        taliaLogo->setFrame(platform::Rect());
}

std::shared_ptr<platform::Label> BKOperatorCell::captionOfOperator(std::int64_t operatorIndex) const {
    switch (operatorIndex) {
    case BKOperatorMCI:
        return lblMCI();
    case BKOperatorTalia:
        return lblTalyia();
    case BKOperatorIrancell:
        return lblIranCell();
    case BKOperatorRightel:
        return lblRightell();
    default:
        return nullptr;
    }
}

void BKOperatorCell::tapimage_tap(platform::GestureRecognizer& recognizer) {
    // A recogniser detached from its view reports no view; the tap is then ignored, and the
    // delegate hears nothing.
    const auto tapped = recognizer.view();
    if (!tapped)
        return;
    // The delegate may reload its table and let go of this cell while it hears of the tap.
    const auto keepAlive = shared_from_this();
    // Example: a tap on the logo tagged 2 sends 2 to the delegate, then frames that logo and the
    // caption that captionOfOperator returns for 2.
    const std::int64_t operatorIndex = tapped->tag();
    // The delegate hears first, even when the tapped logo is already framed; the frame moves only
    // afterwards.
    if (auto delegate = delegate_.lock())
        delegate->operatorCellDidSelectedOperator(*this, static_cast<std::int32_t>(operatorIndex));

    // All eight views lose their border, the hidden ones included, so at most one logo and one
    // caption stay framed.
    const std::shared_ptr<platform::View> framed[] = {imgTalyia(), imgIrancell(), imgRightel(),  imgMCI(),
                                                      lblTalyia(), lblIranCell(), lblRightell(), lblMCI()};
    for (const auto& view : framed) {
        if (view)
            view->layer().setBorderWidth(0);
    }
    frameView(*tapped);
    // A tag outside 0 to 3 has no caption, so only the logo is framed.
    if (auto caption = captionOfOperator(operatorIndex))
        frameView(*caption);
}
