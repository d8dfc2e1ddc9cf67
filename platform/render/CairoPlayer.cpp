/*
 * Replays a display list onto a Cairo context. play() scales the context to the device, starts
 * from default paint state, runs every command and closes whatever the list left open. Saves,
 * transparency layers and projections share one stack, open_, each entry holding the paint state
 * to bring back, so they must close in the order they opened. A projection draws into an offscreen
 * image, which its end warps through a homography into the outer context. Every drawing command
 * passes through drawWithState, which skips collapsed state, applies alpha and, for a shadow,
 * draws into a group and paints the blurred coverage beneath it.
 */
#include "platform/render/CairoPlayer.h"

#include "platform/media/Image.h"
#include "platform/render/AlphaBlur.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/ProjectiveWarp.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Offscreen pictures (projections) keep below this many pixels.
constexpr double kMaxOffscreenPixels = 4096.0 * 4096.0;
// A half-plane's far edge: farther than any screen.
constexpr double kFar = 1e6;

// Every caller drops geometry holding a NaN or an infinity rather than passing it to Cairo.
bool finite(double v) {
    return std::isfinite(v);
}

bool finite(Point p) {
    return finite(p.x) && finite(p.y);
}

bool finite(Rect r) {
    return finite(r.origin) && finite(r.size.width) && finite(r.size.height);
}

Rect normalised(Rect r) {
    return Rect(r.minX(), r.minY(), r.width(), r.height());
}

