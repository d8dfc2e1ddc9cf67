/*
 * Answers a VXTextField's completion request. It fetches the saved NumberStorage rows whose type
 * equals the field's autocompleteType, then returns the untyped tail of the first row that starts
 * with the prefix.
 */
#include "ui/BKAutocompleteManager.h"

#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/MainThread.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <cstdint>
#include <limits>

std::shared_ptr<BKAutocompleteManager> BKAutocompleteManager::sharedManager() {
    // A function-local static is made once, and callers that race wait for it.
    static const std::shared_ptr<BKAutocompleteManager> shared(new BKAutocompleteManager());
    return shared;
}

std::string BKAutocompleteManager::textFieldCompletionForPrefixIgnoreCase(VXTextField& textField,
                                                                          std::string_view prefix,
                                                                          bool /*ignoreCase*/) {
    platform::assertMainThread("BKAutocompleteManager");
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    // The type is unsigned, but the predicate compares a signed 64-bit value. Anything above the
    // signed maximum is therefore rejected before the cast rather than wrapping to a negative
    // type.
    const std::uint64_t type = textField.autocompleteType();
    // A type beyond the stored range names no saved entry.
    if (!context || type > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return {};
    const platform::FetchRequest request{NumberStorage::kEntityName,
                                         platform::Predicate::equals("type", static_cast<std::int64_t>(type)),
                                         {},
                                         0};
    platform::Error error;
    for (const auto& row : context->executeFetchRequest(request, &error)) { // a failed fetch is empty
        // Rows of another kind are skipped rather than ending the search.
        const auto entry = std::dynamic_pointer_cast<NumberStorage>(row);
        if (!entry)
            continue;
        const std::string number = entry->number();
        if (!platform::hasPrefix(number, prefix))
            continue;
        textField.setTextAlignment(platform::TextAlignment::Left);
        // With a saved 12345 and a prefix of 12, the answer is 345. Alignment changes only on a
        // match, so an empty answer leaves the field as it was.
        return number.substr(prefix.size());
    }
    return {};
}
