#pragma once

#include "platform/render/DisplayList.h"

namespace platform {

class Recorder;
class View;

// Records the tree under `root`, back to front, with `root` in its own bounds coordinates (its
// position and transform are left out, as a picture of the view itself). Nothing is laid out: the
// tree is drawn as it stands, with the values animations present at the run loop's time.
//
// For each visible view (not hidden, presented alpha at least 0.01), in this order: its position,
// its transform and its layer's 3-D transform about the anchor point (projected with its perspective
// when it is not flat); its alpha (the view and its subviews composed as one); the clip to its bounds
// (rounded by the corner radius) when it masks to bounds; its layer's shadow (cast by the whole
// view); background colour and pattern image (rounded by the corner radius); drawRect; subviews
// (by z position, then in order); the border, above the subviews.
DisplayList renderViewTree(View& root);

// Records `view` at its frame in the recorder's current space, as renderViewTree records subviews.
void recordView(Recorder& recorder, View& view);

// Records every visible window of the application, back to front, at their frames on the screen.
DisplayList renderScreen();

} // namespace platform
