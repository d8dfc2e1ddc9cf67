/*
 * Gives the overlay an empty drawing step, so it paints nothing behind the alert.
 */
#include "ui/VXStyledAlertWindowOverlay.h"

void VXStyledAlertWindowOverlay::drawRect(platform::GraphicsContext&, platform::Rect) {}
