/*
 * Builds the "reset+" command, whose word gets this device's description appended once, at
 * creation.
 */
#include "onboarding/BKResetPasswordService.h"

#include "onboarding/BKDeviceDescription.h"
#include "platform/services/DeviceProfile.h"

BKResetPasswordService::BKResetPasswordService() {
    setCommandName(std::string(kFacts.commandWord) +
                   BKResetDeviceDescription(platform::DeviceProfile::current()));
}
