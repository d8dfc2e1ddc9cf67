/*
 * Keeps each of the five colours as binary data. Setters pass the colour through encodeColor, and
 * getters read the stored bytes back through decodeColor, so a getter returns the decoded form of
 * what its setter stored.
 */
#include "core/model/Setting.h"

#include "core/model/ColorTransformer.h"

platform::ColorRef Setting::fontcolor() const {
    return decodeColor(dataForKey("fontcolor"));
}
// These key names must match the Binary attributes that makeVellumarModel declares for Setting.
void Setting::setFontcolor(const platform::ColorRef& color) {
    setValueForKey("fontcolor", encodeColor(color));
}
platform::ColorRef Setting::backgroundcolor() const {
    return decodeColor(dataForKey("backgroundcolor"));
}
void Setting::setBackgroundcolor(const platform::ColorRef& color) {
    setValueForKey("backgroundcolor", encodeColor(color));
}
platform::ColorRef Setting::menucolor() const {
    return decodeColor(dataForKey("menucolor"));
}
void Setting::setMenucolor(const platform::ColorRef& color) {
    setValueForKey("menucolor", encodeColor(color));
}
platform::ColorRef Setting::navigationcolor() const {
    return decodeColor(dataForKey("navigationcolor"));
}
void Setting::setNavigationcolor(const platform::ColorRef& color) {
    setValueForKey("navigationcolor", encodeColor(color));
}
platform::ColorRef Setting::navigationfontcolor() const {
    return decodeColor(dataForKey("navigationfontcolor"));
}
void Setting::setNavigationfontcolor(const platform::ColorRef& color) {
    setValueForKey("navigationfontcolor", encodeColor(color));
}
