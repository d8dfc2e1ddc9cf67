#pragma once

#include "platform/view/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class ViewController;
} // namespace platform

// A custom bar button showing only an image (the help "?", the menu, the bank's logo).
std::shared_ptr<platform::Button> BKBarImageButton(platform::Rect frame, const char* imageName);

// The help screen over the screen's navigation controller (over the screen itself when it has none),
// on a grey background, showing `helpText`; the main page's help also shows the coach marks.
void BKPresentHelp(platform::ViewController& screen, const std::string& helpText, bool isMainPage = false);

// The bar of a screen that is not built on the screen frame: the help button as the only right-hand
// item and a back item with an empty title. The actions run only while the screen lives.
void BKInstallHelpAndBackItems(platform::ViewController& screen, std::function<void()> help,
                               std::function<void()> back);
