#pragma once

#include "platform/store/ManagedObject.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <string>

// The one row of the user's settings. Read and written only through BKSettings; made with the
// first-run values at the first launch.
class Setting : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "Setting";

    platform::ColorRef fontcolor() const;
    void setFontcolor(const platform::ColorRef& color);
    platform::ColorRef backgroundcolor() const;
    void setBackgroundcolor(const platform::ColorRef& color);
    platform::ColorRef menucolor() const;
    void setMenucolor(const platform::ColorRef& color);
    platform::ColorRef navigationcolor() const;
    void setNavigationcolor(const platform::ColorRef& color);
    platform::ColorRef navigationfontcolor() const;
    void setNavigationfontcolor(const platform::ColorRef& color);

    std::int64_t language() const { return int64ForKey("language"); }
    void setLanguage(std::int64_t v) { setValueForKey("language", v); }
    std::int64_t fontsize() const { return int64ForKey("fontsize"); }
    void setFontsize(std::int64_t v) { setValueForKey("fontsize", v); }
    std::string version() const { return stringForKey("version"); }
    void setVersion(const std::string& v) { setValueForKey("version", v); }
    bool isregister() const { return boolForKey("isregister"); }
    void setIsregister(bool v) { setValueForKey("isregister", v); }
    // Kept as a number: any value but 0 means silent.
    std::int64_t silent() const { return int64ForKey("silent"); }
    void setSilent(std::int64_t v) { setValueForKey("silent", v); }
    // Empty unless the keychain cannot keep the user code, or the store was written before it did
    // (see BKUserCodeStore).
    std::string code() const { return stringForKey("code"); }
    void setCode(const std::string& v) { setValueForKey("code", v); }
    std::string mobilenumber() const { return stringForKey("mobilenumber"); }
    void setMobilenumber(const std::string& v) { setValueForKey("mobilenumber", v); }
    std::string imei() const { return stringForKey("imei"); }
    void setImei(const std::string& v) { setValueForKey("imei", v); }
};
