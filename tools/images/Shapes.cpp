/*
 * Small cairo helpers that the drawings share. Each painting helper ends in a fill or stroke, so
 * the path is used up; roundedRectPath only adds a sub-path for the caller to paint. The erase
 * helpers read the operator before they clear and set it back afterwards.
 */
#include "tools/images/Shapes.h"

#include <numbers>

namespace images {

// Corners go clockwise from the top right. A new sub-path means no line joins it from an earlier
// point. When radius exceeds half of w or h, the corners overlap.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void setRGB255(cairo_t* cr, int r, int g, int b, double alpha) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}

// Line width, cap and join stay set on the context after the call.
void strokeRound(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokeRound(cr, width);
}

void fillCircle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void eraseFill(cairo_t* cr) {
    const cairo_operator_t before = cairo_get_operator(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    // Only the operator is set back; the line width that eraseStroke sets stays.
    cairo_set_operator(cr, before);
}

void eraseStroke(cairo_t* cr, double width) {
    const cairo_operator_t before = cairo_get_operator(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    strokeRound(cr, width);
    cairo_set_operator(cr, before);
}

void eraseCircle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    eraseFill(cr);
}

void showCentredText(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth,
                     bool bold) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // The size shrinks by the overflow's ratio: 60 points wide at size 10.5 with a maximum of 40
    // gives size 7. The text is measured again so the centring uses the new extents.
    if (extents.width > maxWidth && extents.width > 0) {
        cairo_set_font_size(cr, size * maxWidth / extents.width);
        cairo_text_extents(cr, text, &extents);
    }
    // Subtracting the bearings centres the ink box itself, not the baseline and advance.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text);
    // show_text leaves a current point at the text's end; clearing it stops the next path from
    // starting with a line from there.
    cairo_new_path(cr);
}

} // namespace images
