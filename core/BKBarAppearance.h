#pragma once

// The global look of bars (platform::BarAppearance) from the settings: the bar colour, the title's
// colour, and the language's font ("Helvetica" in English, "BHoma" in Persian) at the font size for
// the bars' titles and their buttons' titles. Launch applies it, and a screen on which the customer
// changes the language or the font size applies it again (BKScreenFrame::applyChangedLook), so that
// every bar made afterwards, and every bar button as it is laid out and drawn, shows its text in the
// current language's font and size.
void BKApplyBarAppearance();
