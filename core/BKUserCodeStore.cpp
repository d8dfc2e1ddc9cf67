#include "core/BKUserCodeStore.h"

#include "core/BKTouchIDKeychainItem.h"
#include "platform/foundation/Log.h"
#include "platform/security/Keychain.h"

struct BKUserCodeStore::State {
    std::string code;
    std::string column;
    // Counts set() calls: a keychain answer applies only when no later code has been set since it was
    // asked, so answers of an older code never overwrite a newer one.
    std::uint64_t generation = 0;
    // The keychain refused to keep the code in this run: later codes go straight into the column.
    bool keychainRefused = false;
    std::function<void()> columnChanged;
};

void BKUserCodeStore::setColumn(State& state, std::string value) {
    if (state.column == value)
        return;
    state.column = std::move(value);
    if (state.columnChanged)
        state.columnChanged();
}

// Puts `code` into the item (replacing what it holds) as one step of the keychain's queue; then
// empties the column, or, when the keychain cannot keep the code, keeps it in the column.
void BKUserCodeStore::writeToKeychain(const std::shared_ptr<State>& state, const std::string& code) {
    platform::Keychain::shared().copyMatchingThenUpdateOrAdd(
        std::string(kServiceName), {}, code, platform::KeychainAccessControl::None,
        [weak = std::weak_ptr(state), generation = state->generation, code](platform::OSStatus status) {
            auto state = weak.lock();
            if (!state || state->generation != generation)
                return; // a later code decides where it lives
            if (status == platform::errSecSuccess) {
                setColumn(*state, {});
                return;
            }
            platform::log("user code: the keychain cannot keep it (" +
                          BKTouchIDKeychainItem::keychainErrorToString(status) +
                          "); it stays in the settings");
            state->keychainRefused = true;
            setColumn(*state, code);
        });
}

BKUserCodeStore::BKUserCodeStore(std::function<void()> columnChanged) : state_(std::make_shared<State>()) {
    state_->columnChanged = std::move(columnChanged);
}

BKUserCodeStore::~BKUserCodeStore() = default;

const std::string& BKUserCodeStore::code() const {
    return state_->code;
}

const std::string& BKUserCodeStore::columnValue() const {
    return state_->column;
}

void BKUserCodeStore::load(std::string column, std::function<void()> loaded) {
    if (!column.empty()) {
        state_->code = column;
        state_->column = std::move(column);
        if (loaded)
            loaded();
        writeToKeychain(state_, state_->code);
        return;
    }
    state_->column.clear();
    platform::Keychain::shared().copyMatching(
        std::string(kServiceName), {},
        [weak = std::weak_ptr(state_), generation = state_->generation,
         loaded = std::move(loaded)](platform::OSStatus status, std::string value) {
            auto state = weak.lock();
            if (!state)
                return;
            if (state->generation == generation && status == platform::errSecSuccess)
                state->code = std::move(value);
            if (loaded)
                loaded();
        });
}

void BKUserCodeStore::forget(std::string column, std::function<void()> loaded) {
    state_->code.clear();
    state_->column = std::move(column);
    if (!state_->column.empty()) {
        platform::log("user code: the settings name no mobile number; the code kept in them is forgotten");
        setColumn(*state_, {});
    }
    auto forgotten = [weak = std::weak_ptr(state_), loaded = std::move(loaded)](platform::OSStatus status) {
        if (!weak.lock())
            return;
        if (status == platform::errSecSuccess)
            platform::log("user code: the settings name no mobile number; the keychain's code is forgotten");
        if (loaded)
            loaded();
    };
    // The keychain runs its operations in the order they were issued: a code set after this is written
    // after the deletion, and stays.
    platform::Keychain::shared().deleteItem(std::string(kServiceName), std::move(forgotten));
}

void BKUserCodeStore::set(std::string code) {
    ++state_->generation;
    state_->code = std::move(code);
    if (state_->code.empty()) {
        setColumn(*state_, {});
        platform::Keychain::shared().deleteItem(std::string(kServiceName), {});
        return;
    }
    if (state_->keychainRefused) {
        setColumn(*state_, state_->code);
        return;
    }
    writeToKeychain(state_, state_->code);
}
