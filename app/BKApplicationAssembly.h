#pragma once

// Puts the application together before launch: registers every screen in the language storyboards
// and installs the toolkit's back ends for what the core shows (alerts). The program and the test
// driver both call it; calling it again changes nothing.
void BKAssembleApplication();
