#pragma once

#include "platform/view/Color.h"

// The global look of bars (platform::BarAppearance) from the settings: the bar colour, the title's
// colour, and the language's font ("Helvetica" in English, "BHoma" in Persian) at the font size for
// the bars' titles and their buttons' titles. Launch applies it, and a screen on which the customer
// changes the language or the font size applies it again (BKScreenFrame::applyChangedLook), so that
// every bar made afterwards, and every bar button as it is laid out and drawn, shows its text in the
// current language's font and size.
//
// The bars' texts are drawn in colours that read on the bar colour she chose (BKReadableTextColor):
// the title in the settings' title colour, the buttons in white, each turned black on a bar colour
// too light for it.
void BKApplyBarAppearance();

// The colour a bar's title is drawn in on the settings' bar colour.
platform::ColorRef BKBarTitleColor();
// The colour of the bars' buttons (their titles, the back button's chevron) on the settings' bar colour.
platform::ColorRef BKBarButtonColor();