void addRoundedRect(cairo_t* cr, Rect rect, double radius) {
    const Rect r = normalised(rect);
    const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    // A non-finite radius becomes 0, and any radius is held to half the shorter side. Example: a
    // 100 by 40 rectangle asked for 30 gets 20, giving fully round ends.
    const double c = std::clamp(finite(radius) ? radius : 0.0, 0.0, std::min(w, h) / 2);
    if (c <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Four quarter arcs at increasing angles, starting at the top right; Cairo joins each arc to
    // the last with a straight line, which draws the sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - c, y + c, c, -kPi / 2, 0);
    cairo_arc(cr, x + w - c, y + h - c, c, 0, kPi / 2);
    cairo_arc(cr, x + c, y + h - c, c, kPi / 2, kPi);
    cairo_arc(cr, x + c, y + c, c, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void addEllipse(cairo_t* cr, Rect rect) {
    const Rect r = normalised(rect);
    if (r.size.width <= 0 || r.size.height <= 0)
        return;
    cairo_new_sub_path(cr);
    // Cairo keeps the path in device space, so the arc traced under this scale stays elliptical
    // after the restore, which puts back only the matrix.
    cairo_save(cr);
    cairo_translate(cr, r.midX(), r.midY());
    cairo_scale(cr, r.size.width / 2, r.size.height / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void buildPath(cairo_t* cr, const Path& path) {
    // Replaces any current path. An element with a non-finite value is skipped on its own, and
    // later elements continue from wherever the path already stood.
    cairo_new_path(cr);
    for (const auto& element : path.elements()) {
        std::visit(
            [cr](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, Path::MoveTo>) {
                    if (finite(e.point))
                        cairo_move_to(cr, e.point.x, e.point.y);
                } else if constexpr (std::is_same_v<E, Path::LineTo>) {
                    if (finite(e.point))
                        cairo_line_to(cr, e.point.x, e.point.y);
                } else if constexpr (std::is_same_v<E, Path::CurveTo>) {
                    if (finite(e.control1) && finite(e.control2) && finite(e.point))
                        cairo_curve_to(cr, e.control1.x, e.control1.y, e.control2.x, e.control2.y, e.point.x,
                                       e.point.y);
                } else if constexpr (std::is_same_v<E, Path::Arc>) {
                    if (finite(e.center) && finite(e.radius) && e.radius >= 0 && finite(e.startAngle) &&
                        finite(e.endAngle)) {
                        // The clockwise flag picks cairo_arc, which sweeps increasing angles
                        // (clockwise with y pointing down); otherwise the sweep goes through
                        // decreasing angles.
                        if (e.clockwise)
                            cairo_arc(cr, e.center.x, e.center.y, e.radius, e.startAngle, e.endAngle);
                        else
                            cairo_arc_negative(cr, e.center.x, e.center.y, e.radius, e.startAngle,
                                               e.endAngle);
                    }
                } else if constexpr (std::is_same_v<E, Path::RectElement>) {
                    if (finite(e.rect))
                        cairo_rectangle(cr, e.rect.origin.x, e.rect.origin.y, e.rect.size.width,
                                        e.rect.size.height);
                } else if constexpr (std::is_same_v<E, Path::RoundedRect>) {
                    if (finite(e.rect))
                        addRoundedRect(cr, e.rect, e.cornerRadius);
                } else if constexpr (std::is_same_v<E, Path::Ellipse>) {
                    if (finite(e.rect))
                        addEllipse(cr, e.rect);
                } else {
                    // The one remaining element kind closes the sub-path.
                    cairo_close_path(cr);
                }
            },
            element);
    }
}

void setSourceColor(cairo_t* cr, const ColorRef& color, double alpha) {
    // A null colour paints black, and the command's alpha multiplies the colour's own alpha.
    if (color)
        cairo_set_source_rgba(cr, color->red(), color->green(), color->blue(), color->alpha() * alpha);
    else
        cairo_set_source_rgba(cr, 0, 0, 0, alpha);
}

cairo_fill_rule_t fillRule(FillRule rule) {
    return rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

cairo_line_cap_t lineCap(LineCap cap) {
    switch (cap) {
    case LineCap::Round:
        return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square:
        return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Butt:
        break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t lineJoin(LineJoin join) {
    switch (join) {
    case LineJoin::Round:
        return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::Miter:
        break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

AffineTransform toAffine(const cairo_matrix_t& m) {
    // Cairo's fields in the order a, b, c, d, tx, ty, the same order concat() passes to
    // cairo_matrix_init.
    return AffineTransform{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

// The clip's extent in device pixels.
void deviceClipExtents(cairo_t* cr, double& x1, double& y1, double& x2, double& y2) {
    cairo_save(cr);
    // Cairo reports the extents in user space, so the matrix is set to identity for the query and
    // the restore brings it back.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
}

// Where a drawing may leave ink, in device pixels.
struct InkBox {
    double left, top, right, bottom;
};

// The device box around a user-space box, however the current transform turns it.
InkBox deviceBoxAround(cairo_t* cr, double left, double top, double right, double bottom) {
    // Starts inside out, so the first corner sets all four sides. All four corners count, because
    // a rotation or skew can put any of them at an extreme.
    InkBox box{kFar, kFar, -kFar, -kFar};
    for (Point corner : {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}}) {
        cairo_user_to_device(cr, &corner.x, &corner.y);
        box = InkBox{std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
                     std::max(box.bottom, corner.y)};
    }
    return box;
}

InkBox deviceBoxAround(cairo_t* cr, Rect rect) {
    return deviceBoxAround(cr, rect.minX(), rect.minY(), rect.maxX(), rect.maxY());
}

// Narrows the clip to whole device pixels around `ink`, a pixel wider on each side: what is drawn
// inside shows exactly as it would unclipped.
void clipAround(cairo_t* cr, const InkBox& ink) {
    // A box that is not entirely finite leaves the clip untouched.
    if (!(finite(ink.left) && finite(ink.top) && finite(ink.right) && finite(ink.bottom)))
        return;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    // Example: ink from 10.3 to 20.2 clips from 9 to 22, thirteen pixels. The matrix is dropped
    // for the rectangle and restored afterwards, and cairo_clip consumes the path.
    const double left = std::floor(ink.left) - 1, top = std::floor(ink.top) - 1;
    cairo_rectangle(cr, left, top, std::ceil(ink.right) + 1 - left, std::ceil(ink.bottom) + 1 - top);
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
}

// The ink of filling or stroking the current path, which is then dropped.
InkBox pathInk(cairo_t* cr, bool stroked) {
    double left, top, right, bottom;
    // Stroke extents include the line width, cap and join that the caller set just before.
    if (stroked)
        cairo_stroke_extents(cr, &left, &top, &right, &bottom);
    else
        cairo_fill_extents(cr, &left, &top, &right, &bottom);
    // Dropped so that the drawing step rebuilds the path from scratch.
    cairo_new_path(cr);
    return deviceBoxAround(cr, left, top, right, bottom);
}

// The ink of laid-out lines drawn from `origin`: each line's ink and logical boxes, with a quarter
// of the font size around them for what the font's outlines are made bolder by.
InkBox textInk(cairo_t* cr, const TextLayout& layout, Point origin) {
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const auto& line : layout.lines()) {
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(line.line, &ink, &logical);
        // Both boxes count, since either one may reach past the other.
        for (const PangoRectangle& box : {ink, logical}) {
            // Pango gives extents in Pango units, so they are divided by PANGO_SCALE. y is
            // relative to the baseline, so it is added to the line's baseline.
            const double x = origin.x + line.x + double(box.x) / PANGO_SCALE;
            const double y = origin.y + line.baseline + double(box.y) / PANGO_SCALE;
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + double(box.width) / PANGO_SCALE);
            bottom = std::max(bottom, y + double(box.height) / PANGO_SCALE);
        }
    }
    // Example: a 16-point font widens the box by 4 points on each side before it is turned into
    // device pixels.
    const double margin = layout.fontSize() / 4;
    return deviceBoxAround(cr, left - margin, top - margin, right + margin, bottom + margin);
}

// Keeps only the half-plane on the side of the line through `at` (perpendicular to `direction`)
// that `direction` points away from... or towards, when `keepAhead`.
void clipToHalfPlane(cairo_t* cr, Point at, Point direction, bool keepAhead) {
    const double length = std::hypot(direction.x, direction.y);
    // A zero-length direction clips nothing.
    if (length <= 0)
        return;
    const Point d{direction.x / length, direction.y / length};
    const Point n{-d.y, d.x};
    // n runs along the boundary line and d across it. The quadrilateral reaches kFar both ways
    // along the line and kFar to the kept side, covering all of that side.
    const double sign = keepAhead ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, at.x + n.x * kFar, at.y + n.y * kFar);
    cairo_line_to(cr, at.x - n.x * kFar, at.y - n.y * kFar);
    cairo_line_to(cr, at.x - n.x * kFar + sign * d.x * kFar, at.y - n.y * kFar + sign * d.y * kFar);
    cairo_line_to(cr, at.x + n.x * kFar + sign * d.x * kFar, at.y + n.y * kFar + sign * d.y * kFar);
    cairo_close_path(cr);
    cairo_clip(cr);
}

// Draws the part `source` (whole pixels) of a surface into `destination` (user space). The part is
// sampled on its own, so the pixels around it never bleed in at its edges.
void drawSurfacePart(cairo_t* cr, cairo_surface_t* surface, Rect source, Rect destination, double alpha) {
    if (destination.size.width <= 0 || destination.size.height <= 0 || source.size.width <= 0 ||
        source.size.height <= 0)
        return;
    // A sub-surface of the part alone, so PAD extension repeats the part's own edge pixels and
    // never the pixels next to it in the full image.
    CairoSurface part(cairo_surface_create_for_rectangle(surface, source.origin.x, source.origin.y,
                                                         source.size.width, source.size.height));
    if (cairo_surface_status(part.get()) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_save(cr);
    cairo_rectangle(cr, destination.origin.x, destination.origin.y, destination.size.width,
                    destination.size.height);
    // Clipped to the destination so the padded edges cannot spread past it.
    cairo_clip(cr);
    CairoPattern pattern(cairo_pattern_create_for_surface(part.get()));
    cairo_matrix_t m;
    // The pattern matrix maps user space to part pixels: subtract the destination origin, then
    // scale. Example: a 10-pixel part drawn 20 wide at x 5 samples pixel (25 - 5) * 0.5 = 10, its
    // right edge, at user x 25.
    cairo_matrix_init_scale(&m, source.size.width / destination.size.width,
                            source.size.height / destination.size.height);
    cairo_matrix_translate(&m, -destination.origin.x, -destination.origin.y);
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Splits [0, total] of the destination and [0, pixels] of the source into start cap, middle and
// end cap, in whole source pixels. Caps wider than the destination shrink in proportion; a middle
// with no source pixels stretches the one pixel where the caps meet.
struct Span {
    // Destination values are points measured from the rectangle's origin; source values are image
    // pixels.
    double destinationStart, destinationLength, sourceStart, sourceLength;
};
void splitByCaps(double total, int pixels, double pixelsPerPoint, double startCap, double endCap,
                 Span out[3]) {
    startCap = std::max(0.0, startCap);
    endCap = std::max(0.0, endCap);
    // Caps become rounded pixel counts, and the end cap is limited to what the start cap leaves.
    // Example: 60 pixels at 2 per point with caps of 10 and 10 give 20 and 20, leaving 20 for the
    // middle.
    const int startPx = std::clamp(static_cast<int>(std::lround(startCap * pixelsPerPoint)), 0, pixels);
    const int endPx = std::clamp(static_cast<int>(std::lround(endCap * pixelsPerPoint)), 0, pixels - startPx);
    double startPt = startCap, endPt = endCap;
    // Caps in points shrink together when they overrun: caps of 10 and 10 in a 10-point span
    // become 5 and 5, with no middle.
    if (startPt + endPt > total && startPt + endPt > 0) {
        const double shrink = total / (startPt + endPt);
        startPt *= shrink;
        endPt *= shrink;
    }
    const double middlePt = std::max(0.0, total - startPt - endPt);
    int middleStart = startPx, middlePx = pixels - startPx - endPx;
    // Example: caps of 30 and 30 pixels in a 60-pixel image leave no middle pixels, so the middle
    // takes pixel 29, the last of the start cap, and stretches it.
    if (middlePx <= 0) {
        middleStart = std::clamp(startPx - 1, 0, std::max(0, pixels - 1));
        middlePx = std::min(1, pixels);
    }
    out[0] = Span{0, startPt, 0, double(startPx)};
    out[1] = Span{startPt, middlePt, double(middleStart), double(middlePx)};
    out[2] = Span{startPt + middlePt, endPt, double(pixels - endPx), double(endPx)};
}

} // namespace

CairoPlayer::CairoPlayer(cairo_t* context, double scale)
    : context_(context), scale_(scale > 0 && finite(scale) ? scale : 1.0), baseScale_(scale_) {}

CairoPlayer::~CairoPlayer() = default;

void CairoPlayer::play(const DisplayList& list) {
    // A context already in an error state draws nothing.
    if (!context_ || cairo_status(context_) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_t* outermost = context_;
    cairo_save(outermost);
    // The device scale sits under everything; baseScale_ records it so shadows can be sized in
    // device pixels.
    cairo_scale(outermost, scale_, scale_);
    baseScale_ = scale_;
    // Each list starts from default paint state, whatever the previous list left behind.
    state_ = PaintState{};
    for (const auto& command : list.commands())
        run(command);
    // Closes whatever the list left open, so Cairo's saves and groups are balanced before the
    // outer restore.
    closeAll();
    // context_ is set back to the context handed in, whatever projections did to it.
    context_ = outermost;
    cairo_restore(outermost);
}

void CairoPlayer::run(const DisplayCommand& command) {
    std::visit(
        [this](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            // The chain ends in text(), so any command kind not matched here is treated as text.
            if constexpr (std::is_same_v<C, display::Save>)
                save();
            else if constexpr (std::is_same_v<C, display::Restore>)
                restore();
            else if constexpr (std::is_same_v<C, display::Concat>)
                concat(c.transform);
            else if constexpr (std::is_same_v<C, display::SetAlpha>)
                state_.alpha = std::clamp(finite(c.alpha) ? c.alpha : 1.0, 0.0, 1.0);
            else if constexpr (std::is_same_v<C, display::SetShadow>) {
                // A shadow needs a colour and a finite offset and blur, otherwise it is cleared; a
                // negative blur counts as none.
                if (c.color && finite(c.offset.width) && finite(c.offset.height) && finite(c.blur))
                    state_.shadow = Shadow{c.offset,         std::max(0.0, c.blur), c.color->red(),
                                           c.color->green(), c.color->blue(),       c.color->alpha()};
                else
                    state_.shadow.reset();
            } else if constexpr (std::is_same_v<C, display::BeginTransparencyLayer>)
                beginLayer();
            else if constexpr (std::is_same_v<C, display::EndTransparencyLayer>)
                endLayer();
            else if constexpr (std::is_same_v<C, display::BeginProjection>)
                beginProjection(c);
            else if constexpr (std::is_same_v<C, display::EndProjection>)
                endProjection();
            else if constexpr (std::is_same_v<C, display::ClipPath>)
                clip(c);
            else if constexpr (std::is_same_v<C, display::FillPath>)
                fill(c);
            else if constexpr (std::is_same_v<C, display::StrokePath>)
                stroke(c);
            else if constexpr (std::is_same_v<C, display::DrawGradient>)
                gradient(c);
            else if constexpr (std::is_same_v<C, display::DrawImage>)
                image(c);
            else if constexpr (std::is_same_v<C, display::DrawTiledImage>)
                tiledImage(c);
            else
                text(c);
        },
        command);
}

// --- State --------------------------------------------------------------------------------------

void CairoPlayer::save() {
    cairo_save(context_);
    // Cairo's state and the paint state are saved together, so a Restore undoes both.
    open_.push_back(Opening{Kind::Save, state_});
}

void CairoPlayer::restore() {
    // A Restore with nothing saved, or with a layer or projection opened since the Save, is
    // ignored, which keeps Cairo's saves and groups paired with the stack.
    if (open_.empty() || open_.back().kind != Kind::Save)
        return;
    cairo_restore(context_);
    state_ = open_.back().saved;
    open_.pop_back();
}

void CairoPlayer::concat(const AffineTransform& t) {
    const double det = t.a * t.d - t.b * t.c;
    // Example: a scale of 0 along x has determinant 0, and a NaN in any entry also fails the test.
    // The transform is not applied, and collapsed lasts until a Restore, layer end or projection
    // end brings back the earlier state.
    if (!(finite(t.a) && finite(t.b) && finite(t.c) && finite(t.d) && finite(t.tx) && finite(t.ty)) ||
        std::fabs(det) < 1e-12) {
        // Cairo refuses a transform it cannot invert; everything under it would be invisible anyway.
        state_.collapsed = true;
        return;
    }
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(context_, &m);
}

void CairoPlayer::beginLayer() {
    // The saved state carries the outer alpha and shadow. Inside the layer, drawing is opaque and
    // unshadowed; at its end the whole group is composited once with them.
    open_.push_back(Opening{Kind::Layer, state_});
    // cairo_push_group also saves Cairo's state, and cairo_pop_group restores it.
    cairo_push_group(context_);
    state_.alpha = 1;
    state_.shadow.reset();
}

void CairoPlayer::endLayer() {
    if (open_.empty() || open_.back().kind != Kind::Layer)
        return;
    CairoPattern group(cairo_pop_group(context_));
    state_ = open_.back().saved;
    open_.pop_back();
    // A layer whose restored state is collapsed is dropped; the handle releases its group.
    if (!state_.collapsed)
        composite(group.get());
}

void CairoPlayer::beginProjection(const display::BeginProjection& command) {
    Opening opening{Kind::Projection, state_};
    opening.outer = context_;
    opening.outerScale = baseScale_;
    opening.transform = command.transform;
    opening.rect = normalised(command.rect);
    cairo_get_matrix(context_, &opening.outerMatrix);
    const auto& m = opening.outerMatrix;
    const Rect& r = opening.rect;
    // Device pixels per local unit: the square root of the matrix's area scale. Example: a 100 by
    // 50 rectangle under a scale of 2 gets k = 2 and a 200 by 100 surface.
    double k = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    if (r.size.width * r.size.height * k * k > kMaxOffscreenPixels)
        k = std::sqrt(kMaxOffscreenPixels / std::max(1.0, r.size.width * r.size.height));
    const int width = static_cast<int>(std::ceil(r.size.width * k));
    const int height = static_cast<int>(std::ceil(r.size.height * k));
    const bool usable = !state_.collapsed && finite(r) && finite(k) && k > 0 && width > 0 && height > 0;
    if (usable) {
        opening.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        opening.inner.reset(cairo_create(opening.surface.get()));
        opening.pixelsPerUnit = k;
    }
    // The opening is moved onto the stack first, so top refers to the stored entry that owns the
    // surface.
    open_.push_back(std::move(opening));
    Opening& top = open_.back();
    // A surface or context that Cairo could not make shows a failed status here and takes the else
    // branch.
    if (top.inner && cairo_status(top.inner.get()) == CAIRO_STATUS_SUCCESS) {
        context_ = top.inner.get();
        // The rectangle's local coordinates map onto surface pixels: its origin to (0, 0), one
        // unit to k pixels.
        cairo_scale(context_, k, k);
        cairo_translate(context_, -r.origin.x, -r.origin.y);
        // Fresh paint state inside. The outer alpha, shadow and clip apply only when the result is
        // painted at the end.
        baseScale_ = k;
        state_ = PaintState{};
    } else {
        // Nothing of it can show: draw nothing until its end.
        cairo_save(context_);
        // This save on the outer context pairs with the restore endProjection makes when nothing
        // was drawn; until then collapsed suppresses every draw.
        state_.collapsed = true;
    }
}

void CairoPlayer::endProjection() {
    if (open_.empty() || open_.back().kind != Kind::Projection)
        return;
    Opening opening = std::move(open_.back());
    open_.pop_back();
    // drawn is false exactly when beginProjection took its else branch.
    const bool drawn = opening.inner && context_ == opening.inner.get();
    context_ = opening.outer;
    baseScale_ = opening.outerScale;
    state_ = opening.saved;
    if (!drawn) {
        cairo_restore(context_);
        return;
    }
    // The inner context is destroyed before the flush, so all drawing has reached the surface's
    // memory before it is read.
    opening.inner.reset();
    cairo_surface_flush(opening.surface.get());

    const Rect& r = opening.rect;
    const double k = opening.pixelsPerUnit;
    // Source pixel to device: pixels back to local units (divide by k, add the origin), then the
    // projection's transform, then the outer matrix.
    const Homography pixelToLocal =
        Homography::fromAffine(AffineTransform{1 / k, 0, 0, 1 / k, r.origin.x, r.origin.y});
    const Homography sourceToDevice =
        pixelToLocal.followedBy(Homography::fromLayerTransform(opening.transform))
            .followedBy(Homography::fromAffine(toAffine(opening.outerMatrix)));
    const int sw = cairo_image_surface_get_width(opening.surface.get());
    const int sh = cairo_image_surface_get_height(opening.surface.get());
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const Point corner :
         {Point{0, 0}, Point{double(sw), 0}, Point{0, double(sh)}, Point{double(sw), double(sh)}}) {
        const auto at = sourceToDevice.apply(corner);
        // If any corner fails to map, the plane is edge-on or turned away, and nothing is drawn.
        if (!at || !finite(*at))
            return; // partly behind the viewer: edge-on or turned away
        minX = std::min(minX, at->x), minY = std::min(minY, at->y);
        maxX = std::max(maxX, at->x), maxY = std::max(maxY, at->y);
    }
    double cx1, cy1, cx2, cy2;
    deviceClipExtents(context_, cx1, cy1, cx2, cy2);
    // The corners' box, cut to the outer clip and rounded out to whole pixels, becomes the
    // destination; an empty or oversized box draws nothing.
    const double x0 = std::floor(std::max(minX, cx1)), y0 = std::floor(std::max(minY, cy1));
    const double x1 = std::ceil(std::min(maxX, cx2)), y1 = std::ceil(std::min(maxY, cy2));
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) > kMaxOffscreenPixels)
        return;
    const auto deviceToSource = sourceToDevice.inverted();
    if (!deviceToSource)
        return;
    // Destination pixel (0, 0) is device point (x0, y0), so the translation comes before the
    // inverse.
    const Homography destinationToSource =
        Homography::fromAffine(AffineTransform::translation(x0, y0)).followedBy(*deviceToSource);

    CairoSurface destination(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(x1 - x0),
                                                        static_cast<int>(y1 - y0)));
    if (cairo_surface_status(destination.get()) != CAIRO_STATUS_SUCCESS)
        return;
    // Flushed before its memory is written directly and marked dirty afterwards, as Cairo requires
    // for direct pixel access.
    cairo_surface_flush(destination.get());
    const PixelView source{
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(opening.surface.get())), sw, sh,
        cairo_image_surface_get_stride(opening.surface.get())};
    const PixelView target{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(destination.get())),
                           cairo_image_surface_get_width(destination.get()),
                           cairo_image_surface_get_height(destination.get()),
                           cairo_image_surface_get_stride(destination.get())};
    warpPixels(source, target, destinationToSource);
    cairo_surface_mark_dirty(destination.get());

    // The restored outer state decides: collapsed outside means the warped picture is not painted.
    if (state_.collapsed)
        return;
    // The ink is exactly the destination rectangle, already in device pixels.
    const auto ink = [&] { return std::optional(InkBox{x0, y0, x1, y1}); };
    drawWithState(ink, [&](double alpha) {
        cairo_save(context_);
        // Painted at identity because x0 and y0 are device pixels.
        cairo_identity_matrix(context_);
        cairo_set_source_surface(context_, destination.get(), x0, y0);
        cairo_paint_with_alpha(context_, alpha);
        cairo_restore(context_);
    });
}

void CairoPlayer::closeAll() {
    while (!open_.empty()) {
        // Each close pops one entry, innermost first, so the loop ends with the stack empty.
        switch (open_.back().kind) {
        case Kind::Save:
            restore();
            break;
        case Kind::Layer:
            endLayer();
            break;
        case Kind::Projection:
            endProjection();
            break;
        }
    }
}

// --- Shadows and alpha --------------------------------------------------------------------------

template <class Ink, class Draw> void CairoPlayer::drawWithState(Ink ink, Draw draw) {
    if (state_.collapsed)
        return;
    // Without a shadow the command draws straight onto the target at the current alpha.
    if (!state_.shadow) {
        draw(state_.alpha);
        return;
    }
    // The shadow is cut from the drawing on its own, in a group as large as the clip: clipped to the
    // drawing first, a small shape's group is small rather than a whole screen.
    cairo_save(context_);
    // A command that gives no ink box, such as a gradient, gets a group as large as the clip.
    if (const std::optional<InkBox> box = ink())
        clipAround(context_, *box);
    cairo_push_group(context_);
    // Drawn opaque into the group; the alpha is applied once, when the group is composited.
    draw(1.0);
    CairoPattern group(cairo_pop_group(context_));
    // The restore drops the ink clip before compositing, so the shadow, offset and blurred beyond
    // the ink, is not cut off.
    cairo_restore(context_);
    composite(group.get());
}

void CairoPlayer::composite(cairo_pattern_t* group) {
    // The shadow goes down first, so the group lies over it.
    if (state_.shadow)
        paintShadowOf(group);
    cairo_set_source(context_, group);
    cairo_paint_with_alpha(context_, state_.alpha);
}

void CairoPlayer::paintShadowOf(cairo_pattern_t* group) {
    const Shadow& shadow = *state_.shadow;
    if (shadow.alpha <= 0)
        return;
    cairo_surface_t* surface = nullptr;
    // Only a 32-bit image surface can be read pixel by pixel here; any other group casts no
    // shadow.
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data)
        return;

    // Only the covered part of the group casts a shadow.
    const auto alphaAt = [&](int x, int y) {
        // In Cairo's ARGB32 format the alpha is the top byte of each 32-bit pixel.
        return static_cast<std::uint8_t>(
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] >> 24);
    };
    // Bounding box of every pixel with any coverage; if right is still -1 the group is empty and
    // casts no shadow.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (row[x] >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return;

    // The blur is in points, scaled to device pixels and halved to give sigma. Only baseScale_
    // scales the offset and blur, so the current transform neither turns nor stretches the shadow.
    // Example: blur 4 at scale 2 gives sigma 4 and padding ceil(12) + 1 = 13.
    const double sigma = shadow.blur * baseScale_ / 2;
    // Padding of about three sigma gives the blur room to spread beyond the covered box.
    const int pad = sigma > 0 ? static_cast<int>(std::ceil(sigma * 3)) + 1 : 0;
    const int maskWidth = right - left + 1 + 2 * pad, maskHeight = bottom - top + 1 + 2 * pad;
    CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, maskWidth, maskHeight));
    if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_surface_flush(mask.get());
    unsigned char* maskData = cairo_image_surface_get_data(mask.get());
    const int maskStride = cairo_image_surface_get_stride(mask.get());
    // The coverage is copied into the mask inside the padding.
    for (int y = top; y <= bottom; ++y) {
        unsigned char* out = maskData + static_cast<std::ptrdiff_t>(y - top + pad) * maskStride + pad;
        for (int x = left; x <= right; ++x)
            out[x - left] = alphaAt(x, y);
    }
    blurAlpha(maskData, maskWidth, maskHeight, maskStride, sigma);
    cairo_surface_mark_dirty(mask.get());

    // The group's pixel (0, 0) lies at minus its device offset in device space.
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // Example: covered box from pixel 10, padding 13, a group whose pixel 0 sits at device x 40,
    // and an x offset of 3 points at scale 2 place the mask at 10 - 13 + 40 + 6 = 43.
    const double x = left - pad - offsetX + shadow.offset.width * baseScale_;
    const double y = top - pad - offsetY + shadow.offset.height * baseScale_;
    cairo_save(context_);
    // Identity because the mask position is in device pixels; the shadow's own alpha is multiplied
    // by the current alpha.
    cairo_identity_matrix(context_);
    cairo_set_source_rgba(context_, shadow.red, shadow.green, shadow.blue, shadow.alpha * state_.alpha);
    cairo_mask_surface(context_, mask.get(), x, y);
    cairo_restore(context_);
}

