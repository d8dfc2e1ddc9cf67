#pragma once

namespace testing_support {

// Whether the activity overlay covers a window: a screen shows it while its request is under way and
// must take it away whatever the outcome.
bool isCovered();

} // namespace testing_support
