#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A form shows every check its values fail in one alert. Each failure is a sentence of its own and
// stands on a line of its own, so that two never run into each other.

// Adds `failure` (the text of one failed check, or of several joined here) to `failures` on a line of
// its own; an empty `failure` adds nothing.
void BKAppendFailure(std::string& failures, std::string_view failure);

// `failures` joined as BKAppendFailure joins them, the empty ones left out.
std::string BKJoinedFailures(std::initializer_list<std::string_view> failures);
