#include "tests/render/TestScreens.h"

#include "platform/render/ImageContext.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationItem.h"

#include <numbers>
#include <string>

namespace render_testing {

using namespace platform;

namespace {

struct Texts {
    std::string back, title, help, body, truncated, rotated, round, cardTitle, cardNumber, submit, cancel;
    Font font, boldFont;
    TextAlignment alignment;
};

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

std::shared_ptr<Label> label(Rect frame, const std::string& text, const Font& font, TextAlignment alignment) {
    auto l = View::make<Label>(frame);
    l->setText(text);
    l->setFont(font);
    l->setTextAlignment(alignment);
    return l;
}

// A round badge with a two-colour gradient and a white tick, drawn in code.
std::shared_ptr<Image> badgeImage() {
    return imageFromDrawing(Size{40, 40}, 2, [](GraphicsContext& c) {
        {
            GraphicsStateSaver saver(c);
            c.beginPath();
            c.addEllipseInRect(Rect(0, 0, 40, 40));
            c.clip();
            c.drawLinearGradient(
                LinearGradient::evenlySpaced({Color::rgb255(64, 196, 120), Color::rgb255(16, 120, 70)}),
                Point{20, 0}, Point{20, 40});
        }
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

std::shared_ptr<View> composeScreen(ScreenLanguage language) {
    const Texts t = textsFor(language);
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
    bar->setItems({below, top});

    auto body = label(Rect(16, 76, 288, 80), t.body, t.font, t.alignment);
    body->setNumberOfLines(0);
    body->setTextColor(Color::rgb255(40, 40, 40));
    root->addSubview(body);

    auto truncated = label(Rect(16, 160, 288, 24), t.truncated, t.boldFont, t.alignment);
    truncated->setTextColor(Color::rgb255(12, 0, 240));
    root->addSubview(truncated);

    auto rotated = View::make<View>(Rect(30, 210, 110, 60));
    rotated->setBackgroundColor(Color::orange());
    rotated->setTransform(AffineTransform::rotation(std::numbers::pi / 12));
    rotated->addSubview(label(Rect(0, 0, 110, 60), t.rotated, t.boldFont, TextAlignment::Center));
    root->addSubview(rotated);

    auto round = View::make<View>(Rect(190, 196, 100, 100));
    round->setBackgroundColor(Color::rgb255(200, 220, 255));
    round->layer().setCornerRadius(24);
    round->layer().setBorderWidth(3);
    round->layer().setBorderColor(Color::rgb255(12, 0, 240));
    round->setClipsToBounds(true);
    auto circle = View::make<View>(Rect(50, 50, 80, 80));
    circle->setBackgroundColor(Color::rgb255(212, 62, 55));
    circle->layer().setCornerRadius(40);
    round->addSubview(circle);
    round->addSubview(label(Rect(0, 10, 100, 30), t.round, t.boldFont, TextAlignment::Center));
    root->addSubview(round);

    auto card = View::make<View>(Rect(16, 320, 288, 90));
    card->setBackgroundColor(Color::white());
    card->layer().setCornerRadius(10);
    card->layer().setShadowColor(Color::black());
    card->layer().setShadowOpacity(0.35);
    card->layer().setShadowOffset(Size{0, 3});
    card->layer().setShadowRadius(6);
    auto badge = View::make<ImageView>(Rect(persian ? 16 : 232, 20, 40, 50));
    badge->setImage(badgeImage());
    badge->setContentMode(ContentMode::ScaleAspectFit);
    card->addSubview(badge);
    const double textLeft = persian ? 64 : 16;
    card->addSubview(label(Rect(textLeft, 16, 208, 26), t.cardTitle, t.boldFont, t.alignment));
    card->addSubview(label(Rect(textLeft, 48, 208, 24), t.cardNumber, t.font, t.alignment));
    root->addSubview(card);

    auto band = View::make<View>(Rect(0, 430, 320, 50));
    band->setBackgroundColor(Color::rgb255(12, 0, 240));
    band->setAlpha(0.5);
    band->addSubview(label(Rect(0, 0, 320, 50), t.title, t.boldFont, TextAlignment::Center));
    root->addSubview(band);

    auto toolbar = View::make<Toolbar>();
    toolbar->setFrame(Rect(0, 524, 320, 44));
    toolbar->setItems({BarButtonItem::withTitle(t.cancel, BarButtonItemStyle::Plain, {}),
                       BarButtonItem::withSystemItem(BarButtonSystemItem::FlexibleSpace),
                       BarButtonItem::withTitle(t.submit, BarButtonItemStyle::Done, {})});
    root->addSubview(toolbar);
    return root;
}

} // namespace render_testing
