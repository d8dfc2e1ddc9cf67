/*
 * Appends composed text messages to a private outbox file. appendToSmsOutbox makes the folder,
 * opens the file for appending without following a link at its name, and forces the file's mode.
 * It then writes the record built by recordOf in one call, and turns each failure into a reason.
 */
#include "platform/services/SmsOutbox.h"

#include "platform/foundation/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string recordOf(const std::vector<std::string>& recipients, const std::string& body) {
    std::string record = "To: ";
    for (std::size_t i = 0; i < recipients.size(); ++i) {
        if (i > 0)
            record += ", ";
        record += recipients[i];
    }
    // Example: recipients "a" and "b" with body "hi" give "To: a, b\nBody-Length: 2\nhi\n----\n".
    // The length counts bytes, not characters.
    record += "\nBody-Length: " + std::to_string(body.size()) + "\n";
    record += body;
    record += "\n----\n";
    return record;
}

bool fail(std::string* reason, std::string why) {
    if (reason)
        *reason = std::move(why);
    return false;
}

} // namespace

std::filesystem::path smsOutboxFile() {
    return DataFolder::root() / "Outbox" / "sms.txt";
}

bool appendToSmsOutbox(const std::vector<std::string>& recipients, const std::string& body,
                       std::string* reason) {
    const auto file = smsOutboxFile();
    if (!DataFolder::makePrivateFolder(file.parent_path()))
        return fail(reason, "cannot make " + file.parent_path().string());
    // O_APPEND puts each write at the current end of the file, even with other writers. O_NOFOLLOW
    // makes the open fail when the name is a symbolic link.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(reason, std::strerror(errno));
    // The mode went through the umask when the file was made; an outbox is exactly private.
    if (::fchmod(fd, 0600) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(reason, std::strerror(error));
    }
    const std::string record = recordOf(recipients, body);
    ssize_t written = 0;
    // A write that a signal interrupts before it wrote anything is retried.
    do
        written = ::write(fd, record.data(), record.size());
    while (written < 0 && errno == EINTR);
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (written != static_cast<ssize_t>(record.size()))
        return fail(reason, written < 0 ? std::strerror(error) : "short write");
    if (!closed)
        return fail(reason, "close failed");
    return true;
}

} // namespace platform
