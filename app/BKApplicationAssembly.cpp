/*
 * Keeps every folder's registration function in one fixed table. The assembly walks the table in
 * order, and tests read it through BKApplicationRegistrations. A separate call installs the
 * toolkit's alert presenter as the shared one, so running the registrations alone does not itself
 * change the shared presenter.
 */
#include "app/BKApplicationAssembly.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "accounts/BKAccountsServices.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "banking/BKBankingCommands.h"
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

namespace {

// Pairs each function with its own name as text (through the # operator) and with its address, so
// the name a test lists always belongs to the function that runs.
#define BK_REGISTRATION(folder, function)                                                                    \
    BKRegistration {                                                                                         \
        folder, #function, &function                                                                         \
    }

// Each folder's registration functions, in the order the assembly calls them (where two register a
// screen under the same name, the later one wins).
constexpr BKRegistration kRegistrations[] = {
    BK_REGISTRATION("ui", BKRegisterWidgetScreens),
    BK_REGISTRATION("onboarding", BKRegisterOnboardingScreens),
    BK_REGISTRATION("core", BKRegisterCoreCommands),
    BK_REGISTRATION("banking", BKRegisterBankingCommands),
    BK_REGISTRATION("onboarding", BKRegisterOnboardingServices),
    BK_REGISTRATION("settings_info", BKRegisterSettingsInfoServices),
    BK_REGISTRATION("accounts", BKRegisterAccountsServices),
    BK_REGISTRATION("transfers", BKRegisterTransfersServices),
    BK_REGISTRATION("cards", BKRegisterCardsServices),
    BK_REGISTRATION("payments", BKRegisterPaymentsServices),
    BK_REGISTRATION("mobile_qr_transfers", BKRegisterMobileQRTransfersServices),
    BK_REGISTRATION("cheques_loans_insurance", BKRegisterChequesLoansServices),
    BK_REGISTRATION("cards", BKRegisterCardScreens),
    BK_REGISTRATION("payments", BKRegisterPaymentScreens),
    BK_REGISTRATION("transfers", BKRegisterTransferScreens),
    BK_REGISTRATION("mobile_qr_transfers", BKRegisterMobileQRTransfersScreens),
    BK_REGISTRATION("accounts", BKRegisterAccountFormScreens),
    BK_REGISTRATION("accounts", BKRegisterBalanceScreens),
    BK_REGISTRATION("cheques_loans_insurance", BKRegisterLoanScreens),
    BK_REGISTRATION("cheques_loans_insurance", BKRegisterInsuranceScreens),
    BK_REGISTRATION("accounts", BKRegisterAccountManagementScreens),
    BK_REGISTRATION("cheques_loans_insurance", BKRegisterChequeScreens),
    BK_REGISTRATION("settings_info", BKRegisterSettingsInfoScreens),
};

#undef BK_REGISTRATION

} // namespace

// The span views the static table itself, so it stays valid for the whole program and keeps the
// assembly's order.
std::span<const BKRegistration> BKApplicationRegistrations() {
    return kRegistrations;
}

// Walks the table front to back and calls each function once. Whether a repeated call changes
// anything rests with the functions themselves, since nothing here remembers an earlier run.
void BKAssembleApplication() {
    for (const auto& registration : kRegistrations)
        registration.registerAll();
}

// Each call sets a newly made toolkit presenter as the shared one, replacing whatever presenter
// was set before it, such as a test's recording double.
void BKInstallToolkitBackEnds() {
    platform::AlertPresenter::setShared(std::make_shared<platform::ToolkitAlertPresenter>());
}
