/*
 * Builds two 320 x 568 view trees for pixel tests, each in Persian or English. Per-language
 * strings, fonts and alignment come from a plain struct, and the screen code reads that struct
 * without ever testing the language itself; the one exception is mirroring the card's badge and
 * text. composeScreen places fixed frames for a navigation bar, labels, transformed, clipped and
 * shadowed views, a translucent band and a toolbar. composeTableScreen drives a TableView through
 * a private data source, and a hidden child view keeps that source alive.
 */
#include "tests/render/TestScreens.h"

#include "platform/render/ImageContext.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Slider.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"

#include <numbers>
#include <string>

namespace render_testing {

namespace test_screens {
namespace {

using namespace platform;

// Everything that changes between the languages on the main screen. `alignment` is applied to the
// body, the truncated line and the card labels, while centred labels ignore it.
struct Texts {
    std::string back, title, help, body, truncated, rotated, round, cardTitle, cardNumber, submit, cancel;
    Font font, boldFont;
    TextAlignment alignment;
};

// Persian pairs right alignment with the BHoma faces, and every other language gets English text
// in Helvetica with left alignment.
Texts textsFor(ScreenLanguage language) {
    if (language == ScreenLanguage::Persian)
        return Texts{
            "خدمات",
            "انتقال وجه",
            "راهنما",
            "موجودی حساب شما ۱۲٬۵۰۰٬۰۰۰ ریال است. برای انتقال وجه، شماره کارت مقصد و مبلغ را وارد کنید.",
            "این جمله بلند در یک سطر جا نمی‌شود و با سه نقطه کوتاه "
            "می‌شود",
            "چرخیده",
            "گرد",
            "حساب جاری",
            "۶۲۷۳ ۸۱۱۰ ۰۰۰۰ ۱۲۳۴",
            "ثبت",
            "انصراف",
            Font::fontWithNameSize("BHoma", 15),
            Font::fontWithNameSize("BHoma-Bold", 17),
            TextAlignment::Right};
    return Texts{"Services",
                 "Transfer",
                 "Help",
                 "Your account balance is 12,500,000 Rials. To transfer money, enter the destination card "
                 "number and the amount.",
                 "This long sentence does not fit on one line and is cut short",
                 "Rotated",
                 "Round",
                 "Current account",
                 "6273 8110 0000 1234",
                 "Submit",
                 "Cancel",
                 Font::fontWithNameSize("Helvetica", 15),
                 Font::fontWithNameSize("Helvetica-Bold", 17),
                 TextAlignment::Left};
}

// Each label built here has its text, font and alignment set before it is returned. The caller
// still sets the colour, the line count and the parent.
std::shared_ptr<Label> label(Rect frame, const std::string& text, const Font& font, TextAlignment alignment) {
    auto l = View::make<Label>(frame);
    l->setText(text);
    l->setFont(font);
    l->setTextAlignment(alignment);
    return l;
}

// A round badge with a two-colour gradient and a white tick, drawn in code.
std::shared_ptr<Image> badgeImage() {
    // The badge is 40 x 40 points drawn at scale 2. The gradient fills only the circle, and the
    // tick is stroked over it afterwards.
    return imageFromDrawing(Size{40, 40}, 2, [](GraphicsContext& c) {
        {
            // The saver brackets the clip so that it ends with this block. Without it, the tick
            // below would also be clipped to the circle.
            GraphicsStateSaver saver(c);
            c.beginPath();
            c.addEllipseInRect(Rect(0, 0, 40, 40));
            c.clip();
            // The gradient runs from (20, 0) to (20, 40), straight down the middle, lighter green
            // at the top and darker green at the bottom.
            c.drawLinearGradient(
                LinearGradient::evenlySpaced({Color::rgb255(64, 196, 120), Color::rgb255(16, 120, 70)}),
                Point{20, 0}, Point{20, 40});
        }
        // Round caps and joins give the tick soft ends. The stroke is 4 points wide, so it reaches
        // 2 points beyond each path point.
        c.setStrokeColor(Color::white());
        c.setLineWidth(4);
        c.setLineCap(LineCap::Round);
        c.setLineJoin(LineJoin::Round);
        c.beginPath();
        c.moveToPoint(11, 21);
        c.addLineToPoint(18, 28);
        c.addLineToPoint(30, 13);
        c.strokePath();
    });
}

} // namespace
} // namespace test_screens

// Children are added back to front, so later views are drawn over earlier ones. Every frame is
// fixed and sits inside the 320 x 568 root.
std::shared_ptr<platform::View> composeScreen(ScreenLanguage language) {
    using namespace platform;
    const test_screens::Texts t = test_screens::textsFor(language);
    // Used only to mirror the card's badge and text columns. Everything else that depends on
    // language comes from `t`.
    const bool persian = language == ScreenLanguage::Persian;
    auto root = View::make<View>(Rect(0, 0, 320, 568));
    root->setBackgroundColor(Color::rgb255(239, 239, 244));

    auto bar = View::make<NavigationBar>();
    bar->setFrame(Rect(0, 0, 320, 64));
    root->addSubview(bar);
    auto below = std::make_shared<NavigationItem>();
    below->setTitle(t.back);
    auto top = std::make_shared<NavigationItem>();
    top->setTitle(t.title);
    top->setRightBarButtonItem(BarButtonItem::withTitle(t.help, BarButtonItemStyle::Plain, {}));
    // Two items are set, so the bar shows `t.back` for the lower item beside the top item's title
    // and its right Help button.
    bar->setItems({below, top});

    auto body = test_screens::label(Rect(16, 76, 288, 80), t.body, t.font, t.alignment);
    // A line count of 0 lets the body wrap into as many lines as its 288 x 80 frame shows.
    body->setNumberOfLines(0);
    body->setTextColor(Color::rgb255(40, 40, 40));
    root->addSubview(body);

    // This label is left at its default line count. The Persian string is built from two adjacent
    // literals that join into one sentence, long enough not to fit on one line.
    auto truncated = test_screens::label(Rect(16, 160, 288, 24), t.truncated, t.boldFont, t.alignment);
    truncated->setTextColor(Color::rgb255(12, 0, 240));
    root->addSubview(truncated);

    auto rotated = View::make<View>(Rect(30, 210, 110, 60));
    rotated->setBackgroundColor(Color::orange());
    // pi / 12 is a 15-degree rotation, applied with the label inside it, so both the orange fill
    // and the text are drawn turned.
    rotated->setTransform(AffineTransform::rotation(std::numbers::pi / 12));
    rotated->addSubview(
        test_screens::label(Rect(0, 0, 110, 60), t.rotated, t.boldFont, TextAlignment::Center));
    root->addSubview(rotated);

    auto round = View::make<View>(Rect(190, 196, 100, 100));
    round->setBackgroundColor(Color::rgb255(200, 220, 255));
    // The corner radius, the border and clipsToBounds act together. The circle child below starts
    // at (50, 50) and is 80 points across, so it runs past the 100 x 100 box, and clipping keeps
    // only the part inside the rounded corners.
    round->layer().setCornerRadius(24);
    round->layer().setBorderWidth(3);
    round->layer().setBorderColor(Color::rgb255(12, 0, 240));
    round->setClipsToBounds(true);
    auto circle = View::make<View>(Rect(50, 50, 80, 80));
    circle->setBackgroundColor(Color::rgb255(212, 62, 55));
    // A radius of half the 80-point side turns the square into a full circle before it is clipped.
    circle->layer().setCornerRadius(40);
    round->addSubview(circle);
    round->addSubview(test_screens::label(Rect(0, 10, 100, 30), t.round, t.boldFont, TextAlignment::Center));
    root->addSubview(round);

    auto card = View::make<View>(Rect(16, 320, 288, 90));
    card->setBackgroundColor(Color::white());
    card->layer().setCornerRadius(10);
    // The shadow is black at 0.35 opacity, offset 3 down with radius 6, so it shows mostly below
    // the white card.
    card->layer().setShadowColor(Color::black());
    card->layer().setShadowOpacity(0.35);
    card->layer().setShadowOffset(Size{0, 3});
    card->layer().setShadowRadius(6);
    // The badge mirrors with the language. In Persian it sits at x 16, and in English at 232,
    // which is 288 - 16 - 40, leaving 16 points of margin on the right. The frame is 40 x 50 while
    // the image is 40 x 40, so the aspect-fit mode leaves 5 points of space above and below the
    // image.
    auto badge = View::make<ImageView>(Rect(persian ? 16 : 232, 20, 40, 50));
    badge->setImage(test_screens::badgeImage());
    badge->setContentMode(ContentMode::ScaleAspectFit);
    card->addSubview(badge);
    // The text column mirrors the badge. In Persian it starts at 64, that is 16 + 40 + 8, clearing
    // the badge. In English it runs 16 to 224, ending 8 points before the badge at 232.
    const double textLeft = persian ? 64 : 16;
    card->addSubview(test_screens::label(Rect(textLeft, 16, 208, 26), t.cardTitle, t.boldFont, t.alignment));
    card->addSubview(test_screens::label(Rect(textLeft, 48, 208, 24), t.cardNumber, t.font, t.alignment));
    root->addSubview(card);

    auto band = View::make<View>(Rect(0, 430, 320, 50));
    band->setBackgroundColor(Color::rgb255(12, 0, 240));
    // Alpha applies to the view and to its child label, so the title text is drawn half
    // transparent as well.
    band->setAlpha(0.5);
    band->addSubview(test_screens::label(Rect(0, 0, 320, 50), t.title, t.boldFont, TextAlignment::Center));
    root->addSubview(band);

    auto toolbar = View::make<Toolbar>();
    toolbar->setFrame(Rect(0, 524, 320, 44));
    // The flexible space pushes Cancel to one end of the toolbar and the Done-style Submit item to
    // the other.
    toolbar->setItems({BarButtonItem::withTitle(t.cancel, BarButtonItemStyle::Plain, {}),
                       BarButtonItem::withSystemItem(BarButtonSystemItem::FlexibleSpace),
                       BarButtonItem::withTitle(t.submit, BarButtonItemStyle::Done, {})});
    root->addSubview(toolbar);
    return root;
}

namespace test_screens {
namespace {

using namespace platform;

// Per-language content for the table screen. `rows` holds a title and detail pair for each data
// row, and `placeholder` is shown in the form row's field.
struct TableTexts {
    std::string title, header;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string placeholder;
    Font font, detailFont;
    TextAlignment alignment;
};

TableTexts tableTextsFor(ScreenLanguage language) {
    if (language == ScreenLanguage::Persian)
        return TableTexts{"صورت حساب",
                          "حساب‌های من",
                          {{"حساب جاری ۱۰۲۴", "موجودی: ۱۲٬۵۰۰٬۰۰۰ ریال"},
                           {"حساب پس‌انداز ۲۰۴۸", "موجودی: ۳٬۲۰۰٬۰۰۰ ریال"},
                           {"کارت ۶۲۷۳", "پیش‌فرض"},
                           {"یادآوری قبض", "روشن"}},
                          "مبلغ به ریال",
                          Font::fontWithNameSize("BHoma", 16),
                          Font::fontWithNameSize("BHoma", 13),
                          TextAlignment::Right};
    return TableTexts{"Statement",
                      "My accounts",
                      {{"Current account 1024", "Balance: 12,500,000 Rials"},
                       {"Savings account 2048", "Balance: 3,200,000 Rials"},
                       {"Card 6273", "Default"},
                       {"Bill reminder", "On"}},
                      "Amount in Rials",
                      Font::fontWithNameSize("Helvetica", 16),
                      Font::fontWithNameSize("Helvetica", 13),
                      TextAlignment::Left};
}

class RowsSource : public TableViewDataSource {
public:
    explicit RowsSource(TableTexts texts) : texts_(std::move(texts)) {}
    // There is one row per entry in `rows`, plus one extra at the end for the form row.
    int tableViewNumberOfRowsInSection(TableView&, int) override { return int(texts_.rows.size()) + 1; }
    std::optional<std::string> tableViewTitleForHeaderInSection(TableView&, int) override {
        return texts_.header;
    }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath indexPath) override {
        const auto row = static_cast<std::size_t>(indexPath.row);
        // Any row beyond the data rows becomes the form row. With the four rows given, row 4 is
        // the form.
        if (row >= texts_.rows.size())
            return formCell();
        auto cell = View::make<TableViewCell>(TableViewCellStyle::Subtitle, "row");
        cell->textLabel()->setText(texts_.rows[row].first);
        cell->textLabel()->setFont(texts_.font);
        cell->textLabel()->setTextAlignment(texts_.alignment);
        cell->detailTextLabel()->setText(texts_.rows[row].second);
        cell->detailTextLabel()->setFont(texts_.detailFont);
        cell->detailTextLabel()->setTextColor(Color::withWhite(0.45, 1));
        cell->detailTextLabel()->setTextAlignment(texts_.alignment);
        // The accessory is picked by row. Rows 0 and 1 get a disclosure chevron and row 2 a
        // checkmark. Row 3, and any later data row, gets a switch that is turned on.
        if (row == 0 || row == 1)
            cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
        else if (row == 2)
            cell->setAccessoryType(TableViewCellAccessoryType::Checkmark);
        else {
            // The switch frame takes its fixed size at the origin, and the cell positions it as
            // the accessory view.
            auto toggle = View::make<Switch>(Rect(Point{}, Switch::FixedSize));
            toggle->setOn(true);
            cell->setAccessoryView(toggle);
        }
        return cell;
    }

private:
    std::shared_ptr<TableViewCell> formCell() const {
        auto cell = View::make<TableViewCell>(TableViewCellStyle::Default, "form");
        // The selection style is None, so the form row never takes a highlight.
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        // The field frame sits inside the cell's content view, starting 15 points in and 7 points
        // down.
        auto field = View::make<TextField>(Rect(15, 7, 290, 30));
        field->setBorderStyle(TextBorderStyle::RoundedRect);
        field->setPlaceholder(texts_.placeholder);
        field->setFont(texts_.font);
        field->setTextAlignment(texts_.alignment);
        cell->contentView()->addSubview(field);
        return cell;
    }

