#include "core/BKAccountLookup.h"

#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

std::shared_ptr<Account> getAccountNumberFromAccCode(std::string_view code) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    if (!context) {
        return nullptr;
    }
    const platform::FetchRequest request{
        Account::kEntityName,
        platform::Predicate::beginsWith("accountcode", std::string(code),
                                        platform::StringCompareOptions::CaseInsensitive),
        {},
        1};
    platform::Error error;
    const auto rows = context->executeFetchRequest(request, &error); // a failed fetch is an empty list
    return rows.empty() ? nullptr : std::dynamic_pointer_cast<Account>(rows.front());
}
