#pragma once

#include <span>

// Puts the application together before launch. The program and the test driver call both; tests of
// the core call only the first and keep their recording doubles. Calling them again changes nothing.

// Registers every screen in the language storyboards and every command in the service registry.
void BKAssembleApplication();

// Installs the toolkit's back ends for what the core shows: its alerts go on screen as alert views.
void BKInstallToolkitBackEnds();

// One folder's registration function, as the assembly calls it.
struct BKRegistration {
    const char* folder;
    const char* function;
    void (*registerAll)();
};

// Every registration the assembly makes, in the order it makes them (tests list what each one adds).
std::span<const BKRegistration> BKApplicationRegistrations();