// --- Drawing ------------------------------------------------------------------------------------

void CairoPlayer::clip(const display::ClipPath& command) {
    buildPath(context_, command.path);
    // The fill rule stays set in Cairo's state after the clip, until a restore.
    cairo_set_fill_rule(context_, fillRule(command.rule));
    // cairo_clip intersects with the existing clip and consumes the path.
    cairo_clip(context_);
}

void CairoPlayer::fill(const display::FillPath& command) {
    const auto addPath = [&] {
        buildPath(context_, command.path);
        cairo_set_fill_rule(context_, fillRule(command.rule));
    };
    // With a shadow, the ink lambda builds and measures the path and drops it, and the draw lambda
    // builds it again.
    const auto ink = [&] {
        addPath();
        return std::optional(pathInk(context_, false));
    };
    drawWithState(ink, [&](double alpha) {
        addPath();
        setSourceColor(context_, command.color, alpha);
        cairo_fill(context_);
    });
}

void CairoPlayer::stroke(const display::StrokePath& command) {
    // !(width > 0) also catches NaN, and finite() catches infinity.
    if (!(command.width > 0) || !finite(command.width))
        return;
    const auto addPath = [&] {
        buildPath(context_, command.path);
        cairo_set_line_width(context_, command.width);
        cairo_set_line_cap(context_, lineCap(command.cap));
        cairo_set_line_join(context_, lineJoin(command.join));
    };
    const auto ink = [&] {
        addPath();
        return std::optional(pathInk(context_, true));
    };
    drawWithState(ink, [&](double alpha) {
        addPath();
        setSourceColor(context_, command.color, alpha);
        cairo_stroke(context_);
    });
}

