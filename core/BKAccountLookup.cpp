/*
 * Resolves account codes against the stored `Account` rows through the shared utility's store
 * context. Each fetch asks for at most two rows, so one row means a unique match and two mean a
 * code held twice. A missing context gives null or false without fetching.
 */
#include "core/BKAccountLookup.h"

#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <string>

std::shared_ptr<Account> getAccountNumberFromAccCode(std::string_view code) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    if (!context) {
        return nullptr;
    }
    // Two rows are enough to know that the code names no single account.
    const platform::FetchRequest request{
        Account::kEntityName,
        platform::Predicate::beginsWith("accountcode", std::string(code),
                                        platform::StringCompareOptions::CaseInsensitive),
        {},
        2};
    platform::Error error;
    const auto rows = context->executeFetchRequest(request, &error); // a failed fetch is an empty list
    // front() is reached only when exactly one row came back; a row that is not an `Account` casts
    // to null.
    return rows.size() != 1 ? nullptr : std::dynamic_pointer_cast<Account>(rows.front());
}

bool BKIsSharedAccountCode(std::string_view code) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    if (code.empty() || !context) {
        return false;
    }
    const platform::FetchRequest request{
        Account::kEntityName, platform::Predicate::equals("accountcode", std::string(code)), {}, 2};
    platform::Error error;
    return context->executeFetchRequest(request, &error).size() > 1;
}
