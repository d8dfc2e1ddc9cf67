#pragma once

#include <string_view>

// The rule a new application passcode must meet. It is made of three independent tests; every screen
// that takes a new passcode (creation, reset, change, Touch ID enrolment, SIM-card login) runs the ones
// it needs in its own order and shows its own message, so the tests only answer. Passcodes are UTF-8;
// malformed bytes read as U+FFFD. All are pure functions, safe on any input and on any thread.

// The minimum length of the pattern: eight characters for a passcode chosen here, seven where the
// customer types a passcode the bank already holds.
enum class BKPasscodeLength { Eight, Seven };

// True when the passcode matches the passcode pattern, matched without regard to case:
//   "(?=^.{8,}$)(?=.*\d)(?![.\n])(?=.*[A-Z])(?=.*[a-z]).*$"  (".{7,}" for BKPasscodeLength::Seven)
// In words: at least that many characters on one line, at least one digit, a first character that is
// not a full stop, and at least one letter. Because case is ignored, one letter of either case meets both
// letter conditions. As with any "$" that is not multi-line, one line break at the very end is tolerated;
// the character screen (BKPasscodeHasRefusedCharacter), which every caller also runs, refuses it.
bool BKPasscodeMatchesPattern(std::string_view passcode, BKPasscodeLength length);

// True when the passcode holds three consecutive characters whose UTF-16 codes rise by exactly one each
// ("123", "abc") or fall by exactly one each ("321"). Case is not folded ("Ab" is no step); a passcode
// of fewer than three characters, the empty one included, has no run.
bool BKPasscodeHasRun(std::string_view passcode);

// True when the passcode holds a character that may not travel in a request field: a blank, a control
// character, anything beyond ASCII (Persian letters included) or one of '"', "&", ".", "/", ":", ";",
// "<", "=", ">", "?" and backslash. The empty passcode is not refused here (callers test emptiness).
bool BKPasscodeHasRefusedCharacter(std::string_view passcode);
