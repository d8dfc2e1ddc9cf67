/*
 * Builds a temporary resource folder that mirrors the real one through symlinks and leaves out
 * every named file. It then writes the given contents and points the main bundle at the folder
 * until destruction.
 */
#include "testing/ResourcesWithFiles.h"

#include "platform/foundation/Bundle.h"

#include <fstream>

namespace testing_support {

ResourcesWithFiles::ResourcesWithFiles(const Files& files)
    : previous_(platform::Bundle::main().resourcePath()) {
    namespace fs = std::filesystem;
    // Made absolute so each link resolves to the real file from inside the temporary folder.
    const auto source = fs::absolute(previous_);
    for (const auto& entry : fs::directory_iterator(source)) {
        // Every named file is left unlinked: one without content ends up missing, and one with
        // content is written fresh below.
        if (!files.contains(entry.path().filename().string()))
            fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
    for (const auto& [name, content] : files) {
        if (!content)
            continue;
        std::ofstream(folder_.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(content->data()),
                   static_cast<std::streamsize>(content->size()));
    }
    platform::Bundle::setMainResourcesPath(folder_.path());
}

ResourcesWithFiles::~ResourcesWithFiles() {
    platform::Bundle::setMainResourcesPath(previous_);
}

} // namespace testing_support
