#include "core/BKStoreWriteFailureAlert.h"

#include "core/BKLocalization.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/AlertPresenter.h"
#include "platform/store/StoreError.h"

namespace {

// The store's alerts: a title, the message of `messageKey`, and one OK button. They speak of the device,
// not of the screens, so a new root (the lock) leaves them standing until she has read them.
void presentStoreFailure(std::string_view messageKey) {
    platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                BKLocalizedString(messageKey),
                                                {BKLocalizedString("APPLICATION_UI_OK")},
                                                {},
                                                true});
}

} // namespace

void BKTellStoreNotOpened(const platform::Error& failure) {
    presentStoreFailure(platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_AT_LAUNCH"
                                                              : "STORE_NOT_OPENED");
}

void BKStoreWriteFailureAlert::backgroundWritesFailed(const platform::Error& failure,
                                                      std::function<void()> told) {
    const std::string_view messageKey =
        platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_FOR_REPLIES" : "STORE_REPLIES_NOT_KEPT";
    platform::RunLoop::main().post([messageKey, told = std::move(told)] {
        presentStoreFailure(messageKey);
        told();
    });
}

void BKStoreWriteFailureAlert::mustLandWritesFailing(const platform::Error& /*failure*/) {
    platform::RunLoop::main().post([] { presentStoreFailure("STORE_ORDER_NOT_RECORDED"); });
}
