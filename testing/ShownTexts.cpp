#include "testing/ShownTexts.h"

#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/render/Snapshot.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/view/Control.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/PickerView.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/TextStyle.h"
#include "platform/view/TextView.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace testing_support {

namespace {

using platform::Rect;
using platform::Size;
using platform::TextStyle;

// How far a text may pass its frame and still count as whole (measured frames are rounded).
constexpr double kWholeSlack = 0.5;
constexpr const char* kPastTheScreensEdge = "cut by the screen's edge";
// A bar title on one line is drawn at no less than this part of its size (a little below the bar's own
// rule, for the rounding of measured widths).
constexpr double kSmallestOneLineTitleScale = 0.7;

// `text` laid out in `box` with `style`, as the renderer lays it out to draw it, and from the cache it keeps
// it in for drawing it again: a screen read again (once a field is typed into, or a part of it) finds the
// texts that did not change laid out already.
std::shared_ptr<const platform::TextLayout> laidOut(std::string_view text, Size box, const TextStyle& style) {
    return platform::TextLayoutCache::forThisThread().layoutFor(text, box, style);
}

std::optional<Rect> crossing(const Rect& a, const Rect& b) {
    const double minX = std::max(a.minX(), b.minX());
    const double minY = std::max(a.minY(), b.minY());
    const double maxX = std::min(a.maxX(), b.maxX());
    const double maxY = std::min(a.maxY(), b.maxY());
    if (maxX <= minX || maxY <= minY)
        return std::nullopt;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The part of `rect` (in the view's coordinates) left in sight by the ancestors that clip and by the
// window, in screen points.
std::optional<Rect> inSight(const platform::View& view, const Rect& rect) {
    std::optional<Rect> seen = view.convertRectToView(rect, nullptr);
    for (auto ancestor = view.superview(); ancestor && seen; ancestor = ancestor->superview()) {
        if (ancestor->clipsToBounds() || !ancestor->superview())
            seen = crossing(*seen, ancestor->convertRectToView(ancestor->bounds(), nullptr));
    }
    return seen;
}

// Where the laid-out lines put ink in the box: the union of their letters' extents.
Rect inkArea(const platform::TextLayout& layout) {
    std::optional<Rect> area;
    for (const auto& line : layout.lines()) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.line, &ink, nullptr);
        const double scale = PANGO_SCALE;
        const Rect letters(line.x + ink.x / scale, line.baseline + ink.y / scale, ink.width / scale,
                           ink.height / scale);
        if (!area) {
            area = letters;
            continue;
        }
        const double minX = std::min(area->minX(), letters.minX());
        const double minY = std::min(area->minY(), letters.minY());
        area = Rect(minX, minY, std::max(area->maxX(), letters.maxX()) - minX,
                    std::max(area->maxY(), letters.maxY()) - minY);
    }
    return area.value_or(Rect());
}

double naturalWidth(std::string_view text, const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.numberOfLines = 1;
    oneLine.lineBreakMode = platform::LineBreakMode::WordWrap;
    oneLine.minimumScaleFactor = 0;
    return laidOut(text, Size{0, 0}, oneLine)->usedSize().width;
}

// Whether a line of the laid-out text starts where the text allows no line to start: inside a word that
// was wider than the line and broken at whatever character fitted, or inside a run the line-breaking
// rules keep whole (digits joined by hyphens, "IR46-0470-..."). A new paragraph may start anywhere.
bool startsALineInsideAWord(const platform::TextLayout& layout) {
    for (const auto& line : layout.lines()) {
        const PangoLayoutLine& shown = *line.line;
        if (shown.is_paragraph_start || !shown.layout)
            continue;
        int count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(shown.layout, &count);
        const char* text = pango_layout_get_text(shown.layout);
        const auto at = g_utf8_pointer_to_offset(text, text + shown.start_index);
        if (at >= 0 && at < count && !attributes[at].is_line_break)
            return true;
    }
    return false;
}

// Whether the laid-out text ends a line in an ellipsis where the rest did not fit.
bool ellipsized(const platform::TextLayout& layout) {
    return !layout.lines().empty() && layout.lines().front().line->layout &&
           pango_layout_is_ellipsized(layout.lines().front().line->layout);
}

// How the text drawn with `style` in `box` is cut, or nothing when it shows whole: judged at the size
// it is drawn at (after any shrinking), laid out without truncation or a limit of lines.
std::string cutOf(const std::string& text, const Size& box, const TextStyle& style, double drawnSize) {
    TextStyle open = style;
    open.font.pointSize = drawnSize;
    open.minimumScaleFactor = 0;
    open.lineBreakMode = platform::LineBreakMode::WordWrap;
    if (style.numberOfLines == 1)
        return naturalWidth(text, open) > box.width + kWholeSlack ? "wider than its frame" : "";

    open.numberOfLines = 0;
    const auto layout = laidOut(text, Size{box.width, 0}, open);
    const platform::TextLayout& all = *layout;
    if (startsALineInsideAWord(all))
        return "a word broken across lines";
    if (style.numberOfLines > 1 && all.lines().size() > static_cast<std::size_t>(style.numberOfLines))
        return "more lines than it shows";
    // Lines that do not fit the frame's height are dropped or spill onto what lies above and below.
    if (all.usedSize().height > box.height + kWholeSlack)
        return "taller than its frame";
    return "";
}

// The screen: the bounds of the tree's topmost view (the window), in screen points.
Rect screenOf(const platform::View& view) {
    const platform::View* top = &view;
    while (top->superview())
        top = top->superview().get();
    return top->convertRectToView(top->bounds(), nullptr);
}

// Why the whole of `area` (the text's letters on the screen, before any clipping) cannot be seen: part of
// it lies below the screen's edge, or below the visible part of the nearest scroll view around it, and
// scrolling that view as far as it goes does not bring it up; "" when it can be seen.
std::string reachOf(const platform::View& view, const Rect& area) {
    const Rect screen = screenOf(view);
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        const auto* scroll = dynamic_cast<const platform::ScrollView*>(ancestor.get());
        if (!scroll)
            continue;
        const Rect visible = scroll->convertRectToView(scroll->bounds(), nullptr);
        const double bottom = std::min(visible.maxY(), screen.maxY());
        if (area.maxY() <= bottom + kWholeSlack)
            return "";
        if (!scroll->isScrollEnabled())
            return "out of reach below the screen's edge";
        const double farthest = std::max(0.0, scroll->contentSize().height + scroll->contentInset().bottom -
                                                  scroll->bounds().height());
        const double left = farthest - scroll->contentOffset().y;
        return area.maxY() - left <= bottom + kWholeSlack ? "" : "out of reach below the screen's edge";
    }
    return area.maxY() <= screen.maxY() + kWholeSlack ? "" : "out of reach below the screen's edge";
}

