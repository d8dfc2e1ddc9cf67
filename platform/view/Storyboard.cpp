/*
 * Keeps a process-wide map from storyboard names to shared Storyboard objects, each holding
 * identifier-to-factory entries. Registering creates a board on first use, named looks one up, and
 * instantiating runs a factory and tags the new controller with its board and identifier.
 */
#include "platform/view/Storyboard.h"

#include "platform/foundation/Log.h"
#include "platform/view/ViewController.h"

namespace platform {

namespace {
// A function-local static is built on its first call, so registrations made while other files'
// statics initialise still find the map ready.
std::map<std::string, std::shared_ptr<Storyboard>>& storyboardRegistry() {
    static std::map<std::string, std::shared_ptr<Storyboard>> boards;
    return boards;
}
} // namespace

std::shared_ptr<Storyboard> Storyboard::named(const std::string& name) {
    auto it = storyboardRegistry().find(name);
    return it == storyboardRegistry().end() ? nullptr : it->second;
}

void Storyboard::registerScreen(const std::string& name, const std::string& identifier, Factory factory) {
    // operator[] inserts a null entry for a new name, which the next line replaces; registering
    // the same identifier twice keeps only the later factory.
    auto& board = storyboardRegistry()[name];
    if (!board)
        board = std::make_shared<Storyboard>(name);
    board->factories_[identifier] = std::move(factory);
}

void Storyboard::registerScreenInAllLanguages(const std::string& identifier, Factory factory) {
    // The factory is copied into the first board and moved into the second, so both boards hold a
    // working copy.
    registerScreen("Storyboard_fa", identifier, factory);
    registerScreen("Storyboard_en", identifier, std::move(factory));
}

std::vector<std::string> Storyboard::identifiers() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [identifier, factory] : factories_)
        names.push_back(identifier);
    return names;
}

void Storyboard::resetAll() {
    // Empties the registry; named returns null for every name until screens register again.
    storyboardRegistry().clear();
}

std::shared_ptr<ViewController>
Storyboard::instantiateViewControllerWithIdentifier(const std::string& identifier) {
    auto it = factories_.find(identifier);
    // An entry whose factory is empty counts as unknown too.
    if (it == factories_.end() || !it->second) {
        log("storyboard " + name_ + " has no screen \"" + identifier + "\"");
        return nullptr;
    }
    // A factory may return null, which is passed on without tagging or logging.
    auto controller = it->second();
    if (controller) {
        // shared_from_this requires this board to be owned by a shared_ptr, as boards made in
        // registerScreen are.
        controller->setStoryboard(shared_from_this());
        controller->setStoryboardIdentifier(identifier);
    }
    return controller;
}

} // namespace platform
