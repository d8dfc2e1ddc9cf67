/*
 * Makes a uniquely named folder with mkdtemp and removes it, with its whole content, when the
 * object is destroyed.
 */
#include "testing/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rovanta-test.XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why it gets the string's writable
    // buffer.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // Tests may leave read-only folders behind on purpose; open them up before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Mode 0700 gives the owner reading, writing and searching, which remove_all needs to list
        // and delete the contents.
        if (it->is_directory(ec))
            ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path_.c_str(), 0700);
    // The error code absorbs any failure, so the destructor never throws.
    std::filesystem::remove_all(path_, ec);
}

} // namespace testing_support
