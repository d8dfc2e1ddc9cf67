/*
 * Builds the command table: one row per command word, naming its field form, whether the word
 * takes a version suffix, whether the caller must be a customer, and the handler that answers it.
 * The rows live in one fixed array and are handed to a new table in the order written. The table
 * holds 62 words, and none of them appears twice. The inquiry and order steps of a service are
 * separate rows: tn1 and tn2, ct1 and ct2, ct3 and ct4, tm1 and tm2, pg1 and pg2, pg4 and pg5,
 * while the Paya transfer asks with tn6 and orders with tn5.
 */
#include "testing/bank_server/CommandTable.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The Anyone rows are register, confirm, save, reset+, rstfin and msspsave. The shown handlers
// among them look the customer up by the request's mobile number themselves, since the number may
// belong to no customer yet, or to one whose user code no longer works after a lock.
CommandTable standardCommands() {
    // Function-local static: the array is built on the first call and shared by later calls; only
    // the returned table is new each time. Only register, confirm, save, lgn, msspsave, mssplgn
    // and mssplgna take no version suffix. register, confirm, save and rstfin take Plus-form
    // fields, and register joins its two fields with "+" into the device text. reset+ is the only
    // FreeText row. The SIM-card words run in this order: msspsave gives the user code, mssplgns
    // switches the SIM login on, and mssplgn then answers "OK" or "NOTACTIVATED", which sends the
    // client to mssplgna.
    static const CommandEntry commands[] = {
        {"vrs", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCheckVersion},
        {"lgt", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleLogout},
        {"lif", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleUpdateAccountInfo},
        {"new", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAddAccount},
        {"rmv", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleDeleteAccount},
        {"def", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleSetDefaultAccount},
        {"register", FieldForm::Plus, VersionSuffix::Absent, Caller::Anyone, handleRegister},
        {"confirm", FieldForm::Plus, VersionSuffix::Absent, Caller::Anyone, handleConfirm},
        {"save", FieldForm::Plus, VersionSuffix::Absent, Caller::Anyone, handleSave},
        {"lgn", FieldForm::Blanks, VersionSuffix::Absent, Caller::Customer, handleLogin},
        {"cm1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleMobileChangeStepOne},
        {"cm2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleMobileChangeStepTwo},
        {"reset+", FieldForm::FreeText, VersionSuffix::Required, Caller::Anyone, handleResetPasscode},
        {"rstfin", FieldForm::Plus, VersionSuffix::Required, Caller::Anyone, handleResetConfirm},
        {"cpw", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleChangePasscode},
        {"pin", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleChangeAccountPassword},
        {"msspsave", FieldForm::Blanks, VersionSuffix::Absent, Caller::Anyone, handleSimCardFirstLogin},
        {"mssplgn", FieldForm::Blanks, VersionSuffix::Absent, Caller::Customer, handleSimCardLogin},
        {"mssplgna", FieldForm::Blanks, VersionSuffix::Absent, Caller::Customer, handleSimCardPasscodeLogin},
        {"mssplgns", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleSimCardActivation},
        {"sif", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleServiceInfo},
        {"bal", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountBalance},
        {"ctb", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTotalBalance},
        {"aci", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCustomerNumber},
        {"trn", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleMiniStatement},
        {"rep", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferAccountList},
        {"gap", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountPasswordWithCard},
        {"acn", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleIbanOwnerName},
        {"srv", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleOneWayService},
        {"dis", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleDeleteOneWayService},
        {"srp", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleServiceTransfer},
        {"tn0", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferToMyAccount},
        {"tn1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferInquiry},
        {"tn2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferOrder},
        {"ct1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer,
         handleTransferFromAccountToCardInquiry},
        {"ct2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer,
         handleTransferFromAccountToCardOrder},
        {"ct3", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer,
         handleTransferCardToCardInquiry},
        {"ct4", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferCardToCardOrder},
        {"tm1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferToMobileInquiry},
        {"tm2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferToMobileOrder},
        {"tmp", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer,
         handleTransferToMobilePermission},
        {"tn6", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handlePayaTransferInquiry},
        {"tn5", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handlePayaTransferOrder},
        {"gtl", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTransferLimits},
        {"mtn", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleSetTransferCeiling},
        {"blc", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardBalance},
        {"cts", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardStatement},
        {"lca", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardMissing},
        {"cal", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardRelationAccount},
        {"wpa", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleTicketATM},
        {"bc1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountCardList},
        {"bc2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer,
         handleCardMissingFromAccountList},
        {"pg1", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardBillInquiry},
        {"pg4", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountBillInquiry},
        {"pg2", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardBillPayment},
        {"pg5", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountBillPayment},
        {"pgs", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handlePaidBills},
        {"tcc", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardTopup},
        {"scc", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCardSimCharge},
        {"sca", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAccountSimCharge},
        {"sci", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleLastCharges},
        {"scd", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleChargesOfTheDay},
    };
    CommandTable table;
    // Each row goes to add in the array's order, so how a word is found depends only on
    // CommandTable.
    for (const CommandEntry& command : commands) {
        table.add(command);
    }
    return table;
}

} // namespace test_bank
