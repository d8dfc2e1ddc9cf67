/*
 * Saves a non-empty inquired loan number as a loan-type used number and always reports success.
 */
#include "cheques_loans_insurance/BKLoanNumberEntry.h"

#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"

bool BKKeepInquiredLoanNumber(std::string_view loanNumber) {
    if (!loanNumber.empty()) {
        BKUtility::sharedUtility().saveUsedNumberWithType(loanNumber, NumberStorage::Loan);
    }
    return true;
}
