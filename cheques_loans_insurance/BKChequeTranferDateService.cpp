/*
 * Keeps the account number of a fresh cht reply among the saved account entries.
 */
#include "cheques_loans_insurance/BKChequeTranferDateService.h"

#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"

bool BKChequeTranferDateService::apply(const std::string&) {
    if (!accountNumber_.empty()) {
        BKUtility::sharedUtility().saveUsedNumberWithType(accountNumber_, NumberStorage::AccountNumber);
    }
    // True even when the number is empty.
    return true;
}
