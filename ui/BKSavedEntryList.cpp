/*
 * Presents the saved-entry search list over a form when a field that offers entries begins
 * editing, guarded by the two flags the header keeps. The list is instantiated from the form's
 * storyboard and given the field, the delegate and the kind before it is wrapped and presented.
 */
#include "ui/BKSavedEntryList.h"

#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextField.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

#include <string>

bool BKSavedEntryList::fieldWillBeginEditing(
    platform::ViewController& form, platform::TextField& field, const BKSavedEntryKind* offered,
    const std::shared_ptr<BKSearchTableViewControllerDelegate>& delegate) {
    bool presented = false;
    // A null `offered`, a value just handed back or a list already up skips presenting, but the
    // code still goes on to clear leavingSearchTable_.
    if (offered && !leavingSearchTable_ && !searchIsShown_) {
        auto storyboard = BKStoryboardOf(form);
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
            storyboard ? storyboard->instantiateViewControllerWithIdentifier(
                             std::string(BKSearchTableViewController::kStoryboardIdentifier))
                       : nullptr);
        // With no storyboard, or an identifier that gives no BKSearchTableViewController,
        // presented stays false and searchIsShown_ is left unchanged.
        if (list) {
            list->setTextField(std::static_pointer_cast<platform::TextField>(field.shared_from_this()));
            list->setDelegate(delegate);
            list->setAutocompleteType(offered->autocompleteType);
            list->setShowRegisteredOrNo(offered->showRegisteredOrNo);
            form.presentViewController(platform::NavigationController::initWithRootViewController(list),
                                       true);
            // Set only after presenting, so formDidAppear must clear it before the field can open
            // the list again.
            searchIsShown_ = true;
            presented = true;
        }
    }
    leavingSearchTable_ = false;
    return presented;
}
