/*
 * Turns a service and its raw reply body into a BKOwnReply. The status comes from the service, or
 * from the connection's response when that is 0, and the text comes from a UTF-16 round trip.
 */
#include "onboarding/BKOwnReply.h"

#include "core/BKService.h"
#include "core/VXConnection.h"
#include "platform/foundation/Text.h"

BKOwnReply BKReadOwnReply(const BKService& service, const std::vector<std::uint8_t>& body) {
    BKOwnReply reply;
    reply.status = service.statusCode();
    if (reply.status == 0 && service.connection() != nullptr && service.connection()->response()) {
        reply.status = service.connection()->response()->statusCode();
    }
    const std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
    reply.text = platform::toUtf8(platform::toUtf16(bytes));
    return reply;
}
