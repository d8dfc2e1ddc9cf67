#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// <data folder>/Outbox/sms.txt, where the message composer puts what the user sends.
std::filesystem::path smsOutboxFile();

// Appends one message to the outbox (folder 0700 and file 0600, made when missing) in one write, so
// that records never interleave:
//     To: <recipients joined by ", ">
//     Body-Length: <bytes of the body>
//     <body>
//     ----
// The length makes a body that holds the separator line unambiguous. Returns false (with `reason`
// set, when given) when the message could not be written whole.
bool appendToSmsOutbox(const std::vector<std::string>& recipients, const std::string& body,
                       std::string* reason = nullptr);

} // namespace platform
