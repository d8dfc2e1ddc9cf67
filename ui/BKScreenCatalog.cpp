/*
 * Keeps the catalog's name-to-factory table as a function-local static map. The table therefore
 * exists before the first registration at start-up, whatever order static objects are initialised
 * in. The transparent std::less<> lets lookups by string_view work without first building a
 * std::string.
 */
#include "ui/BKScreenCatalog.h"

#include "platform/view/ViewController.h"

#include <map>

namespace {

std::map<std::string, BKScreenCatalog::Factory, std::less<>>& factories() {
    static std::map<std::string, BKScreenCatalog::Factory, std::less<>> table;
    return table;
}

} // namespace

void BKScreenCatalog::registerScreen(std::string className, Factory factory) {
    factories()[std::move(className)] = std::move(factory);
}

std::shared_ptr<platform::ViewController> BKScreenCatalog::make(std::string_view className) {
    const auto found = factories().find(className);
    // A name registered with an empty factory still counts for contains and classNames, but makes
    // nothing.
    if (found == factories().end() || !found->second)
        return nullptr;
    return found->second();
}

bool BKScreenCatalog::contains(std::string_view className) {
    // Goes by the name alone, not by whether its factory is empty.
    return factories().count(className) != 0;
}

std::vector<std::string> BKScreenCatalog::classNames() {
    std::vector<std::string> names;
    names.reserve(factories().size());
    // The map is ordered, so the names come out sorted.
    for (const auto& [className, factory] : factories())
        names.push_back(className);
    return names;
}

void BKScreenCatalog::resetAll() {
    factories().clear();
}
