/*
 * Keeps three name-keyed tables: command factories by class name, factories by command word, and
 * each class's facts. registerService checks every name it is given before it adds to any table,
 * so a refused registration leaves all three as they were. Each lookup either runs the stored
 * factory to make a fresh command or returns null. The name lists and everyCommand walk the maps
 * in key order, which keeps their output the same from run to run.
 */
#include "core/BKServiceRegistry.h"

#include "core/BKService.h"

#include <algorithm>

namespace {

using Factory = BKServiceRegistry::Factory;

// A name is free when no factory holds it yet or the same factory already does, so registering a
// class again succeeds.
bool isFreeFor(const std::map<std::string, Factory, std::less<>>& table, std::string_view name,
               Factory factory) {
    const auto found = table.find(name);
    return found == table.end() || found->second == factory;
}

std::shared_ptr<BKService> make(const std::map<std::string, Factory, std::less<>>& table,
                                std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second();
}

std::vector<std::string> namesIn(const std::map<std::string, Factory, std::less<>>& table) {
    std::vector<std::string> names;
    for (const auto& [name, factory] : table) {
        names.push_back(name);
    }
    return names;
}

} // namespace

BKServiceRegistry& BKServiceRegistry::shared() {
    static BKServiceRegistry registry;
    return registry;
}

BKMoneyWay BKServiceRegistry::moneyWayOf(std::string_view className) const {
    const BKCommandFacts* facts = factsOf(className);
    // A class registered without facts counts as moving money its own way.
    return facts == nullptr ? BKMoneyWay::ItsOwn : facts->moneyWay;
}

bool BKServiceRegistry::registerService(std::string_view className, std::string_view commandWord,
                                        Factory factory, const BKCommandFacts* facts) {
    if (className.empty() || factory == nullptr || !isFreeFor(byClassName_, className, factory) ||
        (!commandWord.empty() && !isFreeFor(byCommandWord_, commandWord, factory))) {
        return false;
    }
    // std::map::emplace leaves an existing key untouched, so a repeated registration keeps the
    // first entry, including the first facts given.
    byClassName_.emplace(className, factory);
    if (facts != nullptr) {
        factsByClassName_.emplace(className, facts);
    }
    if (!commandWord.empty()) {
        byCommandWord_.emplace(commandWord, factory);
    }
    return true;
}

std::shared_ptr<BKService> BKServiceRegistry::serviceForClassName(std::string_view className) const {
    return make(byClassName_, className);
}

std::shared_ptr<BKService> BKServiceRegistry::serviceForCommandWord(std::string_view commandWord) const {
    return make(byCommandWord_, commandWord);
}

const BKCommandFacts* BKServiceRegistry::factsOf(std::string_view className) const {
    const auto found = factsByClassName_.find(className);
    return found == factsByClassName_.end() ? nullptr : found->second;
}

std::vector<std::string> BKServiceRegistry::classNames() const {
    return namesIn(byClassName_);
}

std::vector<std::string> BKServiceRegistry::commandWords() const {
    return namesIn(byCommandWord_);
}

std::vector<BKServiceRegistry::Factory> BKServiceRegistry::everyCommand() const {
    std::vector<Factory> commands;
    std::vector<std::string> madeByWord;
    for (const auto& [word, factory] : byCommandWord_) {
        commands.push_back(factory);
        // Each word's factory is run once here to learn which class it makes, and that class is
        // skipped by name below. With class A under word X and class B under no word, the result
        // is [A, B].
        madeByWord.emplace_back(factory()->className());
    }
    for (const auto& [name, factory] : byClassName_) {
        if (std::find(madeByWord.begin(), madeByWord.end(), name) == madeByWord.end()) {
            commands.push_back(factory);
        }
    }
    return commands;
}

void BKServiceRegistry::resetAll() {
    byClassName_.clear();
    byCommandWord_.clear();
    factsByClassName_.clear();
}
