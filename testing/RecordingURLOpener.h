#pragma once

#include "platform/view/Application.h"

#include <string>
#include <vector>

namespace testing_support {

// Keeps every URL the application asks to open; can open any of them.
class RecordingURLOpener final : public platform::URLOpener {
public:
    bool canOpenURL(const std::string&) override { return true; }
    bool openURL(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace testing_support
