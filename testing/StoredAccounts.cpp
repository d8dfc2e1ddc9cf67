/*
 * Counts and adds Account rows through the application's shared store context from BKUtility, so
 * the rows go through its fetch and save rather than through the file directly. Without a context
 * both functions give a neutral answer (0 or false) and touch nothing.
 */
#include "testing/StoredAccounts.h"

#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

namespace testing_support {

std::size_t storedAccountCount() {
    const auto context = BKUtility::sharedUtility().managedObjectContext();
    if (!context)
        return 0;
    platform::Error error;
    return context
        ->executeFetchRequest(platform::FetchRequest{Account::kEntityName, std::nullopt, {}, 0}, &error)
        .size();
}

bool storeAccount(const std::string& number, const std::string& code, const std::string& kind) {
    const auto context = BKUtility::sharedUtility().managedObjectContext();
    if (!context)
        return false;
    // Inserting only puts the row in the context; the save below commits it, and its result is
    // what is returned.
    auto row = context->insertNewObjectForEntityForName<Account>(Account::kEntityName);
    if (!row)
        return false;
    row->setAccountnumber(number);
    row->setAccountcode(code);
    row->setName(kind);
    platform::Error error;
    return context->save(&error);
}

} // namespace testing_support