    TableTexts texts_;
};

} // namespace
} // namespace test_screens

// Returns the finished tree. The table is laid out and has its selection set before the slider and
// the keeper are added.
std::shared_ptr<platform::View> composeTableScreen(ScreenLanguage language) {
    using namespace platform;
    const test_screens::TableTexts texts = test_screens::tableTextsFor(language);
    auto root = View::make<View>(Rect(0, 0, 320, 568));
    root->setBackgroundColor(Color::white());
    auto bar = View::make<NavigationBar>();
    bar->setFrame(Rect(0, 0, 320, 64));
    auto item = std::make_shared<NavigationItem>();
    item->setTitle(texts.title);
    bar->setItems({item});
    root->addSubview(bar);

    // `texts` is copied into the source, so the source no longer depends on the local variable
    // after this function returns.
    auto source = std::make_shared<test_screens::RowsSource>(texts);
    auto table = View::make<TableView>(Rect(0, 64, 320, 400));
    table->setDataSource(source);
    table->setRowHeight(56);
    root->addSubview(table);
    // The root is laid out before selecting, so the table has its rows when selectRowAtIndexPath
    // runs.
    root->layoutIfNeeded();
    table->selectRowAtIndexPath(IndexPath{0, 1}, false);

    auto slider = View::make<Slider>(Rect(20, 480, 280, 34));
    slider->setValue(0.35);
    root->addSubview(slider);
    // The screen keeps its rows' source alive, as a screen's controller would.
    struct Keeper : View {
        std::shared_ptr<test_screens::RowsSource> source;
    };
    auto keeper = View::make<Keeper>();
    keeper->source = source;
    // The keeper is hidden and has no frame or colour set, so it holds the source without adding
    // anything to the picture.
    keeper->setHidden(true);
    root->addSubview(keeper);
    return root;
}

} // namespace render_testing
