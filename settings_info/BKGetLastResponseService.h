#pragma once

#include "core/BKCommand.h"
#include "settings_info/BKGetLastResponseServiceDelegate.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "buz": asks the server for the last reply it gave this customer, which comes back unchanged. Its first
// three characters name the command that produced it; the class the table below gives for that word is
// made through the service registry by class name and reads the text as a replay (nothing archived,
// nothing stored or changed), and its text is what "buz" shows. The keys "session.invalid" and
// "auth.error" (as BKReplyKey reads a text) are shown as their localised texts. A text shorter than three
// characters, a word the table does not hold (the login, registration, logout, passcode-reset, SIM-card,
// QR-code and signed transfer words among them) or a text that is not UTF-8 shows "ERR_BAD_FORMAT". The "buz"
// reply itself is never archived.
class BKGetLastResponseService final
    : public BKCommand<BKGetLastResponseService, BKGetLastResponseServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKGetLastResponseService", "buz").readingBare().neverArchived();
    static constexpr auto kDelegateMessage =
        &BKGetLastResponseServiceDelegate::getLastResponseServiceSeccessWithString;

    // Command word to the class that reads its replies. Two words share a class: "cm2" is read by the
    // first step's class, so a replayed "cm2" never runs the second step's storing of the new number.
    // The registry's own word index is not used: it knows words this table leaves out and gives "cm2"
    // to the second step.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 68> kCommandTable = {{
        {"cur", "BKExchangeRateService"},
        {"vrs", "BKCheckVersionService"},
        {"sci", "BKChargeLastTreeService"},
        {"scd", "BKChargeBoughtInDateService"},
        {"mtn", "BKSetTransferCeilingService"},
        {"sif", "BKUpdateServiceInfoService"},
        {"srv", "BKOneWayService"},
        {"dis", "BKDeleteOneWayService"},
        {"srp", "BKServiceTransferService"},
        {"chk", "BKChequeInquiryService"},
        {"caa", "BKChequeDeterminAmountService"},
        {"chd", "BKChequeMaturitySetDateService"},
        {"cht", "BKChequeTranferDateService"},
        {"blc", "BKCardBalanceService"},
        {"cts", "BKCardBillsService"},
        {"pg1", "BKCardBillPaymentStepOneService"},
        {"pg2", "BKCardBillPaymentStepTwoService"},
        {"scc", "BKCardSimChargeService"},
        {"lca", "BKCardMissingService"},
        {"cal", "BKCardRelationAccountService"},
        {"bc1", "BKCardMissingAccountStep1Service"},
        {"bc2", "BKCardMissingAccountStep2Service"},
        {"loi", "BKFacilitiesInfoService"},
        {"il1", "BKFacilitiesBankPaymentStepOneService"},
        {"il2", "BKFacilitiesBankPaymentStepTwoService"},
        {"bal", "BKAccountBalanceService"},
        {"pg4", "BKAccountBillPaymentStepOneService"},
        {"pg5", "BKAccountBillPaymentStepTwoService"},
        {"trn", "BKAccountBillsService"},
        {"sca", "BKAccountSimChargeService"},
        {"new", "BKAddAccountService"},
        {"pin", "BKChangeAccountPasswordService"},
        {"rmv", "BKDeleteAccountService"},
        {"gap", "BKGetAccountPasswordService"},
        {"def", "BKSetDefaultAccountService"},
        {"rep", "BKTransferAccountService"},
        {"tn6", "BKPayaTransferStepOneBankService"},
        {"tn5", "BKTransferPayaStepTwoService"},
        {"ct1", "BKTransferFromAccountToCardStepOneService"},
        {"ct2", "BKTransferFromAccountToCardStepTwoService"},
        {"tn1", "BKTransferToAnotherAccountStepOneService"},
        {"tn2", "BKTransferToAnotherAccountStepTwoService"},
        {"tn0", "BKTransferToMyAccountService"},
        {"lif", "BKUpdateAccountInfoService"},
        {"tcc", "BKCardChargeTopupService"},
        {"pgs", "BKBillPaidService"},
        {"tm1", "BKTransferToMobileStepOneService"},
        {"tm2", "BKTransferToMobileStepTwoService"},
        {"ct3", "BKTransferCardtoCardStepOneService"},
        {"aci", "BKGetCustomerIDService"},
        {"tmp", "BKTransferToMobilePermissionService"},
        {"dfs", "BKDeactiveFinancialServicesService"},
        {"rmd", "BKEraseAllServerDataService"},
        {"ctb", "BKTotalAccountsBalanceService"},
        {"ln1", "BKFacilitiesPaymentStepOneService"},
        {"lon", "BKFacilitiesPaymentStepTwoService"},
        {"cm1", "BKMobileChangeStepOneService"},
        {"cm2", "BKMobileChangeStepOneService"},
        {"cbi", "BKSuratHesabDasteCheckService"},
        {"wpa", "BKTicketATMService"},
        {"sp1", "BKSpecialBillPaymentStepOneService"},
        {"sp2", "BKSpecialBillPaymentStepTwoService"},
        {"cpw", "BKChangePasscodeService"},
        {"acn", "BKGetIBANNameService"},
        {"ct4", "BKTransferCardtoCardStepTwoService"},
        {"gil", "BKGetInsuranceListService"},
        {"ipo", "BKInsurancePayoutService"},
        {"gtl", "BKGetTransferLimitService"},
    }};

    // The class that reads replies to `word`, or nothing for a word the table does not hold.
    static std::optional<std::string_view> classNameForCommandWord(std::string_view word);

    std::vector<std::string> requestFields() const { return {}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKGetLastResponseService() = default;
};
