// rovanta-draw-images: draws the application's images into a resources folder.
//
//     build/tools/rovanta-draw-images [--flags-from FOLDER] resources
//
// Every picture is drawn in code with Cairo. Glyphs that the screens set on a coloured well or bar
// are white; icons that stand on white rows carry a disc of the bank's blue (red for rows that
// erase); the partner mark and the mobile operators' marks have colours of their own. The country
// flags of the picker come from Debian's public-domain iso-flags-png-320x240 package (FOLDER, default
// /usr/share/iso-flags-png-320x240), one per ISO code the platform knows; a code the package lacks
// gets a grey card showing the code.
//
// Image names carry no "@2x", so the application reads every file at one pixel a point. Icons that
// size a button by their own size are drawn at that size; pictures that the screens always fit into
// a frame of their own (tiles, flags, arrows, backgrounds) carry two pixels a point, so that they
// stay sharp on the phone's scale-2 screen.
#include "tools/images/AccountGlyphs.h"
#include "tools/images/BarIcons.h"
#include "tools/images/BrandMarks.h"
#include "tools/images/Canvas.h"
#include "tools/images/CardGlyphs.h"
#include "tools/images/ChequeGlyphs.h"
#include "tools/images/Flags.h"
#include "tools/images/OperatorLogos.h"
#include "tools/images/Pictures.h"
#include "tools/images/RowIcons.h"
#include "tools/images/ServiceGlyphs.h"
#include "tools/images/SettingGlyphs.h"
#include "tools/images/TileGlyphs.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class FileType { PNG, JPEG };

struct Picture {
    std::string name;
    double width;
    double height;
    double scale;
    FileType type;
    std::function<void(cairo_t*)> draw;
};

std::vector<Picture> pictures() {
    using namespace images;
    const auto tile = [](std::string name, void (*glyph)(cairo_t*)) {
        return Picture{std::move(name), kTileSide, kTileSide, 2, FileType::PNG, glyph};
    };
    const auto row = [](std::string name, void (*glyph)(cairo_t*), RowIconTone tone) {
        auto draw = [glyph, tone](cairo_t* cr) { drawRowIcon(cr, glyph, tone); };
        return Picture{std::move(name), kRowIconSide, kRowIconSide, 2, FileType::PNG, draw};
    };
    // The operators' marks are shown in 50-point frames.
    const auto mobileOperator = [](std::string name, const char* shown, OperatorColours colours) {
        auto draw = [shown, colours](cairo_t* cr) { drawOperatorLogo(cr, shown, colours); };
        return Picture{std::move(name), 50, 50, 2, FileType::PNG, draw};
    };
    return {
        // The navigation bar and the drop-down menu.
        {"logoRovanta.png", 33, 33, 1, FileType::PNG, drawLogo},
        {"menu.png", 26, 40, 1, FileType::PNG, drawMenuIcon},
        {"help.png", 26, 40, 1, FileType::PNG, drawHelpIcon},
        {"back.png", 13, 22, 1, FileType::PNG, drawBackIcon},
        {"btn!.png", 15, 15, 1, FileType::PNG, drawMenuEntryIcon},
        // The main menu's tiles (their names are the patterns filled with an empty text).
        tile("accountservice.png", drawBankGlyph),
        tile("cardservice.png", drawCardGlyph),
        tile("chequeservice.png", drawChequeGlyph),
        tile("otherservice.png", drawMoreGlyph),
        tile("inbox.png", drawEnvelopeGlyph),
        tile("accountmanagement.png", drawAccountsGlyph),
        tile("setting.png", drawGearGlyph),
        // The service menus' tiles.
        tile("accountlist.png", drawAccountListGlyph),
        tile("accountremain.png", drawAccountBalanceGlyph),
        tile("getpasscode.png", drawKeyGlyph),
        tile("passcodewhite.png", drawPadlockGlyph),
        tile("transfer.png", drawTransferGlyph),
        tile("calculator.png", drawCalculatorGlyph),
        tile("facilities.png", drawLoanGlyph),
        tile("bill.png", drawBillGlyph),
        tile("billpayment.png", drawBillPaymentGlyph),
        tile("cardstatement.png", drawCardStatementGlyph),
        tile("cardremain.png", drawCardBalanceGlyph),
        tile("cardrelation.png", drawCardRelationGlyph),
        tile("missingcard.png", drawMissingCardGlyph),
        tile("simcharge.png", drawSimChargeGlyph),
        tile("newsim.png", drawNewSimGlyph),
        tile("lastcharge.png", drawLastChargeGlyph),
        tile("chequeamount.png", drawChequeAmountGlyph),
        tile("chequeinquiry.png", drawChequeInquiryGlyph),
        tile("chequedate.png", drawChequeDateGlyph),
        tile("chequeTransmission.png", drawChequeTransferGlyph),
        tile("exchange.png", drawExchangeGlyph),
        tile("version.png", drawVersionGlyph),
        tile("lastmessage.png", drawLastMessageGlyph),
        tile("mappin.png", drawMapPinGlyph),
        // The receipts' round buttons, which show their image in the same well as a tile, and the
        // branch finder's round search button, which stretches its image over itself.
        tile("share.png", drawShareGlyph),
        tile("sms.png", drawSmsGlyph),
        tile("qrcode.png", drawQrCodeGlyph),
        tile("save.png", drawSaveGlyph),
        tile("search.png", drawSearchGlyph),
        // Icons of list rows and of the bill form's barcode button.
        row("silent.png", drawSpeakerGlyph, RowIconTone::Brand),
        row("language.png", drawGlobeGlyph, RowIconTone::Brand),
        row("defaultsetting.png", drawResetGlyph, RowIconTone::Brand),
        row("deletemessage.png", drawTrashGlyph, RowIconTone::Erase),
        row("accountlistSmallIcon.png", drawAccountListGlyph, RowIconTone::Brand),
        row("passcode.png", drawPadlockGlyph, RowIconTone::Brand),
        row("deleteaccount.png", drawPersonMinusGlyph, RowIconTone::Erase),
        row("roundplus.png", drawPlusGlyph, RowIconTone::Brand),
        {"barcode.png", 30, 20, 1, FileType::PNG, drawBarcodeIcon},
        // Brand images of the welcome screens and the mobile operators' marks.
        {"rovanta.png", 120, 120, 2, FileType::PNG, drawRovantaMark},
        {"quorbel.png", 120, 120, 2, FileType::PNG, drawQuorbelMark},
        // The bank's logo in receipt rows, named by its card prefix; every card the bank issues
        // begins with it.
        {"604555.png", kRowIconSide, kRowIconSide, 2, FileType::PNG, drawBankRowLogo},
        mobileOperator("mci.png", "MCI", {0, 138, 200, false}),
        mobileOperator("talia.png", "Talia", {226, 118, 38, false}),
        mobileOperator("irancell.png", "Irancell", {250, 202, 48, true}),
        mobileOperator("rightel.png", "Rightel", {128, 44, 150, false}),
        // Backgrounds, coach marks, theme swatches and the login buttons.
        {"backgroundrovanta.png", 320, 568, 2, FileType::PNG,
         [](cairo_t* cr) { drawBackground(cr, 320, 568); }},
        {"helparrow.png", 61, 90, 2, FileType::PNG, drawHelpArrow},
        {"menuarrow.png", 92, 72.5, 2, FileType::PNG, drawMenuArrow},
        {"red.jpg", 40, 40, 2, FileType::JPEG, [](cairo_t* cr) { drawSwatch(cr, 212, 62, 55, 40); }},
        {"green.jpg", 40, 40, 2, FileType::JPEG, [](cairo_t* cr) { drawSwatch(cr, 46, 160, 90, 40); }},
        {"touchID.png", 80, 80, 2, FileType::PNG, drawFingerprint},
        {"simcard.png", 60, 76, 2, FileType::PNG, drawSimCard},
    };
}

