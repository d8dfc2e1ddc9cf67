#pragma once

#include <string>

class BKSearchTableViewController;

// Told which value the user chose in the saved-entry search list: an entry picked from the list or
// the text confirmed with OK. Held weakly by the list; the message is sent only while the delegate
// is alive, once per choice, after the value has been put into the list's text field and before the
// list goes away. Main thread only.
class BKSearchTableViewControllerDelegate {
public:
    virtual ~BKSearchTableViewControllerDelegate() = default;
    virtual void searchTableViewControllerWithString(BKSearchTableViewController& /*controller*/,
                                                     const std::string& /*value*/) {}
};
