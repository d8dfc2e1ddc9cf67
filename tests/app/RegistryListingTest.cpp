// What the assembled application registers (commands, catalog screens, storyboard screens, and which
// registration function adds each) is kept as text in docs/registry.txt, so the docs never carry a
// hand-written list that drifts from the code. A registration that changes fails here until the file
// is rewritten with it.
#include "app/BKApplicationAssembly.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "platform/view/Storyboard.h"
#include "platform/view/ViewController.h"
#include "testing/TestEnvironment.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace registry_listing_test {
namespace {

const std::filesystem::path kListing = std::filesystem::path(ROVANTA_DOCS_DIR) / "registry.txt";
constexpr const char* kRewrite = "ROVANTA_REWRITE_REGISTRY";
constexpr const char* kLanguageBoards[] = {"Storyboard_en", "Storyboard_fa"};

// Everything registered at one moment, by name.
struct Registered {
    std::set<std::string> commands;
    std::set<std::string> catalogScreens;
    std::set<std::string> boardScreens; // "<storyboard> <identifier>"

    static Registered now() {
        Registered registered;
        for (const auto& name : BKServiceRegistry::shared().classNames())
            registered.commands.insert(name);
        for (const auto& name : BKScreenCatalog::classNames())
            registered.catalogScreens.insert(name);
        for (const auto* board : kLanguageBoards) {
            if (const auto storyboard = platform::Storyboard::named(board)) {
                for (const auto& identifier : storyboard->identifiers())
                    registered.boardScreens.insert(std::string(board) + " " + identifier);
            }
        }
        return registered;
    }
};

// Credits the names of `after` that `before` lacks to `by`; how many there are. A storyboard entry
// ("<storyboard> <identifier>") is credited by its identifier.
std::string credit(const std::set<std::string>& before, const std::set<std::string>& after,
                   const std::string& by, std::map<std::string, std::string>& registeredBy) {
    std::set<std::string> added;
    for (const auto& name : after) {
        if (before.contains(name))
            continue;
        const auto identifier = name.substr(name.find(' ') + 1);
        added.insert(identifier);
        registeredBy.emplace(identifier, by);
    }
    return std::to_string(added.size());
}

std::string madeClass(const std::shared_ptr<platform::ViewController>& screen) {
    EXPECT_TRUE(screen);
    return screen ? screen->className() : "(nothing)";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + "  " : text + std::string(width + 2 - text.size(), ' ');
}

enum class Order { AsGiven, Sorted };

// Rows of columns, each column as wide as its widest cell.
std::string table(std::vector<std::vector<std::string>> rows, Order order) {
    if (order == Order::Sorted)
        std::sort(rows.begin(), rows.end());
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column)
            line += column + 1 == row.size() ? row[column] : padded(row[column], widths[column]);
        text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Where the two texts part, with a few lines of each from there.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    const auto was = linesOf(expected);
    const auto is = linesOf(actual);
    std::size_t line = 0;
    while (line < was.size() && line < is.size() && was[line] == is[line])
        ++line;
    std::string text =
        "first difference at line " + std::to_string(line + 1) + " (- the file, + registered now):\n";
    for (std::size_t at = line; at < line + 4; ++at) {
        if (at < was.size())
            text += "  - " + was[at] + "\n";
    }
    for (std::size_t at = line; at < line + 4; ++at) {
        if (at < is.size())
            text += "  + " + is[at] + "\n";
    }
    return text;
}

