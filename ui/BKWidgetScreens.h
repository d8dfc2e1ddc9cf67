#pragma once

// Registers the widgets that service screens make from their storyboard by identifier (the
// saved-entry search list, "searchTableViewController") in both language storyboards. Called once
// while the application is assembled, before launch.
void BKRegisterWidgetScreens();
