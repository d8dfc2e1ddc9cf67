/*
 * Parses a tour script's text into TourStep values, a line at a time: parseTourScript splits the
 * lines and skips blank and comment ones, and readStep finds the action by the first word and
 * hands the rest to that action's reader, which checks it and fills the step's fields. Numbers go
 * through std::from_chars, which takes no leading blanks or "+", so the text is trimmed first and
 * each reader demands that the whole word was read. The first bad line ends parsing with its line
 * number.
 */
#include "platform/shell/TourScript.h"

#include "platform/view/Geometry.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

namespace {

// The longest wait a step may ask for: a script that waits longer has a mistake in it.
constexpr double kLongestWaitSeconds = 600;

std::string_view trimmedOfBlanks(std::string_view text) {
    // "\r" counts as a blank, so a file with CRLF line ends reads like one with LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` gets what follows it, trimmedOfBlanks.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = trimmedOfBlanks(text.substr(end));
    return text.substr(0, end);
}

std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Negative numbers and anything after the digits are refused; a value too large for int fails
    // inside from_chars.
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<double> secondsIn(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", hence the isfinite check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0 ||
        value > kLongestWaitSeconds)
        return std::nullopt;
    return value;
}

// Keeps the name a plain file name, with no separator or dot, since it becomes NAME.png and
// NAME.txt.
bool isPictureName(std::string_view name) {
    if (name.empty())
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

// "tap at" is never a word of its own: a step starting with "tap" reads the "at" (see readTap).
constexpr std::string_view kActionNames[] = {
    "picture",  "tap",  "tap at", "tap-field",     "tap-row",         "tap-alert-button",
    "tap-back", "type", "wait",   "wait-for-text", "wait-for-screen", "wait-for-alert",
    "drag"};
// Checks only the count: the names are indexed by Action, so their order must also follow the
// enum's.
static_assert(std::size(kActionNames) == static_cast<std::size_t>(TourStep::Action::Drag) + 1);

std::optional<TourStep::Action> actionNamed(std::string_view word) {
    for (std::size_t i = 0; i < std::size(kActionNames); ++i)
        if (kActionNames[i] == word)
            return static_cast<TourStep::Action>(i);
    return std::nullopt;
}

// A coordinate of a point: a finite number, not negative, nothing after it.
std::optional<double> coordinateIn(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// "X,Y" in screen points, blanks allowed around the comma.
std::optional<Point> pointIn(std::string_view text) {
    // Splits at the first comma: in "1,2,3" the y text "2,3" fails coordinateIn's whole-word
    // check.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = coordinateIn(trimmedOfBlanks(text.substr(0, comma)));
    const auto y = coordinateIn(trimmedOfBlanks(text.substr(comma + 1)));
    if (!x || !y)
        return std::nullopt;
    return Point{*x, *y};
}

// "tap TEXT" or "tap at X,Y".
std::string readTap(std::string_view rest, TourStep& step) {
    if (rest.empty())
        return "tap needs a text";
    std::string_view point;
    // "tap attach" starts with the word "attach", so it taps that text; "tap at" with nothing
    // after reaches pointIn with an empty text and is refused.
    if (firstWord(rest, point) != "at") {
        step.text = rest;
        return {};
    }
    step.action = TourStep::Action::TapAt;
    const auto at = pointIn(point);
    if (!at)
        return "tap at needs a point X,Y in screen points";
    step.x = at->x;
    step.y = at->y;
    return {};
}

// "drag X,Y to X,Y".
std::string readDrag(std::string_view rest, TourStep& step) {
    // Needs " to " with single spaces: "drag 10,20 to 30,40" gives from (10,20) and end (30,40); a
    // tab beside "to" is refused.
    const auto to = rest.find(" to ");
    const auto from = to == std::string_view::npos ? std::nullopt : pointIn(rest.substr(0, to));
    const auto end = to == std::string_view::npos ? std::nullopt : pointIn(rest.substr(to + 4));
    if (!from || !end)
        return "drag needs two points X,Y to X,Y in screen points";
    step.x = from->x;
    step.y = from->y;
    step.toX = end->x;
    step.toY = end->y;
    return {};
}

// Reads one step, or says what is wrong with it.
std::string readStep(std::string_view line, TourStep& step) {
    std::string_view rest;
    const std::string_view word = firstWord(line, rest);
    const auto action = actionNamed(word);
    if (!action)
        return "unknown step \"" + std::string(word) + "\"";
    // The action is stored before its arguments are checked; on an error the whole script is
    // discarded, so the half-filled step is never used.
    step.action = *action;
    const std::string name(word);
    switch (*action) {
    case TourStep::Action::Picture:
        // rest is already trimmed, so blanks at the line's end do not spoil the name.
        if (!isPictureName(rest))
            return "a picture needs a name of letters, digits, \"-\" and \"_\"";
        step.text = rest;
        return {};
    case TourStep::Action::Tap:
    case TourStep::Action::TapAt:
        return readTap(rest, step);
    case TourStep::Action::Drag:
        return readDrag(rest, step);
    case TourStep::Action::Type:
        if (rest.empty())
            return name + " needs a text";
        step.text = rest;
        return {};
    case TourStep::Action::TapField:
    case TourStep::Action::TapAlertButton: {
        const bool field = *action == TourStep::Action::TapField;
        const auto number = wholeNumber(rest);
        // Fields count from 1 and alert buttons from 0, so only tap-field refuses 0.
        if (!number || (field && *number == 0))
            return name + (field ? " needs a number from 1" : " needs an index");
        step.first = *number;
        return {};
    }
    case TourStep::Action::TapBack:
        if (!rest.empty())
            return name + " takes nothing after it";
        return {};
    case TourStep::Action::TapRow: {
        std::string_view rowWord;
        // "tap-row 0 2" gives section 0 and row 2; with a third word rowWord is "2 3", which
        // wholeNumber refuses.
        const auto section = wholeNumber(firstWord(rest, rowWord));
        const auto row = wholeNumber(rowWord);
        if (!section || !row)
            return name + " needs a section and a row";
        step.first = *section;
        step.second = *row;
        return {};
    }
    case TourStep::Action::Wait:
    case TourStep::Action::WaitForAlert: {
        const auto seconds = secondsIn(rest);
        if (!seconds)
            return name + " needs seconds from 0 to 600";
        step.seconds = *seconds;
        return {};
    }
    case TourStep::Action::WaitForText:
    case TourStep::Action::WaitForScreen: {
        std::string_view what;
        // "wait-for-text 5 Done now" waits at most 5 seconds for "Done now".
        const auto seconds = secondsIn(firstWord(rest, what));
        if (!seconds || what.empty())
            return name + " needs seconds from 0 to 600 and what to wait for";
        step.seconds = *seconds;
        step.text = what;
        return {};
    }
    }
    // Reached only by an Action value no case names.
    return "unknown step \"" + name + "\"";
}

} // namespace

TourScriptParse parseTourScript(std::string_view source) {
    TourScriptParse parsed;
    int lineNumber = 0;
    while (!source.empty()) {
        const auto end = source.find('\n');
        const std::string_view raw = source.substr(0, end);
        // A final newline leaves source empty, so no extra empty line is counted after it.
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the file.
        ++lineNumber;
        const std::string_view line = trimmedOfBlanks(raw);
        if (line.empty() || line.front() == '#')
            continue;
        TourStep step;
        step.line = lineNumber;
        if (auto error = readStep(line, step); !error.empty()) {
            parsed.error = "line " + std::to_string(lineNumber) + ": " + error;
            // The first error drops every step read so far.
            parsed.script = {};
            return parsed;
        }
        parsed.script.steps.push_back(std::move(step));
    }
    return parsed;
}

std::string_view tourActionName(TourStep::Action action) {
    const auto index = static_cast<std::size_t>(action);
    // "?" for a value outside the enum's range, such as one cast from an int.
    return index < std::size(kActionNames) ? kActionNames[index] : std::string_view("?");
}

TourScriptParse loadTourScript(const std::filesystem::path& file) {
    // Binary mode hands the bytes over unchanged, "\r" included, for trimmedOfBlanks to drop.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        TourScriptParse refused;
        refused.error = "cannot read " + file.string();
        return refused;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseTourScript(source);
}

} // namespace platform