bool drawPicture(const Picture& picture, const std::filesystem::path& folder) {
    images::Canvas canvas(picture.width, picture.height, picture.scale);
    picture.draw(canvas.context());
    const auto path = folder / picture.name;
    return picture.type == FileType::PNG ? canvas.writePNG(path) : canvas.writeJPEG(path, 0.92);
}

int usage() {
    std::fputs("usage: rovanta-draw-images [--flags-from FOLDER] RESOURCES_FOLDER\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path flagsFrom = "/usr/share/iso-flags-png-320x240";
    std::filesystem::path resources;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--flags-from") == 0 && i + 1 < argc)
            flagsFrom = argv[++i];
        else if (argv[i][0] != '-' && resources.empty())
            resources = argv[i];
        else
            return usage();
    }
    if (resources.empty())
        return usage();

    std::error_code error;
    const auto bundle = resources / "VXCountryPicker.bundle";
    std::filesystem::create_directories(bundle, error);
    if (error) {
        std::fprintf(stderr, "draw-images: cannot make %s: %s\n", bundle.c_str(), error.message().c_str());
        return 1;
    }

    int failed = 0;
    const auto all = pictures();
    for (const auto& picture : all)
        failed += drawPicture(picture, resources) ? 0 : 1;
    const auto flags = images::drawFlags(images::isoCountryCodes(), bundle, flagsFrom, 2);
    failed += flags.failed;

    std::printf("draw-images: %zu pictures in %s; %d flags from %s, %d drawn as placeholders\n", all.size(),
                resources.c_str(), flags.fromPackage, flagsFrom.c_str(), flags.placeholders);
    if (flags.fromPackage == 0)
        std::fputs("draw-images: no flag was found; install iso-flags-png-320x240 or pass --flags-from\n",
                   stderr);
    // Cairo's and fontconfig's caches of the placeholders' font go, so that leak checkers see none.
    cairo_debug_reset_static_data();
    FcFini();
    return failed == 0 ? 0 : 1;
}
