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

} // namespace testing_support
