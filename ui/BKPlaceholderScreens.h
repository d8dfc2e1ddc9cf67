#pragma once

// Registers placeholders for the screens that the menus and the screen bases open but that are not
// built yet: the cheque and other-services menus (made in code by class name), the inbox and settings
// screens (from the storyboards) and the saved-entry list, which keeps whether it lists the saved bills
// only. A folder that builds one of them registers the real screen instead.
void BKRegisterPlaceholderScreens();
