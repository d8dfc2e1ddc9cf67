#pragma once

#include "accounts/BKAccountBalanceServiceDelegate.h"
#include "accounts/BKAccountBillsServiceDelegate.h"
#include "accounts/BKDeleteAccountServiceDelegate.h"
#include "accounts/BKDeleteOneWayServiceDelegate.h"
#include "accounts/BKGetAccountPasswordServiceDelegate.h"
#include "accounts/BKGetCustomerIDServiceDelegate.h"
#include "accounts/BKGetIBANNameServiceDelegate.h"
#include "accounts/BKOneWayServiceDelegate.h"
#include "accounts/BKServiceTransferServiceDelegate.h"
#include "accounts/BKSetDefaultAccountServiceDelegate.h"
#include "accounts/BKTotalAccountsBalanceServiceDelegate.h"
#include "accounts/BKTransferAccountServiceDelegate.h"
#include "banking/BKAddAccountServiceDelegate.h"
#include "banking/BKChangeAccountPasswordServiceDelegate.h"
#include "banking/BKChargeLastTreeServiceDelegate.h"
#include "banking/BKGetInsuranceListServiceDelegate.h"
#include "banking/BKGetTransferLimitServiceDelegate.h"
#include "cards/BKCardBalanceServiceDelegate.h"
#include "cards/BKCardBillsServiceDelegate.h"
#include "cards/BKCardMissingAccountStep1ServiceDelegate.h"
#include "cards/BKCardMissingAccountStep2ServiceDelegate.h"
#include "cards/BKCardMissingServiceDelegate.h"
#include "cards/BKCardRelationAccountServiceDelegate.h"
#include "cards/BKTicketATMServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeDeterminAmountServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeInquiryServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeTranferDateServiceDelegate.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneServiceDelegate.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoServiceDelegate.h"
#include "cheques_loans_insurance/BKFacilitiesInfoServiceDelegate.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentServiceDelegate.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoServiceDelegate.h"
#include "cheques_loans_insurance/BKInsurancePayoutServiceDelegate.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckServiceDelegate.h"
#include "core/commands/BKCheckVersionServiceDelegate.h"
#include "core/commands/BKLogoutServiceDelegate.h"
#include "core/commands/BKUpdateAccountInfoServiceDelegate.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1ServiceDelegate.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodePayaTransferStepOneBankServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileServiceDelegate.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionServiceDelegate.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoServiceDelegate.h"
#include "onboarding/BKActivateLogin4SimCardServiceDelegate.h"
#include "onboarding/BKChangePasscodeServiceDelegate.h"
#include "onboarding/BKLogin4SimCardServiceDelegate.h"
#include "onboarding/BKLogin4TouchIDServiceDelegate.h"
#include "onboarding/BKLoginServiceDelegate.h"
#include "onboarding/BKMobileChangeStepOneServiceDelegate.h"
#include "onboarding/BKMobileChangeStepTwoServiceDelegate.h"
#include "onboarding/BKRegisterServiceDelegate.h"
#include "onboarding/BKResetConfirmServiceDelegate.h"
#include "onboarding/BKResetPasswordServiceDelegate.h"
#include "payments/BKAccountBillPaymentStepOneServiceDelegate.h"
#include "payments/BKAccountBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKAccountSimChargeServiceDelegate.h"
#include "payments/BKBillPaidServiceDelegate.h"
#include "payments/BKCardBillPaymentStepOneServiceDelegate.h"
#include "payments/BKCardBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKCardChargeTopupServiceDelegate.h"
#include "payments/BKCardSimChargeServiceDelegate.h"
#include "payments/BKChargeBoughtInDateServiceDelegate.h"
#include "payments/BKSpecialBillPaymentStepOneServiceDelegate.h"
#include "payments/BKSpecialBillPaymentStepTwoServiceDelegate.h"
#include "settings_info/BKDeactiveFinancialServicesServiceDelegate.h"
#include "settings_info/BKEraseAllServerDataServiceDelegate.h"
#include "settings_info/BKExchangeRateServiceDelegate.h"
#include "settings_info/BKGetLastResponseServiceDelegate.h"
#include "settings_info/BKUpdateServiceInfoServiceDelegate.h"
#include "testing/RecordingDelegate.h"
#include "transfers/BKPayaTransferStepOneBankServiceDelegate.h"
#include "transfers/BKSetTransferCeilingServiceDelegate.h"
#include "transfers/BKTransferCardtoCardStepOneServiceDelegate.h"
#include "transfers/BKTransferCardtoCardStepTwoServiceDelegate.h"
#include "transfers/BKTransferFromAccountToCardStepOneServiceDelegate.h"
#include "transfers/BKTransferFromAccountToCardStepTwoServiceDelegate.h"
#include "transfers/BKTransferPayaStepTwoServiceDelegate.h"
#include "transfers/BKTransferToAnotherAccountStepOneServiceDelegate.h"
#include "transfers/BKTransferToAnotherAccountStepTwoServiceDelegate.h"
#include "transfers/BKTransferToMyAccountServiceDelegate.h"

