#pragma once

#include "platform/foundation/Error.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKService;

// Receives the outcomes that every command shares. A command keeps its delegate weakly (the screen
// owns the command, never the other way round) and tells it on the main thread; a delegate that is
// gone is simply not told. Every message has a default body that does nothing (or only passes the
// message to serviceHeard), so a delegate implements only what it needs. Each command's own protocol extends
// this one virtually, so that one screen can be the delegate of several kinds of command.
class BKServiceDelegate {
public:
    virtual ~BKServiceDelegate() = default;

    // The request has been built and is about to be handed to the transport; screens show their
    // loading overlay. Not sent when the request was refused.
    virtual void serviceStart(BKService& /*service*/) {}
    // The request has ended (a reply, a failure, a time-out or no network) and its outcome message
    // follows at once, in the same turn of the run loop. Told once per request before any outcome
    // reaches the delegate, so that the screen frame takes its overlay away in one place.
    virtual void serviceWillReportOutcome(BKService& /*service*/) {}
    // No byte arrived for the time-out period; the request has been abandoned.
    virtual void serviceTimeOut(BKService& /*service*/) {}
    // The transport failed (the platform's error, passed on unchanged).
    virtual void serviceFailedWithError(BKService& /*service*/, const platform::Error& /*error*/) {}
    // The server answered "session.invalid": the login has expired.
    virtual void serviceSessionExpire(BKService& /*service*/) {}
    // Sent only by the registration command: a firewall page or an unusable user code. Heard (see
    // serviceHeard) by default.
    virtual void serviceWafFailedAndGoMobilePage(BKService& /*service*/, const std::string& text,
                                                 bool goMobilePage);
    // Sent after serviceStart when the network could not be reached: nothing was posted and no
    // other message follows for this request. The command has already shown its no-connection
    // alert, so screens only stop their loading overlay.
    virtual void serviceNetworkUnavailable(BKService& /*service*/) {}
    // A command that books an order (money moved, a payment made) sent its request, which may have
    // reached the bank, and no answer that can be read came back: the connection broke, nothing
    // answered within the idle time-out, or the reply could not be read. The bank may have booked the
    // order. Told instead of serviceFailedWithError, serviceTimeOut or the command's own message.
    // Heard (see serviceHeard) by default.
    virtual void serviceOrderOutcomeUnknown(BKService& /*service*/);

    // A command's own message that this delegate does not implement. The default body of every
    // message of a command's protocol passes its name and its arguments as texts here (see BKHeard),
    // so that an observer of every message, such as a test's recorder, needs no code per protocol.
    // Nothing by default.
    virtual void serviceHeard(std::string_view /*message*/, const std::vector<std::string>& /*arguments*/) {}
};

// An argument of a command's own message as serviceHeard receives it.
inline std::string BKHeard(const std::string& text) {
    return text;
}
inline std::string BKHeard(bool flag) {
    return flag ? "YES" : "NO";
}
inline std::string BKHeard(std::integral auto number) {
    return std::to_string(number);
}
// An absent text reads as "nil".
inline std::string BKHeard(const std::optional<std::string>& text) {
    return text ? *text : "nil";
}
// A list reads as its elements in brackets, each followed by ";".
inline std::string BKHeard(const std::vector<std::string>& list) {
    std::string text = "[";
    for (const auto& element : list) {
        text.append(element).append(";");
    }
    return text + "]";
}

inline void BKServiceDelegate::serviceOrderOutcomeUnknown(BKService&) {
    serviceHeard("serviceOrderOutcomeUnknown", {});
}

inline void BKServiceDelegate::serviceWafFailedAndGoMobilePage(BKService&, const std::string& text,
                                                               bool goMobilePage) {
    serviceHeard("serviceWafFailedAndGoMobilePage", {text, BKHeard(goMobilePage)});
}