// Whether `whole` (where letters or an image lie on the screen, before any clipping) passes the screen's
// left, right or top edge, where no scrolling brings that part into sight.
bool pastTheScreensEdge(const platform::View& view, const Rect& whole) {
    const Rect screen = screenOf(view);
    return whole.minX() < screen.minX() - kWholeSlack || whole.maxX() > screen.maxX() + kWholeSlack ||
           whole.minY() < screen.minY() - kWholeSlack;
}

// The table row the view lies in, or null; a picker's wheel inside a row clips its own rows, which lie
// against its edges as the wheel turns, so a text of the wheel has no row of the table.
const platform::View* enclosingCell(const platform::View& view) {
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (dynamic_cast<const platform::PickerView*>(ancestor.get()))
            return nullptr;
        if (dynamic_cast<const platform::TableViewCell*>(ancestor.get()))
            return ancestor.get();
    }
    return nullptr;
}

// The button (a tile, a button, a bar item) whose title a view shows: the nearest control around it
// that is not a field, whose text is a value rather than a title; or null.
const platform::View* buttonOf(const platform::View& view) {
    for (const platform::View* v = &view; v; v = v->superview().get()) {
        if (dynamic_cast<const platform::TextField*>(v))
            return nullptr;
        if (dynamic_cast<const platform::Control*>(v))
            return v;
    }
    return nullptr;
}

