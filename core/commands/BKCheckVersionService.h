#pragma once

#include "core/BKCommand.h"
#include "core/commands/BKCheckVersionServiceDelegate.h"

#include <string>
#include <vector>

// Decodes a version-check reply: a reply the base worded is that message; a data reply is the
// localised message key used as a format over the reply's first message parameter and the localised
// "604555", and without a message parameter it does not fit ("ERR_BAD_FORMAT").
BKDecoded<std::string> BKDecodeVersionReply(const BKReply& reply);

// "vrs": sends the client's version (its one field) and brings back the server's text about it. Its
// replies are archived. The text is complete before the delegate is told, so a replay without a
// delegate reads it from parsedMessage().
class BKCheckVersionService final : public BKCommand<BKCheckVersionService, BKCheckVersionServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCheckVersionService", "vrs");
    static constexpr auto kDelegateMessage =
        &BKCheckVersionServiceDelegate::checkVersionServiceSeccessWithString;

    const std::string& CurrentVersion() const { return currentVersion_; }
    void setCurrentVersion(std::string version) { currentVersion_ = std::move(version); }

    std::vector<std::string> requestFields() const { return {currentVersion_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return BKDecodeVersionReply(reply); }

private:
    friend BKCommand;
    BKCheckVersionService() = default;

    std::string currentVersion_;
};
