#pragma once

#include "platform/view/Geometry.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A posted notification: its name, the object that posted it (may be null) and named values.
struct Notification {
    std::string name;
    const void* object = nullptr;
    std::map<std::string, std::any> userInfo;

    // The rectangle under `key` of userInfo, or an empty one.
    Rect rectForKey(const std::string& key) const;
};

inline constexpr const char* KeyboardWillShowNotification = "KeyboardWillShowNotification";
inline constexpr const char* KeyboardWillHideNotification = "KeyboardWillHideNotification";
inline constexpr const char* KeyboardFrameBeginUserInfoKey = "KeyboardFrameBeginUserInfoKey";
inline constexpr const char* KeyboardFrameEndUserInfoKey = "KeyboardFrameEndUserInfoKey";
inline constexpr const char* DeviceOrientationDidChangeNotification =
    "DeviceOrientationDidChangeNotification";

// Delivers notifications to observers on the main thread, at once and in the order they were
// added. An observer is removed by its token; a token that goes away removes its observer, so an
// observer that dies never hears anything again.
class NotificationCenter {
public:
    using Token = std::shared_ptr<void>;
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();
    static void resetDefaultCenter();

    // Observes `name` (posted by `object`, or by anyone when null) while the token lives.
    [[nodiscard]] Token addObserver(std::string name, const void* object, Handler handler);
    void removeObserver(const Token& token);
    void postNotification(const Notification& notification);

private:
    struct Observer {
        std::uint64_t id;
        std::string name;
        const void* object;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Observer> observers_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