// Whether the text holds more than one word.
bool holdsWords(std::string_view text) {
    const auto first = text.find_first_not_of(" \n");
    const auto last = text.find_last_not_of(" \n");
    return first != std::string_view::npos &&
           text.substr(first, last - first + 1).find_first_of(" \n") != std::string_view::npos;
}

// Where each view stands in the drawing order of a tree (back to front: a view, then its subviews in
// order), and the views whose background hides what was drawn before them where they lie.
struct Layers {
    struct Cover {
        const platform::View* view;
        std::size_t order;
        Rect area;
    };
    std::unordered_map<const platform::View*, std::size_t> order;
    std::vector<Cover> covers;
};

// A background at least this opaque hides what lies under it.
constexpr double kCoveringOpacity = 0.5;

// How opaque the view's own fill is: its background colour, or a bar's tint, which a bar fills itself
// with whatever its background colour (a bar with no tint fills itself opaque).
double fillOpacity(const platform::View& view) {
    const platform::ColorRef* tint = nullptr;
    if (const auto* bar = dynamic_cast<const platform::NavigationBar*>(&view))
        tint = &bar->barTintColor();
    else if (const auto* toolbar = dynamic_cast<const platform::Toolbar*>(&view))
        tint = &toolbar->barTintColor();
    if (tint)
        return *tint ? (*tint)->alpha() : 1.0;
    const auto& background = view.backgroundColor();
    return background ? background->alpha() : 0.0;
}

void layer(const platform::View& view, Layers& layers, double opacity) {
    if (view.isHidden() || view.alpha() < 0.01)
        return;
    opacity *= view.alpha();
    const std::size_t order = layers.order.size();
    layers.order.emplace(&view, order);
    if (opacity * fillOpacity(view) >= kCoveringOpacity) {
        if (const auto area = inSight(view, view.bounds()))
            layers.covers.push_back({&view, order, *area});
    }
    for (const auto& subview : view.subviews())
        layer(*subview, layers, opacity);
}

bool contains(const platform::View& outer, const platform::View& inner) {
    for (const platform::View* v = &inner; v; v = v->superview().get())
        if (v == &outer)
            return true;
    return false;
}

enum class Covered { Not, Partly, Wholly };
constexpr const char* kPartlyCovered = "partly under a view drawn over it";

// How much of `area`, which `view` draws, lies under the views drawn after it (those inside `view` draw
// its own parts).
Covered coverOf(const Layers& layers, const platform::View& view, const Rect& area) {
    const auto at = layers.order.find(&view);
    if (at == layers.order.end())
        return Covered::Not;
    Covered covered = Covered::Not;
    for (const auto& cover : layers.covers) {
        if (cover.order <= at->second || contains(view, *cover.view))
            continue;
        const auto under = crossing(area, cover.area);
        if (!under)
            continue;
        if (under->width() >= area.width() - kWholeSlack && under->height() >= area.height() - kWholeSlack)
            return Covered::Wholly;
        if (under->width() > kWholeSlack && under->height() > kWholeSlack)
            covered = Covered::Partly;
    }
    return covered;
}

// How a text is laid in its room: as any text, which is cut where it does not fit, or as the text of a
// field being edited, which scrolls within its room and is drawn clipped to it.
enum class Fitting { Cut, Scrolled };

// Where a scrolled text leaves its caret out of sight: the end of its line (the right of a line that
// reads left to right) lies past its room's edge. "" when the caret and the text before it show.
std::string endOfScrolledText(const platform::TextLayout& drawn, const Rect& ink, const Rect& room) {
    if (drawn.lines().empty())
        return "";
    const bool rightToLeft = drawn.lines().front().line->resolved_dir == PANGO_DIRECTION_RTL;
    const bool endInSight =
        rightToLeft ? ink.minX() >= room.minX() - kWholeSlack : ink.maxX() <= room.maxX() + kWholeSlack;
    return endInSight ? "" : "its end, where the caret stands, out of its field";
}

