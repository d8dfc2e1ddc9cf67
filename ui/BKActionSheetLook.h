#pragma once

namespace platform {
class ActionSheet;
} // namespace platform

// How the client dresses an action sheet before it shows (from the delegate's willPresentActionSheet):
// every label takes the language font at the settings' size, every button's title the language font
// `buttonFontReduction` points smaller in a label 20 points taller, so that a Persian title is not cut.
void BKRestyleActionSheet(platform::ActionSheet& sheet, double buttonFontReduction);
