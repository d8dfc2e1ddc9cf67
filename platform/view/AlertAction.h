#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AlertActionStyle { Default = 0, Cancel = 1 };

// One choice of an alert controller: a title, a style and the block run when it is chosen (after
// the sheet has gone). The cancel action is the one also chosen by a tap outside a tablet's popover.
class AlertAction {
public:
    using Handler = std::function<void(const AlertAction&)>;

    static std::shared_ptr<AlertAction> actionWithTitle(std::string title, AlertActionStyle style,
                                                        Handler handler = {});
    AlertAction(std::string title, AlertActionStyle style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

    const std::string& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    void runHandler() const {
        if (handler_)
            handler_(*this);
    }

private:
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
};

inline std::shared_ptr<AlertAction> AlertAction::actionWithTitle(std::string title, AlertActionStyle style,
                                                                 Handler handler) {
    return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
}

} // namespace platform