// Where a text that fits its own room is misplaced on the screen ("" when it is not): past the screen's
// edge or against its sides, or below it where no scrolling brings it. `whole` is all of its ink, `area`
// the part of it in sight, both in screen points.
std::string screenPlaceOf(const platform::View& view, const Rect& whole, const Rect& area) {
    if (pastTheScreensEdge(view, whole))
        return kPastTheScreensEdge;
    const Rect screen = screenOf(view);
    if (area.minX() < screen.minX() + kScreenEdgeClearance ||
        area.maxX() > screen.maxX() - kScreenEdgeClearance)
        return "against the screen's edge";
    return reachOf(view, whole);
}

// Adds the text that `view` draws in `room` (its own points) with `style`, fitted as `fitting` says.
void addText(std::vector<ShownText>& texts, const platform::View& view, const std::string& text,
             const TextStyle& style, const Rect& room, Fitting fitting = Fitting::Cut,
             platform::ColorRef color = nullptr) {
    if (text.empty())
        return;
    const Size box = room.size;
    const auto layout = laidOut(text, box, style);
    const platform::TextLayout& drawn = *layout;
    const Rect laid = inkArea(drawn).offsetBy(room.origin.x, room.origin.y);
    // A scrolled text is drawn clipped to its room: what lies past it is not seen.
    const auto ink = fitting == Fitting::Scrolled ? crossing(laid, room) : std::optional<Rect>(laid);
    const auto area = ink ? inSight(view, *ink) : std::nullopt;
    if (!area)
        return;
    const Rect whole = view.convertRectToView(*ink, nullptr);
    std::string cut = fitting == Fitting::Cut ? cutOf(text, box, style, drawn.fontSize())
                                              : endOfScrolledText(drawn, laid, room);
    if (fitting == Fitting::Cut && ellipsized(drawn))
        cut = "cut short with \"…\"";
    // The rows next to a row draw over whatever of its text leaves it, and its separator crosses letters
    // that reach its edge.
    if (const auto* cell = enclosingCell(view); cut.empty() && cell) {
        const Rect row = cell->convertRectToView(cell->bounds(), nullptr);
        if (area->minY() < row.minY() - kWholeSlack || area->maxY() > row.maxY() + kWholeSlack)
            cut = "out of its row";
        else if (whole.minY() < row.minY() + kRowEdgeClearance ||
                 whole.maxY() > row.maxY() - kRowEdgeClearance)
            cut = "against its row's edge";
    }
    if (cut.empty())
        cut = screenPlaceOf(view, whole, *area);
    texts.push_back(ShownText{text, &view, *area, cut, drawn.fontSize(), style.font.pointSize, buttonOf(view),
                              color         ? std::move(color)
                              : style.color ? style.color
                                            : platform::Color::black()});
}

// Adds the text of a text view: laid out in its content as drawn, seen where the view's bounds (it clips,
// being a scroll view) and its ancestors leave it in sight. Lines out of its box are not cut while its
// scrolling brings them in: a line outside its content size, or beside its box, is.
void addTextOfTextView(std::vector<ShownText>& texts, const platform::TextView& view) {
    if (view.text().empty())
        return;
    const Rect room = view.textRect();
    const TextStyle style = view.textStyle();
    const auto layout = laidOut(view.text(), room.size, style);
    const platform::TextLayout& drawn = *layout;
    const Rect laid = inkArea(drawn).offsetBy(room.origin.x, room.origin.y);
    const Rect box = view.bounds();
    const auto visible = view.clipsToBounds() ? crossing(laid, box) : std::optional<Rect>(laid);
    const auto area = visible ? inSight(view, *visible) : std::nullopt;
    if (!area)
        return;
    std::string cut =
        ellipsized(drawn) ? "cut short with \"…\"" : cutOf(view.text(), room.size, style, drawn.fontSize());
    const platform::EdgeInsets inset = view.contentInset();
    const bool scrolls = view.isScrollEnabled();
    const double top = scrolls ? -inset.top : box.minY();
    const double bottom =
        scrolls ? std::max(box.height(), view.contentSize().height + inset.bottom) : box.maxY();
    if (cut.empty() && (laid.minX() < box.minX() - kWholeSlack || laid.maxX() > box.maxX() + kWholeSlack))
        cut = "wider than its frame";
    if (cut.empty() && (laid.minY() < top - kWholeSlack || laid.maxY() > bottom + kWholeSlack))
        cut = "out of reach of its view's scrolling";
    const Rect seen = view.convertRectToView(*visible, nullptr);
    if (cut.empty())
        cut = screenPlaceOf(view, seen, *area);
    texts.push_back(ShownText{view.text(), &view, *area, cut, drawn.fontSize(), style.font.pointSize, nullptr,
                              view.textColor()});
}

