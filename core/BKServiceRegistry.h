#pragma once

#include "core/BKMoneyWay.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BKService;
struct BKCommandFacts;

// The one way to create a command from a name that came from outside the code: a stored reply's
// class name (the inbox) or a reply's first three characters (the last-reply command). Only the
// command classes that the application registered at assembly can be made; any other name makes
// nothing, so a stored or received name never chooses arbitrary code.
//
// Each service folder registers its commands once, before launch, through its own registration
// function; registering the same class again changes nothing. Main thread only.
class BKServiceRegistry final : public BKMoneyWays {
public:
    // Makes a fresh command of one class, ready to be filled or to replay a reply.
    using Factory = std::shared_ptr<BKService> (*)();

    static BKServiceRegistry& shared();

    // Adds a class under its name and, when `commandWord` is not empty, under its command word. A
    // name or word that is already taken by another factory is refused (false) and nothing changes.
    bool registerService(std::string_view className, std::string_view commandWord, Factory factory,
                         const BKCommandFacts* facts = nullptr);

    // Whether a class is also known by its command word (a word that another class sends too
    // belongs to that class).
    enum class ByWord { Yes, No };
    // Registers a class by the class name and command word of its facts.
    template <class T> bool registerService(ByWord byWord = ByWord::Yes) {
        if constexpr (requires { T::kFacts; }) {
            return registerService(T::kFacts.className, byWord == ByWord::Yes ? T::kFacts.commandWord : "",
                                   &makeService<T>, &T::kFacts);
        } else {
            return registerService(T::kClassName, byWord == ByWord::Yes ? T::kCommandName : "",
                                   &makeService<T>);
        }
    }

    // A new command of the registered class or command word, or null for any other name.
    std::shared_ptr<BKService> serviceForClassName(std::string_view className) const;
    std::shared_ptr<BKService> serviceForCommandWord(std::string_view commandWord) const;

    // The facts of the registered class, for what is known of a command only by its class name (a stored
    // note of a money order); null for any other name, or a class that states none.
    const BKCommandFacts* factsOf(std::string_view className) const;
    // The way the registered class `className` moves money; ItsOwn for a class that states none.
    BKMoneyWay moneyWayOf(std::string_view className) const override;

    // Every registered class name and command word, in order.
    std::vector<std::string> classNames() const;
    std::vector<std::string> commandWords() const;

    // Every registered command once, in a fixed order: by each command word in order, then by class
    // name each class that no word makes. The command_reply fuzzer picks a command by its index here,
    // and a test holds the fuzzer's seeds to it.
    std::vector<Factory> everyCommand() const;

    // Forgets every registration (a test that lists what each registration function adds starts clean).
    void resetAll();

private:
    BKServiceRegistry() = default;
    template <class T> static std::shared_ptr<BKService> makeService() { return T::create(); }

    std::map<std::string, Factory, std::less<>> byClassName_;
    std::map<std::string, Factory, std::less<>> byCommandWord_;
    std::map<std::string, const BKCommandFacts*, std::less<>> factsByClassName_;
};
