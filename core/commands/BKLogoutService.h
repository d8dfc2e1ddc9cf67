#pragma once

#include "core/BKCommand.h"
#include "core/commands/BKLogoutServiceDelegate.h"

#include <string>
#include <variant>
#include <vector>

// "lgt": tells the server that the customer logs out. It has no fields, and its reply is not read:
// whatever arrives (except "session.invalid", which the base turns into serviceSessionExpire) makes
// it tell logoutServiceSeccess once, without a tap sound, an archive row or any parsing. It stores and
// clears nothing itself.
class BKLogoutService final : public BKCommand<BKLogoutService, BKLogoutServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKLogoutService", "lgt").readingBare();

    std::vector<std::string> requestFields() const { return {}; }
    // Every reply is the same answer.
    BKDecoded<std::monostate> decode(const BKReply&) const { return std::monostate{}; }
    void report(BKLogoutServiceDelegate& delegate, const BKDecoded<std::monostate>&) {
        delegate.logoutServiceSeccess(*this);
    }

private:
    friend BKCommand;
    BKLogoutService() = default;
};