void collect(const platform::View& view, std::vector<ShownText>& texts) {
    if (view.isHidden() || view.alpha() < 0.01)
        return;
    const Rect bounds = view.bounds();
    if (const auto* label = dynamic_cast<const platform::Label*>(&view)) {
        addText(texts, view, label->text(), label->textStyle(), bounds);
    } else if (const auto* title = dynamic_cast<const platform::BarTitleView*>(&view)) {
        addText(texts, view, title->text(), title->textStyle(), bounds);
        // A title shrunk far on one line (to the size it was just drawn at) reads tiny where it would read
        // larger and whole on two.
        const auto style = title->textStyle();
        if (!texts.empty() && texts.back().view == &view && texts.back().cut.empty() &&
            style.numberOfLines == 1 &&
            texts.back().fontSize < style.font.pointSize * kSmallestOneLineTitleScale) {
            auto twoLines = style;
            twoLines.numberOfLines = 2;
            const Size box = bounds.size;
            const double twoLineSize = laidOut(title->text(), box, twoLines)->fontSize();
            if (twoLineSize > texts.back().fontSize + 1 &&
                cutOf(title->text(), box, twoLines, twoLineSize).empty())
                texts.back().cut = "shrunk small on one line";
        }
    } else if (const auto* item = dynamic_cast<const platform::BarItemView*>(&view)) {
        // A bar button's title (the back button's beside its chevron), as the bar draws it.
        addText(texts, view, item->shownTitle(), item->titleStyle(), item->titleRect());
    } else if (const auto* field = dynamic_cast<const platform::TextField*>(&view)) {
        // The text or placeholder on one line in the room the side views leave, at the size the field
        // draws it. Not being edited, a text wider than its room is truncated, and a placeholder never
        // scrolls: either is cut when even shrunk as the field shrinks it it is wider than the room. Being
        // edited, the text scrolls and is clipped to its room, where its end must show.
        const std::string shown = field->displayedText();
        const bool placeholder = shown.empty();
        addText(texts, view, placeholder ? field->placeholder() : shown, field->textStyle(),
                field->currentTextRect(),
                placeholder || !field->isEditing() ? Fitting::Cut : Fitting::Scrolled,
                field->shownTextColor());
    } else if (const auto* textView = dynamic_cast<const platform::TextView*>(&view)) {
        addTextOfTextView(texts, *textView);
    }
    for (const auto& subview : view.subviews())
        collect(*subview, texts);
}

