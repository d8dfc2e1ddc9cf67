/*
 * Turns graphics-context calls into display commands appended to list_. Each open pushes an
 * Opening and a copy of the top State, and each close pops both, so states_ always holds one more
 * entry than open_ and state() never meets an empty vector. Only drawing calls go through
 * appendDrawing and raise drawCount_, which close compares with the count saved at the opening.
 */
#include "platform/render/Recorder.h"

#include "platform/media/Image.h"
#include "platform/render/ContentModeGeometry.h"

#include <algorithm>

namespace platform {

Recorder::Recorder() {
    // This is the base state below every opening, and takeDisplayList restores exactly this one.
    states_.push_back(State{Color::black(), Color::black()});
}

void Recorder::open(Kind kind, DisplayCommand command) {
    // listSize is taken before the opening command is appended, so truncating to it removes that
    // command too: with 3 commands recorded, Save lands at index 3 and truncate(3) drops it and
    // everything after it.
    open_.push_back(Opening{kind, list_.size(), drawCount_});
    // The block works on a copy of the enclosing state, so colours and line style set inside it
    // are undone when it closes.
    states_.push_back(states_.back());
    list_.append(std::move(command));
}

void Recorder::close(Kind kind, DisplayCommand command) {
    if (open_.empty() || open_.back().kind != kind)
        return;
    const Opening opening = open_.back();
    open_.pop_back();
    states_.pop_back();
    // Concat, clips, shadows and alpha do not count as drawing, so a block holding only them is
    // dropped. A drawing in a nested block has already raised drawCount_, which keeps the outer
    // block.
    if (drawCount_ == opening.drawCount)
        list_.truncate(opening.listSize);
    else
        list_.append(std::move(command));
}

void Recorder::appendDrawing(DisplayCommand command) {
    list_.append(std::move(command));
    ++drawCount_;
}

void Recorder::saveGState() {
    open(Kind::Save, display::Save{});
}

void Recorder::restoreGState() {
    close(Kind::Save, display::Restore{});
}

void Recorder::concatCTM(const AffineTransform& transform) {
    if (!transform.isIdentity())
        list_.append(display::Concat{transform});
}

void Recorder::fillPath(FillRule rule) {
    if (!path_.isEmpty() && state().fill)
        appendDrawing(display::FillPath{path_, rule, state().fill});
    path_.clear();
}

void Recorder::strokePath() {
    const State& s = state();
    if (!path_.isEmpty() && s.stroke && s.lineWidth > 0)
        appendDrawing(display::StrokePath{path_, s.stroke, s.lineWidth, s.cap, s.join});
    path_.clear();
}

void Recorder::clip(FillRule rule) {
    // An empty path clips everything away, as it does on the platform.
    list_.append(display::ClipPath{path_, rule});
    path_.clear();
}

void Recorder::drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                                  std::uint32_t options) {
    if (!gradient.stops.empty())
        appendDrawing(display::DrawGradient{gradient, start, end, options});
}

void Recorder::setShadow(Size offset, double blur, ColorRef color) {
    list_.append(display::SetShadow{offset, std::max(0.0, blur), std::move(color)});
}

void Recorder::beginTransparencyLayer() {
    open(Kind::Layer, display::BeginTransparencyLayer{});
}

void Recorder::endTransparencyLayer() {
    close(Kind::Layer, display::EndTransparencyLayer{});
}

void Recorder::setAlpha(double alpha) {
    list_.append(display::SetAlpha{std::clamp(alpha, 0.0, 1.0)});
}

void Recorder::drawImage(const std::shared_ptr<Image>& image, Rect rect, ContentMode mode) {
    if (!image)
        return;
    appendDrawing(display::DrawImage{image, imageRectForContentMode(image->size(), rect, mode)});
}

void Recorder::drawTiledImage(const std::shared_ptr<Image>& image, Rect area) {
    if (image)
        appendDrawing(display::DrawTiledImage{image, area});
}

void Recorder::drawText(std::string_view text, Rect rect, const TextStyle& style) {
    if (!text.empty())
        appendDrawing(display::DrawText{std::string(text), rect, style});
}

void Recorder::beginProjection(const Transform3D& transform, Rect rect) {
    open(Kind::Projection, display::BeginProjection{transform, rect});
}

void Recorder::endProjection() {
    close(Kind::Projection, display::EndProjection{});
}

void Recorder::closeTo(std::size_t depth) {
    // Each close call here matches the innermost kind and so pops open_, which ends the loop.
    while (open_.size() > depth) {
        switch (open_.back().kind) {
        case Kind::Save:
            restoreGState();
            break;
        case Kind::Layer:
            endTransparencyLayer();
            break;
        case Kind::Projection:
            endProjection();
            break;
        }
    }
}

DisplayList Recorder::takeDisplayList() {
    // Everything open is closed before the list is moved out; the reset that follows leaves the
    // recorder as the constructor made it.
    closeTo(0);
    DisplayList list = std::move(list_);
    list_ = DisplayList();
    drawCount_ = 0;
    states_.assign(1, State{Color::black(), Color::black()});
    path_.clear();
    return list;
}

} // namespace platform
