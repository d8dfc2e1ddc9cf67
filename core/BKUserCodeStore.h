#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Where the user code lives: the long-lived code the bank gave this device, sent with every request.
// It is kept in a keychain item of its own (readable without the biometric prompt), read once at
// launch and held in memory for the run, so that building a request never waits for the keychain's
// queue. The `Setting` row's `code` column stays empty, so a copy of the data folder does not carry
// the code.
//
// The column still holds a code in two cases: a store written before the keychain kept it (moved at
// the first launch: the item is written, then the column emptied in one save), and a device whose
// keychain cannot keep it (no key, or a write that fails): the code then stays in the column and the
// application works as it did before.
//
// Used on the main thread only. Keychain answers that arrive after the store has gone (a new process
// in tests) reach nothing.
class BKUserCodeStore {
public:
    // The keychain service name of the item.
    static constexpr std::string_view kServiceName = "BKUserCode";

    // `columnChanged` is called whenever columnValue() changes; it writes the row and saves.
    explicit BKUserCodeStore(std::function<void()> columnChanged);
    ~BKUserCodeStore();
    BKUserCodeStore(const BKUserCodeStore&) = delete;
    BKUserCodeStore& operator=(const BKUserCodeStore&) = delete;

    // The user code of the run; empty when the device has none (or before load() has answered).
    const std::string& code() const;
    // What the `Setting` row's `code` column is to hold.
    const std::string& columnValue() const;

    // Launch, with the column as the store holds it. A non-empty column is the code (the newest one
    // kept): it is known at once and `loaded` runs before this returns; the code is then moved into
    // the keychain. An empty column leaves the code to the keychain's item: `loaded` runs on the main
    // queue once the keychain has answered. A set() before that answer wins over it.
    void load(std::string column, std::function<void()> loaded);

    // Launch on a device whose settings name no customer (no registered number): a code kept for it, in
    // `column` or the keychain's item, could only go with an empty number, which the bank refuses at
    // every login. It is forgotten in both, and the run has no code. `loaded` runs on the main queue once
    // the keychain has answered.
    void forget(std::string column, std::function<void()> loaded);

    // A new code (empty: the device has none any more). Memory changes at once. An empty code empties
    // the column and deletes the item; any other goes into the keychain, and into the column only
    // when the keychain cannot keep it.
    void set(std::string code);

private:
    struct State;
    static void setColumn(State& state, std::string value);
    static void writeToKeychain(const std::shared_ptr<State>& state, const std::string& code);

    std::shared_ptr<State> state_;
};
