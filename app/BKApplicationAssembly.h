#pragma once

// Puts the application together before launch. The program and the test driver call both; tests of
// the core call only the first and keep their recording doubles. Calling them again changes nothing.

// Registers every screen in the language storyboards.
void BKAssembleApplication();

// Installs the toolkit's back ends for what the core shows: its alerts go on screen as alert views.
void BKInstallToolkitBackEnds();