namespace fuzz_support {

// A screen that takes the messages of every command protocol, so that each command reports its outcome
// in full (a command without a delegate stops after decoding). A new command protocol belongs here.
using AllCommandsScreen = testing_support::RecordingDelegateOf<
    BKAccountBalanceServiceDelegate, BKAccountBillsServiceDelegate, BKAddAccountServiceDelegate,
    BKChangeAccountPasswordServiceDelegate, BKDeleteAccountServiceDelegate, BKDeleteOneWayServiceDelegate,
    BKGetAccountPasswordServiceDelegate, BKGetCustomerIDServiceDelegate, BKGetIBANNameServiceDelegate,
    BKOneWayServiceDelegate, BKServiceTransferServiceDelegate, BKSetDefaultAccountServiceDelegate,
    BKTotalAccountsBalanceServiceDelegate, BKTransferAccountServiceDelegate, BKCheckVersionServiceDelegate,
    BKLogoutServiceDelegate, BKUpdateAccountInfoServiceDelegate, BKActivateLogin4SimCardServiceDelegate,
    BKChangePasscodeServiceDelegate, BKLogin4SimCardServiceDelegate, BKLogin4TouchIDServiceDelegate,
    BKLoginServiceDelegate, BKMobileChangeStepOneServiceDelegate, BKMobileChangeStepTwoServiceDelegate,
    BKRegisterServiceDelegate, BKResetConfirmServiceDelegate, BKResetPasswordServiceDelegate,
    BKUpdateServiceInfoServiceDelegate, BKTransferToAnotherAccountStepOneServiceDelegate,
    BKTransferToAnotherAccountStepTwoServiceDelegate, BKCardBalanceServiceDelegate,
    BKCardBillsServiceDelegate, BKCardMissingServiceDelegate, BKCardRelationAccountServiceDelegate,
    BKTicketATMServiceDelegate, BKCardMissingAccountStep1ServiceDelegate,
    BKCardMissingAccountStep2ServiceDelegate, BKTransferToMyAccountServiceDelegate,
    BKTransferFromAccountToCardStepOneServiceDelegate, BKTransferFromAccountToCardStepTwoServiceDelegate,
    BKTransferCardtoCardStepOneServiceDelegate, BKTransferCardtoCardStepTwoServiceDelegate,
    BKPayaTransferStepOneBankServiceDelegate, BKTransferPayaStepTwoServiceDelegate,
    BKGetTransferLimitServiceDelegate, BKSetTransferCeilingServiceDelegate,
    BKCardBillPaymentStepOneServiceDelegate, BKAccountBillPaymentStepOneServiceDelegate,
    BKCardBillPaymentStepTwoServiceDelegate, BKAccountBillPaymentStepTwoServiceDelegate,
    BKTransferToMobileStepOneServiceDelegate, BKTransferToMobileStepTwoServiceDelegate,
    BKBillPaidServiceDelegate, BKCardChargeTopupServiceDelegate, BKCardSimChargeServiceDelegate,
    BKAccountSimChargeServiceDelegate, BKChargeLastTreeServiceDelegate, BKChargeBoughtInDateServiceDelegate,
    BKTransferToMobilePermissionServiceDelegate, BKTransferAccountsToMobileServiceDelegate,
    BKDigitalSignatureFundTransferStep1ServiceDelegate, BKDigitalSignatureFundTransferStep2ServiceDelegate,
    BKDigaranEmzaDigitalStep1ServiceDelegate, BKDigaranEmzaDigitalStep2ServiceDelegate,
    BKQRCodeTransferToAnotherAccountStepOneServiceDelegate,
    BKQRCodeTransferFromAccountToCardStepOneServiceDelegate,
    BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate,
    BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate, BKQRCodeTransferCardtoCardStepOneServiceDelegate,
    BKQRCodeTransferCardtoCardStepTwoServiceDelegate, BKQRCodePayaTransferStepOneBankServiceDelegate,
    BKQRCodeTransferPayaStepTwoServiceDelegate, BKSpecialBillPaymentStepOneServiceDelegate,
    BKSpecialBillPaymentStepTwoServiceDelegate, BKChequeDeterminAmountServiceDelegate,
    BKChequeInquiryServiceDelegate, BKChequeMaturitySetDateServiceDelegate,
    BKChequeTranferDateServiceDelegate, BKExchangeRateServiceDelegate, BKFacilitiesInfoServiceDelegate,
    BKFacilitiesBankPaymentStepOneServiceDelegate, BKFacilitiesBankPaymentStepTwoServiceDelegate,
    BKGetLastResponseServiceDelegate, BKFacilitiesPaymentServiceDelegate,
    BKFacilitiesPaymentStepTwoServiceDelegate, BKGetInsuranceListServiceDelegate,
    BKInsurancePayoutServiceDelegate, BKSuratHesabDasteCheckServiceDelegate,
    BKEraseAllServerDataServiceDelegate, BKDeactiveFinancialServicesServiceDelegate>;

} // namespace fuzz_support
