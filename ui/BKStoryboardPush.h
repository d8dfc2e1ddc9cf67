#pragma once

#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/ViewController.h"
#include "ui/BKTheme.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The next step of a flow: the screen `identifier` of the storyboard `host` came from (the language's
// for a screen made in code), set up by `configure` through the role it plays, then pushed on `host`'s
// navigation stack, animated. Nothing is made or pushed, and the answer is false, when `host` is on no
// navigation stack, the storyboard has no such screen, or the screen does not play `Role`.
template <class Role, class Configure>
bool BKPushStoryboardScreen(const platform::ViewController& host, std::string_view identifier,
                            Configure&& configure) {
    auto navigation = host.navigationController();
    auto storyboard = BKStoryboardOf(host);
    if (!navigation || !storyboard)
        return false;
    auto screen = storyboard->instantiateViewControllerWithIdentifier(std::string(identifier));
    auto role = std::dynamic_pointer_cast<Role>(screen);
    if (!role)
        return false;
    std::forward<Configure>(configure)(*role);
    navigation->pushViewController(std::move(screen), true);
    return true;
}
