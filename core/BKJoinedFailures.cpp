/*
 * Joins the texts of failed checks into one alert text, one per line, with empty texts skipped.
 */
#include "core/BKJoinedFailures.h"

void BKAppendFailure(std::string& failures, std::string_view failure) {
    if (failure.empty())
        return;
    // The newline goes only between two texts, so the result never starts or ends with one.
    if (!failures.empty())
        failures += '\n';
    failures += failure;
}

std::string BKJoinedFailures(std::initializer_list<std::string_view> failures) {
    std::string joined;
    for (const auto failure : failures)
        BKAppendFailure(joined, failure);
    return joined;
}
