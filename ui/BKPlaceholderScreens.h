#pragma once

// Registers placeholders for the screens that the menus and the screen bases open but that are not
// built yet: the service tile menus (made in code by class name) and the inbox, settings and top-up
// screens (from the storyboards). A folder that builds one of them registers the real screen instead.
void BKRegisterPlaceholderScreens();
