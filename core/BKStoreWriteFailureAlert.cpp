#include "core/BKStoreWriteFailureAlert.h"

#include "core/BKLocalization.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/AlertPresenter.h"
#include "platform/store/StoreError.h"

void BKTellStoreNotOpened(const platform::Error& failure) {
    const std::string_view messageKey =
        platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_AT_LAUNCH" : "STORE_NOT_OPENED";
    platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                BKLocalizedString(messageKey),
                                                {BKLocalizedString("APPLICATION_UI_OK")},
                                                {}});
}

void BKStoreWriteFailureAlert::backgroundWritesFailed(const platform::Error& failure,
                                                      std::function<void()> told) {
    const std::string_view messageKey =
        platform::isStoreFullFailure(failure) ? "STORE_NO_ROOM_FOR_REPLIES" : "STORE_REPLIES_NOT_KEPT";
    platform::RunLoop::main().post([messageKey, told = std::move(told)] {
        platform::AlertPresenter::shared().present({BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                                    BKLocalizedString(messageKey),
                                                    {BKLocalizedString("APPLICATION_UI_OK")},
                                                    {}});
        told();
    });
}
