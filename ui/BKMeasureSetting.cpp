/*
 * Takes the language, font size, device kind and text-metric generation in force and pairs them
 * with the given width.
 */
#include "ui/BKMeasureSetting.h"

#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TextMetrics.h"

BKMeasureSetting BKMeasureSetting::inForce(double width) {
    const auto& utility = BKUtility::sharedUtility();
    return {width, utility.Language(), utility.FontSize(), platform::isTablet(),
            platform::TextMetrics::sharedGeneration()};
}