// The box around an image view's pixels that are not nearly transparent, in its own points; nothing when
// it draws none.
std::optional<Rect> inkOfImageView(platform::View& view) {
    constexpr double kScale = 2;
    constexpr std::uint32_t kVisibleAlpha = 0x40;
    const auto picture = platform::snapshotView(view, kScale);
    const auto& pixels = picture ? picture->pixels() : nullptr;
    if (!pixels || pixels->isEmpty())
        return std::nullopt;
    int minX = pixels->width, minY = pixels->height, maxX = -1, maxY = -1;
    for (int y = 0; y < pixels->height; ++y) {
        for (int x = 0; x < pixels->width; ++x) {
            if ((pixels->at(x, y) >> 24) < kVisibleAlpha)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return std::nullopt;
    return Rect(minX / kScale, minY / kScale, (maxX + 1 - minX) / kScale, (maxY + 1 - minY) / kScale);
}

void collectIcons(platform::View& view, std::vector<ShownIcon>& icons) {
    if (view.isHidden() || view.alpha() < 0.01)
        return;
    if (auto* image = dynamic_cast<platform::ImageView*>(&view); image && view.bounds().width() > 0 &&
                                                                 view.bounds().height() > 0 &&
                                                                 (image->image() || view.backgroundColor())) {
        if (const auto ink = inkOfImageView(view)) {
            const Rect whole = view.convertRectToView(*ink, nullptr);
            // An image as wide as the screen is its backdrop, which the content lies over and which runs
            // under the bars and past the screen's edges: no image of its own.
            const bool backdrop = whole.width() >= screenOf(view).width() - kWholeSlack;
            if (const auto area = backdrop ? std::nullopt : inSight(view, *ink)) {
                // An image passing its row's edge is cut by the row's clipping, or crosses its separator
                // into the next row; one passing the screen's edge is cut by it.
                std::string cut;
                if (const auto* cell = enclosingCell(view)) {
                    const Rect row = cell->convertRectToView(cell->bounds(), nullptr);
                    if (whole.minY() < row.minY() - kWholeSlack || whole.maxY() > row.maxY() + kWholeSlack)
                        cut = "out of its row";
                }
                if (cut.empty() && pastTheScreensEdge(view, whole))
                    cut = kPastTheScreensEdge;
                if (cut.empty())
                    cut = reachOf(view, whole);
                icons.push_back(ShownIcon{&view, *area, cut});
            }
        }
    }
    for (const auto& subview : view.subviews())
        collectIcons(*subview, icons);
}

// What a customer sees of the texts or images `shown` in the tree of `root`: one wholly under a view drawn
// after it is not seen; one partly under such a view is cut by it, unless it is cut already.
template <class Shown> std::vector<Shown> seenOf(const platform::View& root, std::vector<Shown> shown) {
    Layers layers;
    layer(root, layers, 1);
    std::vector<Shown> seen;
    for (auto& each : shown) {
        const Covered covered = coverOf(layers, *each.view, each.area);
        if (covered == Covered::Wholly)
            continue;
        if (each.cut.empty() && covered == Covered::Partly)
            each.cut = kPartlyCovered;
        seen.push_back(std::move(each));
    }
    return seen;
}

} // namespace

std::vector<ShownText> shownTexts(platform::View& root) {
    root.layoutIfNeeded();
    std::vector<ShownText> texts;
    collect(root, texts);
    return seenOf(root, std::move(texts));
}

std::vector<ShownIcon> shownIcons(platform::View& root) {
    root.layoutIfNeeded();
    std::vector<ShownIcon> icons;
    collectIcons(root, icons);
    return seenOf(root, std::move(icons));
}

double gapBetween(const Rect& a, const Rect& b) {
    const double horizontal = std::max(a.minX() - b.maxX(), b.minX() - a.maxX());
    const double vertical = std::max(a.minY() - b.maxY(), b.minY() - a.maxY());
    return std::max(horizontal, vertical);
}

bool textAndIconTooClose(const ShownText& text, const ShownIcon& icon, double gap) {
    const Rect& i = icon.area;
    const Rect& t = text.area;
    if (i.minX() <= t.minX() && i.minY() <= t.minY() && i.maxX() >= t.maxX() && i.maxY() >= t.maxY())
        return false;
    return gapBetween(t, i) < gap;
}

bool textsTooClose(const ShownText& a, const ShownText& b, double gap) {
    if (a.view && b.view && (contains(*a.view, *b.view) || contains(*b.view, *a.view)))
        return false;
    return gapBetween(a.area, b.area) < gap;
}

bool textsOverlap(const ShownText& a, const ShownText& b, double slack) {
    if (a.view && b.view && (contains(*a.view, *b.view) || contains(*b.view, *a.view)))
        return false;
    const auto both = crossing(a.area, b.area);
    return both && both->width() > slack && both->height() > slack;
}

bool textsReadAsOneLine(const ShownText& a, const ShownText& b) {
    if (!a.button || !b.button || a.button == b.button || (!holdsWords(a.text) && !holdsWords(b.text)))
        return false;
    // Side by side on a shared line: their letters' heights overlap and their widths do not.
    const double shared = std::min(a.area.maxY(), b.area.maxY()) - std::max(a.area.minY(), b.area.minY());
    if (shared <= 0)
        return false;
    const double apart = std::max(a.area.minX() - b.area.maxX(), b.area.minX() - a.area.maxX());
    return apart >= 0 && apart < std::max(a.fontSize, b.fontSize);
}

} // namespace testing_support
