#include "app/BKApplicationAssembly.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "accounts/BKAccountsServices.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "cards/BKCardScreens.h"
#include "cards/BKCardsServices.h"
#include "cheques_loans_insurance/BKChequeScreensRegistration.h"
#include "cheques_loans_insurance/BKChequesLoansServices.h"
#include "cheques_loans_insurance/BKInsuranceScreensRegistration.h"
#include "cheques_loans_insurance/BKLoanScreensRegistration.h"
#include "core/commands/BKCoreCommands.h"
#include "mobile_qr_transfers/BKMobileQRTransfersScreens.h"
#include "mobile_qr_transfers/BKMobileQRTransfersServices.h"
#include "onboarding/BKOnboardingScreens.h"
#include "onboarding/BKOnboardingServices.h"
#include "payments/BKPaymentScreensRegistration.h"
#include "payments/BKPaymentsServices.h"
#include "platform/view/ToolkitAlertPresenter.h"
#include "settings_info/BKSettingsInfoScreens.h"
#include "settings_info/BKSettingsInfoServices.h"
#include "transfers/BKTransferScreens.h"
#include "transfers/BKTransfersServices.h"
#include "ui/BKWidgetScreens.h"

void BKAssembleApplication() {
    BKRegisterWidgetScreens();
    BKRegisterOnboardingScreens();
    BKRegisterCoreCommands();
    BKRegisterOnboardingServices();
    BKRegisterSettingsInfoServices();
    BKRegisterAccountsServices();
    BKRegisterTransfersServices();
    BKRegisterCardsServices();
    BKRegisterPaymentsServices();
    BKRegisterMobileQRTransfersServices();
    BKRegisterChequesLoansServices();
    BKRegisterCardScreens();
    BKRegisterPaymentScreens();
    BKRegisterTransferScreens();
    BKRegisterMobileQRTransfersScreens();
    BKRegisterAccountFormScreens();
    BKRegisterBalanceScreens();
    BKRegisterLoanScreens();
    BKRegisterInsuranceScreens();
    BKRegisterAccountManagementScreens();
    BKRegisterChequeScreens();
    BKRegisterSettingsInfoScreens();
}

void BKInstallToolkitBackEnds() {
    platform::AlertPresenter::setShared(std::make_shared<platform::ToolkitAlertPresenter>());
}
