/*
 * Draws the white glyphs of the card and SIM tiles on the 70-point tile canvas. Most glyphs put a
 * card or SIM outline up and to the left, then a badge disc of radius 10 centred at (48, 47). They
 * mark the badge's sign with the erase calls, so the sign shows as a gap in the disc.
 */
#include "tools/images/CardGlyphs.h"

#include "tools/images/GlyphParts.h"
#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

namespace {

// The card of the glyphs with a badge, placed up and to the left to leave the badge room.
void badgeCard(cairo_t* cr) {
    // The card spans x 12 to 52 and y 17 to 44; the badge disc (x 38 to 58, y 37 to 57) overlaps
    // its lower-right corner.
    filledCard(cr, 12, 17, 40, 27);
}

void badgeSim(cairo_t* cr) {
    simOutline(cr, 17, 13, 28, 39);
}

// The badge's corner of the glyphs with a badge.
constexpr double kBadgeX = 48, kBadgeY = 47, kBadgeRadius = 10;

} // namespace

void drawCardStatementGlyph(cairo_t* cr) {
    setWhite(cr);
    roundedRectPath(cr, 28, 13, 26, 36, 3);
    strokeRound(cr, kGlyphStroke);
    line(cr, 34, 21, 48, 21, kGlyphStroke);
    line(cr, 34, 28, 48, 28, kGlyphStroke);
    // This rectangle is 2.5 points larger on every side than the card drawn next (14, 35, 32 x
    // 21). It cuts the sheet behind it so that a gap rims the card.
    roundedRectPath(cr, 11.5, 32.5, 37, 26, 5);
    eraseFill(cr);
    filledCard(cr, 14, 35, 32, 21);
}

void drawCardBalanceGlyph(cairo_t* cr) {
    setWhite(cr);
    badgeCard(cr);
    // The cleared disc has radius 12.5 against the coin's 10, leaving a 2.5-point gap where the
    // coin overlaps the card's corner.
    eraseCircle(cr, kBadgeX, kBadgeY, kBadgeRadius + 2.5);
    coin(cr, kBadgeX, kBadgeY, kBadgeRadius);
}

void drawCardRelationGlyph(cairo_t* cr) {
    setWhite(cr);
    filledCard(cr, 12, 14, 38, 25);
    // This clears the corner where the card (reaching 50, 39) meets the chain, so the links stand
    // apart from it.
    eraseCircle(cr, 45, 46, 14);
    // Two links of a chain, crossing at the middle.
    cairo_save(cr);
    cairo_translate(cr, 45, 46);
    // After the rotation the links lie along the diagonal: one spans -12.5 to 2.5, the other -2.5
    // to 12.5, and they overlap by 5 points about the centre.
    cairo_rotate(cr, -std::numbers::pi / 4);
    roundedRectPath(cr, -12.5, -4.5, 15, 9, 4.5);
    strokeRound(cr, 2.8);
    roundedRectPath(cr, -2.5, -4.5, 15, 9, 4.5);
    strokeRound(cr, 2.8);
    cairo_restore(cr);
}

void drawMissingCardGlyph(cairo_t* cr) {
    setWhite(cr);
    badgeCard(cr);
    badgeDisc(cr, kBadgeX, kBadgeY, kBadgeRadius);
    cairo_new_sub_path(cr);
    // The question mark's hook is centred 2.6 above the badge centre; its stem ends at y + 2 and
    // its dot sits at y + 5.6.
    cairo_arc(cr, kBadgeX, kBadgeY - 2.6, 3.4, std::numbers::pi, 2.35 * std::numbers::pi);
    cairo_line_to(cr, kBadgeX, kBadgeY + 2);
    eraseStroke(cr, 2.4);
    eraseCircle(cr, kBadgeX, kBadgeY + 5.6, 1.4);
}

void drawSimChargeGlyph(cairo_t* cr) {
    setWhite(cr);
    badgeSim(cr);
    badgeDisc(cr, kBadgeX, kBadgeY, kBadgeRadius);
    const double x = kBadgeX, y = kBadgeY;
    // The bolt's six corners are point-symmetric about the badge centre: (+1.8, -7) pairs with
    // (-1.8, +7), and so on.
    cairo_move_to(cr, x + 1.8, y - 7);
    cairo_line_to(cr, x - 4.2, y + 1.2);
    cairo_line_to(cr, x - 0.2, y + 1.2);
    cairo_line_to(cr, x - 1.8, y + 7);
    cairo_line_to(cr, x + 4.2, y - 1.2);
    cairo_line_to(cr, x + 0.2, y - 1.2);
    cairo_close_path(cr);
    eraseFill(cr);
}

void drawNewSimGlyph(cairo_t* cr) {
    setWhite(cr);
    badgeSim(cr);
    badgeDisc(cr, kBadgeX, kBadgeY, kBadgeRadius);
    cutPlus(cr, kBadgeX, kBadgeY, 5, 2.6);
}

void drawLastChargeGlyph(cairo_t* cr) {
    setWhite(cr);
    badgeSim(cr);
    badgeDisc(cr, kBadgeX, kBadgeY, kBadgeRadius);
    cutClockHands(cr, kBadgeX, kBadgeY, 5.5, 2.2);
}

} // namespace images
