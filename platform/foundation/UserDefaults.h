#pragma once

#include "platform/foundation/Date.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Posted on the default notification centre, by the defaults object, whenever one of its values is
// set or removed.
inline constexpr const char* UserDefaultsDidChangeNotification = "UserDefaultsDidChangeNotification";

using DefaultsValue = std::variant<std::string, std::int64_t, double, bool, Date>;

// The user's small preferences (such as the time the application last entered the background),
// kept in one file private to the user. Every change is written at once (to a temporary file that
// replaces the old one), so a crash never leaves a half-written file. Main thread only.
class UserDefaults {
public:
    // The defaults of the data folder (DataFolder::userDefaultsFile), read on first use.
    static UserDefaults& standard();
    // Forgets the shared instance; the next standard() reads the file of the current data folder.
    static void resetStandard();

    explicit UserDefaults(std::filesystem::path file);

    // Both post UserDefaultsDidChangeNotification (removal only when there was a value).
    void setObject(std::string_view key, DefaultsValue value);
    std::optional<DefaultsValue> objectForKey(std::string_view key) const;
    void removeObjectForKey(std::string_view key);

    void setDate(std::string_view key, Date date) { setObject(key, date); }
    // The date under `key`, or nothing when absent or not a date.
    std::optional<Date> dateForKey(std::string_view key) const;
    std::optional<std::string> stringForKey(std::string_view key) const;
    void setDouble(std::string_view key, double value) { setObject(key, value); }
    void setBool(std::string_view key, bool value) { setObject(key, value); }
    // The value as a number: a double or integer as it is, true 1 and false 0, a text that is a
    // number in full its value; anything else, or no value, 0.
    double doubleForKey(std::string_view key) const;
    // The value as a flag: a number is true when not 0; a text is true when it begins with "Y", "y",
    // "T" or "t", or is a non-zero number; anything else, or no value, false.
    bool boolForKey(std::string_view key) const;

    // Writes the file now; false when it could not be written (the values stay in memory).
    bool synchronize();

private:
    void load();
    void announceChange();

    std::filesystem::path file_;
    std::map<std::string, DefaultsValue, std::less<>> values_;
};

} // namespace platform