class RegistryListingTest : public ::testing::Test {
protected:
    // Registers everything as the assembly does, one registration function at a time, and lists it.
    std::string listing() {
        BKServiceRegistry::shared().resetAll();
        std::map<std::string, std::string> commandBy, catalogBy, boardBy;
        std::vector<std::vector<std::string>> registrations;
        for (const auto& registration : BKApplicationRegistrations()) {
            const auto before = Registered::now();
            registration.registerAll();
            const auto after = Registered::now();
            const std::string by = std::string(registration.function) + " (" + registration.folder + ")";
            registrations.push_back({registration.folder, registration.function,
                                     credit(before.commands, after.commands, by, commandBy),
                                     credit(before.catalogScreens, after.catalogScreens, by, catalogBy),
                                     credit(before.boardScreens, after.boardScreens, by, boardBy)});
        }
        const auto assembled = Registered::now();
        BKAssembleApplication();
        const auto reassembled = Registered::now();
        EXPECT_TRUE(reassembled.commands == assembled.commands &&
                    reassembled.catalogScreens == assembled.catalogScreens &&
                    reassembled.boardScreens == assembled.boardScreens)
            << "the assembly registers more than its list of registrations";

        std::string text =
            std::string(
                "# Generated by tests/app/RegistryListingTest.cpp, do not edit; rewrite it in build/ with ") +
            kRewrite + "=1 ctest -R RegistryListingTest\n";
        text += "\n== Registration functions, in the order app/BKApplicationAssembly calls them (folder, "
                "function, commands, catalog screens, storyboard screens it adds)\n";
        text += table(registrations, Order::AsGiven);

        const auto& registry = BKServiceRegistry::shared();
        std::vector<std::vector<std::string>> commands;
        for (const auto& className : assembled.commands) {
            const auto command = registry.serviceForClassName(className);
            EXPECT_TRUE(command) << className;
            if (!command)
                continue;
            const auto& facts = command->facts();
            const std::string word = facts.commandWord.empty() ? "-" : std::string(facts.commandWord);
            const auto byWord = registry.serviceForCommandWord(word);
            std::vector<std::string> notes;
            if (facts.booksOrder)
                notes.push_back("books an order");
            if (!byWord || byWord->className() != className)
                notes.push_back("made by class name only");
            commands.push_back({word, className, commandBy[className], joined(notes)});
        }
        text += "\n== Commands in BKServiceRegistry (command word, class, registered by, notes)\n";
        text += table(commands, Order::Sorted);

        std::vector<std::vector<std::string>> catalog;
        for (const auto& className : assembled.catalogScreens) {
            const auto made = madeClass(BKScreenCatalog::make(className));
            catalog.push_back({className, catalogBy[className], made == className ? "" : "makes " + made});
        }
        text += "\n== Screens in BKScreenCatalog (class name, registered by)\n";
        text += table(catalog, Order::Sorted);

        // One row an identifier; a storyboard that lacks it or makes another class is noted.
        std::map<std::string, std::map<std::string, std::string>> classByBoard;
        for (const auto& entry : assembled.boardScreens) {
            const auto space = entry.find(' ');
            const auto board = entry.substr(0, space);
            const auto identifier = entry.substr(space + 1);
            classByBoard[identifier][board] = madeClass(
                platform::Storyboard::named(board)->instantiateViewControllerWithIdentifier(identifier));
        }
        std::vector<std::vector<std::string>> boards;
        for (const auto& [identifier, classes] : classByBoard) {
            const std::string made = classes.begin()->second;
            std::vector<std::string> notes;
            for (const auto* board : kLanguageBoards) {
                const auto found = classes.find(board);
                if (found == classes.end())
                    notes.push_back(std::string("not in ") + board);
                else if (found->second != made)
                    notes.push_back(std::string(board) + " makes " + found->second);
            }
            boards.push_back({identifier, made, boardBy[identifier], joined(notes)});
        }
        text +=
            "\n== Storyboard screens, in Storyboard_fa and Storyboard_en (identifier, class made, registered "
            "by)\n";
        text += table(boards, Order::Sorted);
        return text;
    }

    testing_support::TestEnvironment env;
};

TEST_F(RegistryListingTest, TheDocsListWhatTheApplicationRegisters) {
    const std::string actual = listing();
    const char* rewrite = std::getenv(kRewrite);
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(kListing, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(kListing, std::ios::binary);
    std::ostringstream expected;
    expected << in.rdbuf();
    if (expected.str() != actual) {
        ADD_FAILURE() << kListing.string() << " is not what the application registers; "
                      << firstDifference(expected.str(), actual) << "Rewrite it in build/ with " << kRewrite
                      << "=1 ctest -R RegistryListingTest when the change is meant.";
    }
}

} // namespace
} // namespace registry_listing_test
