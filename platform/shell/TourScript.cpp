#include "platform/shell/TourScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

namespace {

// The longest wait a step may ask for: a script that waits longer has a mistake in it.
constexpr double kLongestWaitSeconds = 600;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` gets what follows it, trimmed.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    const auto end = text.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = trimmed(text.substr(end));
    return text.substr(0, end);
}

std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<double> secondsIn(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0 ||
        value > kLongestWaitSeconds)
        return std::nullopt;
    return value;
}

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

// Reads one step, or says what is wrong with it.
std::string readStep(std::string_view line, TourStep& step) {
    std::string_view rest;
    const std::string_view action = firstWord(line, rest);
    if (action == "picture") {
        if (!isPictureName(rest))
            return "a picture needs a name of letters, digits, \"-\" and \"_\"";
        step.action = TourStep::Action::Picture;
        step.text = rest;
    } else if (action == "tap" || action == "type") {
        if (rest.empty())
            return std::string(action) + " needs a text";
        step.action = action == "tap" ? TourStep::Action::Tap : TourStep::Action::Type;
        step.text = rest;
    } else if (action == "tap-field" || action == "tap-alert-button") {
        const auto number = wholeNumber(rest);
        if (!number || (action == "tap-field" && *number == 0))
            return std::string(action) +
                   (action == "tap-field" ? " needs a number from 1" : " needs an index");
        step.action = action == "tap-field" ? TourStep::Action::TapField : TourStep::Action::TapAlertButton;
        step.first = *number;
    } else if (action == "tap-row") {
        std::string_view rowWord;
        const auto section = wholeNumber(firstWord(rest, rowWord));
        const auto row = wholeNumber(rowWord);
        if (!section || !row)
            return "tap-row needs a section and a row";
        step.action = TourStep::Action::TapRow;
        step.first = *section;
        step.second = *row;
    } else if (action == "wait" || action == "wait-for-alert") {
        const auto seconds = secondsIn(rest);
        if (!seconds)
            return std::string(action) + " needs seconds from 0 to 600";
        step.action = action == "wait" ? TourStep::Action::Wait : TourStep::Action::WaitForAlert;
        step.seconds = *seconds;
    } else if (action == "wait-for-text" || action == "wait-for-screen") {
        std::string_view what;
        const auto seconds = secondsIn(firstWord(rest, what));
        if (!seconds || what.empty())
            return std::string(action) + " needs seconds from 0 to 600 and what to wait for";
        step.action =
            action == "wait-for-text" ? TourStep::Action::WaitForText : TourStep::Action::WaitForScreen;
        step.seconds = *seconds;
        step.text = what;
    } else {
        return "unknown step \"" + std::string(action) + "\"";
    }
    return {};
}

} // namespace

TourScriptParse parseTourScript(std::string_view source) {
    TourScriptParse parsed;
    int lineNumber = 0;
    while (!source.empty()) {
        const auto end = source.find('\n');
        const std::string_view raw = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        ++lineNumber;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#')
            continue;
        TourStep step;
        step.line = lineNumber;
        if (auto error = readStep(line, step); !error.empty()) {
            parsed.error = "line " + std::to_string(lineNumber) + ": " + error;
            parsed.script = {};
            return parsed;
        }
        parsed.script.steps.push_back(std::move(step));
    }
    return parsed;
}

TourScriptParse loadTourScript(const std::filesystem::path& file) {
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
