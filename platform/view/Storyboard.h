#pragma once

#include "platform/view/Forward.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A named registry of screens ("Storyboard_fa", "Storyboard_en"): identifiers to factories. Screens
// register themselves at start-up; a screen made here knows its storyboard. Main thread only.
class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    // The storyboard of that name, or null when nothing was registered under it.
    static std::shared_ptr<Storyboard> named(const std::string& name);
    // Registers a screen under `identifier` in the storyboard `name` (made when new).
    static void registerScreen(const std::string& name, const std::string& identifier, Factory factory);
    // Registers the same screen in both language storyboards, "Storyboard_fa" and "Storyboard_en".
    static void registerScreenInAllLanguages(const std::string& identifier, Factory factory);
    static void resetAll();

    const std::string& name() const { return name_; }
    bool hasScreen(const std::string& identifier) const { return factories_.count(identifier) != 0; }
    // Every identifier registered here, in sorted order.
    std::vector<std::string> identifiers() const;
    // A new screen, or null (logged) when the identifier is unknown.
    std::shared_ptr<ViewController> instantiateViewControllerWithIdentifier(const std::string& identifier);

    explicit Storyboard(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    std::map<std::string, Factory> factories_;
};

} // namespace platform
