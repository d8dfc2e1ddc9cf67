/*
 * Presents device alerts for store failures: the store not opened at launch, an order not
 * recorded, and the background writer's two reports, which are posted to the main run loop.
 */
#include "core/BKStoreWriteFailureAlert.h"

#include "core/BKDeviceAlert.h"
#include "core/BKStoreFailureKey.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/StoreError.h"

void BKTellStoreNotOpened(const platform::Error& failure) {
    // Only a full device gets its own launch text; every other failure shows the not-opened alert.
    BKPresentDeviceAlert(platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_AT_LAUNCH"
                                                               : "STORE_NOT_OPENED");
}

void BKTellOrderNotRecorded(const platform::Error& failure) {
    BKPresentDeviceAlert(
        BKStoreFailureKey(failure, {"APPLICATION_UI_ORDERNOTRECORDED", "APPLICATION_UI_ORDERNOTRECORDED_BUSY",
                                    "APPLICATION_UI_ORDERNOTRECORDED_OTHER"}));
}

void BKStoreWriteFailureAlert::backgroundWritesFailed(const platform::Error& failure,
                                                      std::function<void()> told) {
    const std::string_view messageKey =
        platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_FOR_REPLIES" : "STORE_REPLIES_NOT_KEPT";
    // The key views a string literal, so it stays valid when the posted block runs later; told()
    // runs only after the alert is presented.
    platform::RunLoop::main().post([messageKey, told = std::move(told)] {
        BKPresentDeviceAlert(messageKey);
        told();
    });
}

void BKStoreWriteFailureAlert::mustLandWritesFailing(const platform::Error& /*failure*/) {
    platform::RunLoop::main().post([] { BKPresentDeviceAlert("STORE_ORDER_NOT_RECORDED"); });
}
