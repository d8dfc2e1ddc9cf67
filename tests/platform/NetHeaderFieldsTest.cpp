/*
 * Tests HTTPHeaderFields and HTTPRequest. Field names match without regard to case. add joins a
 * value onto an existing field with a comma, and set replaces the value in place, keeping the
 * field's first spelling and position. Any name or value that could break a header line is refused
 * and leaves the fields unchanged. HTTPRequest likewise refuses a method carrying a request line
 * and keeps GET.
 */
#include "platform/net/HTTPHeaderFields.h"
#include "platform/net/HTTPRequest.h"

#include <gtest/gtest.h>

namespace net_header_fields_test {
namespace {

using platform::HTTPHeaderFields;

// Renders each field as "name: value" in the order all() yields them, so assertions check order
// and spelling together.
std::vector<std::string> linesOf(const HTTPHeaderFields& fields) {
    std::vector<std::string> lines;
    for (const auto& field : fields.all())
        lines.push_back(field.name + ": " + field.value);
    return lines;
}

TEST(NetHeaderFieldsTest, AFieldIsNeverListedTwice) {
    HTTPHeaderFields fields;
    EXPECT_TRUE(fields.add("Content-Type", "application/text"));
    EXPECT_TRUE(fields.set("Content-Length", "5"));
    EXPECT_TRUE(fields.add("content-type", "charset=utf-8")); // joined to the existing value
    EXPECT_TRUE(fields.set("CONTENT-LENGTH", "12"));          // replaced where it stands
    // Both fields keep the spelling and position they were first given, although later calls used
    // other cases.
    EXPECT_EQ(linesOf(fields), (std::vector<std::string>{"Content-Type: application/text,charset=utf-8",
                                                         "Content-Length: 12"}));
    EXPECT_EQ(fields.value("content-length"), "12");
    EXPECT_TRUE(fields.remove("Content-Type"));
    EXPECT_FALSE(fields.value("Content-Type"));
}

TEST(NetHeaderFieldsTest, FieldsThatWouldBreakTheHeaderAreRefused) {
    HTTPHeaderFields fields;
    fields.set("X-Kept", "1");
    // The bad values are a CR LF that would start a new header, a bare LF, a real embedded NUL
    // (hence the explicit length 3), and DEL. Each must fail both as a new field via set and as an
    // addition to an existing field.
    for (const std::string& value : std::vector<std::string>{"1\r\nContent-Length: 0", "1\n",
                                                             std::string("a\0b", 3), std::string("\x7f")}) {
        EXPECT_FALSE(fields.set("X-Evil", value));
        EXPECT_FALSE(fields.add("X-Kept", value));
    }
    // The refused names contain a space or a colon, contain non-ASCII bytes, or are empty.
    for (const char* name : {"X Evil", "X-Evil:", "X-\xd9\xbe", ""})
        EXPECT_FALSE(fields.set(name, "1")) << name;
    // Only the original field survives, so no refused add appended anything to X-Kept.
    EXPECT_EQ(linesOf(fields), std::vector<std::string>{"X-Kept: 1"});

    platform::HTTPRequest request("https://bank.test/ios");
    EXPECT_FALSE(request.setHTTPMethod("POST /other HTTP/1.1\r\n"));
    EXPECT_EQ(request.httpMethod(), "GET");
    EXPECT_TRUE(request.setHTTPMethod("POST"));
    EXPECT_EQ(request.httpMethod(), "POST");
}

} // namespace
} // namespace net_header_fields_test
