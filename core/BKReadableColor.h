#pragma once

#include "platform/view/Color.h"

// Whether a text can be read on what it stands on, by the contrast of the two colours' relative
// luminances ((lighter + 0.05) / (darker + 0.05), from 1 for the same colour to 21 for black on white),
// and the colour a text is drawn in where the colour it was given cannot be read. Every text drawn in a
// colour the customer chose, or on one (her text colour on her background, a title on her bar colour),
// takes its colour from here, so that no choice of hers hides a text; the colours she chose stay stored
// as she chose them. Pure functions, any thread.

// The least contrast a text is drawn at.
inline constexpr double kBKLeastTextContrast = 3;

// The contrast of two colours, each taken as opaque.
double BKContrastRatio(const platform::Color& first, const platform::Color& second);

// `text` when it reads at kBKLeastTextContrast or more on `behind`, else black or white, whichever reads
// better there. A text colour that is not opaque is judged as it shows over `behind`. A null `text`
// stands for the platform's black; a null `behind` judges nothing and gives `text` back.
platform::ColorRef BKReadableTextColor(const platform::ColorRef& text, const platform::ColorRef& behind);

// `text` when it reads on `behind` as BKReadableTextColor judges, else `text` mixed toward black or white
// (whichever reads better there) by the least step of a tenth that makes it read: a colour that marks
// something (the chosen entry of a menu) keeps its hue where it can, rather than become the black or
// white of its neighbours. Nulls as BKReadableTextColor takes them.
platform::ColorRef BKReadableShadeOf(const platform::ColorRef& text, const platform::ColorRef& behind);