void CairoPlayer::gradient(const display::DrawGradient& command) {
    const Point direction{command.end.x - command.start.x, command.end.y - command.start.y};
    // Coincident or non-finite ends give no direction, so nothing is drawn.
    if (!finite(command.start) || !finite(command.end) || (direction.x == 0 && direction.y == 0))
        return;
    CairoPattern pattern(
        cairo_pattern_create_linear(command.start.x, command.start.y, command.end.x, command.end.y));
    for (const auto& stop : command.gradient.stops) {
        // A non-finite location puts the stop at 0, and any location is held to [0, 1]; a stop
        // without colour is transparent black.
        const double location = std::clamp(finite(stop.location) ? stop.location : 0.0, 0.0, 1.0);
        if (stop.color)
            cairo_pattern_add_color_stop_rgba(pattern.get(), location, stop.color->red(), stop.color->green(),
                                              stop.color->blue(), stop.color->alpha());
        else
            cairo_pattern_add_color_stop_rgba(pattern.get(), location, 0, 0, 0, 0);
    }
    const bool before = command.options & GradientDrawsBeforeStartLocation;
    const bool after = command.options & GradientDrawsAfterEndLocation;
    // PAD when either side is wanted, and the unwanted side is clipped off below; with neither,
    // NONE extension leaves both outsides clear.
    cairo_pattern_set_extend(pattern.get(), before || after ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    // No ink box, so with a shadow the group spans the whole clip, just as the paint below does.
    const auto ink = [] { return std::optional<InkBox>(); };
    drawWithState(ink, [&](double alpha) {
        cairo_save(context_);
        // The sides not asked for stay unpainted.
        if (!before)
            clipToHalfPlane(context_, command.start, direction, true);
        // At the end, the kept side is the one the direction points away from, back towards the
        // start.
        if (!after)
            clipToHalfPlane(context_, command.end, direction, false);
        cairo_set_source(context_, pattern.get());
        cairo_paint_with_alpha(context_, alpha);
        cairo_restore(context_);
    });
}

void CairoPlayer::image(const display::DrawImage& command) {
    if (!command.image || !finite(command.rect))
        return;
    CairoSurface surface = ImageLoader::shared().surfaceFor(*command.image);
    if (!surface)
        return;
    const Rect rect = normalised(command.rect);
    if (rect.size.width <= 0 || rect.size.height <= 0)
        return;
    const int pixelsWide = cairo_image_surface_get_width(surface.get());
    const int pixelsHigh = cairo_image_surface_get_height(surface.get());
    const Image& picture = *command.image;
    const EdgeInsets caps = picture.capInsets();
    const auto ink = [&] { return std::optional(deviceBoxAround(context_, rect)); };
    drawWithState(ink, [&](double alpha) {
        // With no cap insets, the whole image stretches over the rectangle.
        if (caps == EdgeInsets{}) {
            drawSurfacePart(context_, surface.get(), Rect(0, 0, double(pixelsWide), double(pixelsHigh)), rect,
                            alpha);
            return;
        }
        // Image pixels per point on each axis, or 1 for a zero size. Example: 60 pixels for a
        // 30-point-wide image give 2.
        const double perPointX = picture.size().width > 0 ? pixelsWide / picture.size().width : 1;
        const double perPointY = picture.size().height > 0 ? pixelsHigh / picture.size().height : 1;
        Span columns[3], rows[3];
        splitByCaps(rect.size.width, pixelsWide, perPointX, caps.left, caps.right, columns);
        splitByCaps(rect.size.height, pixelsHigh, perPointY, caps.top, caps.bottom, rows);
        // The nine parts are added, not laid over each other, so their shared edges leave no seam.
        cairo_push_group(context_);
        // Example: two opaque parts each covering half of an edge pixel add up to full coverage,
        // whereas laid one over the other they would give 0.75.
        cairo_set_operator(context_, CAIRO_OPERATOR_ADD);
        for (const Span& row : rows)
            for (const Span& column : columns)
                drawSurfacePart(
                    context_, surface.get(),
                    Rect(column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength),
                    Rect(rect.origin.x + column.destinationStart, rect.origin.y + row.destinationStart,
                         column.destinationLength, row.destinationLength),
                    1.0);
        // The group is popped as the source and painted once with the alpha; the pop also restores
        // the operator.
        cairo_pop_group_to_source(context_);
        cairo_paint_with_alpha(context_, alpha);
    });
}

void CairoPlayer::tiledImage(const display::DrawTiledImage& command) {
    if (!command.image || !finite(command.area))
        return;
    const Size size = command.image->size();
    if (!(size.width > 0) || !(size.height > 0))
        return;
    CairoSurface surface = ImageLoader::shared().surfaceFor(*command.image);
    if (!surface)
        return;
    CairoPattern pattern(cairo_pattern_create_for_surface(surface.get()));
    cairo_matrix_t m;
    // The pattern maps user points to image pixels: a 20-point image of 40 pixels scales by 2.
    cairo_matrix_init_scale(&m, cairo_image_surface_get_width(surface.get()) / size.width,
                            cairo_image_surface_get_height(surface.get()) / size.height);
    cairo_pattern_set_matrix(pattern.get(), &m);
    // The pattern has no translation, so tiles are anchored at the user-space origin rather than
    // at the area's corner.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    const Rect area = normalised(command.area);
    const auto ink = [&] { return std::optional(deviceBoxAround(context_, area)); };
    drawWithState(ink, [&](double alpha) {
        cairo_save(context_);
        cairo_rectangle(context_, area.origin.x, area.origin.y, area.size.width, area.size.height);
        cairo_clip(context_);
        cairo_set_source(context_, pattern.get());
        cairo_paint_with_alpha(context_, alpha);
        cairo_restore(context_);
    });
}

void CairoPlayer::text(const display::DrawText& command) {
    // Collapsed is checked before shaping, so no layout is made for text that cannot show.
    if (command.text.empty() || !finite(command.rect) || state_.collapsed)
        return;
    const Rect rect = normalised(command.rect);
    // Shaped once and kept: the colour is not part of the layout, so it is set here.
    const auto shaped = TextLayoutCache::forThisThread().layoutFor(command.text, rect.size, command.style);
    const TextLayout& layout = *shaped;
    if (layout.lines().empty())
        return;
    const auto ink = [&] { return std::optional(textInk(context_, layout, rect.origin)); };
    drawWithState(ink, [&](double alpha) {
        cairo_save(context_);
        if (layout.clipsToBox()) {
            cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
            cairo_clip(context_);
        }
        setSourceColor(context_, command.style.color, alpha);
        for (const auto& line : layout.lines()) {
            // Each line starts at its own offset within the box and is drawn from its baseline.
            cairo_move_to(context_, rect.origin.x + line.x, rect.origin.y + line.baseline);
            pango_cairo_show_layout_line(context_, line.line);
        }
        cairo_restore(context_);
    });
}

PixelBuffer renderDisplayList(const DisplayList& list, int width, int height, double scale) {
    // An empty or oversized frame returns an empty buffer.
    if (width <= 0 || height <= 0 || double(width) * double(height) > kMaxOffscreenPixels)
        return PixelBuffer();
    // Cairo draws straight into the buffer handed back: its rows have no padding, as Cairo's own
    // would not for 32-bit pixels, so a frame needs neither a second screen of memory nor a copy.
    if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) != width * 4)
        return PixelBuffer();
    // Cairo draws into these pixels in place; the surface does not own them.
    PixelBuffer pixels(width, height);
    CairoSurface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return PixelBuffer();
    {
        // The player and context are destroyed at the end of this scope, before the surface is
        // finished.
        CairoContext cr(cairo_create(surface.get()));
        CairoPlayer player(cr.get(), scale);
        player.play(list);
    }
    // Finished before the buffer leaves: nothing may reach its memory later.
    cairo_surface_finish(surface.get());
    return pixels;
}

} // namespace platform
