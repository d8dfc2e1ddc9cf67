#pragma once

#include "platform/foundation/Error.h"

#include <memory>
#include <string>

namespace platform {
class AlertPanel;
class ViewController;
} // namespace platform

// A new registered number that the bank holds and this device's file does not yet: from the failed save
// of a change of number until a save keeps it, and what she is told of it, for the run. The one place
// that knows it: the change's command puts it here, the verify screen and the command's not-saved words
// read it here. Once the bank has made the change it refuses the old number at every login, so a kill or
// a close while the file lacks the new one leaves a device that cannot log her in; she is never left
// silent about it (docs/store.md, "Who she is to the bank").
//
// - The number stays pending in the store context with the settings' row, so any later save writes it:
//   the first save of the context that commits, whichever it is (her Try again, a retry below, an order's
//   note that saves what is pending first), keeps it (ManagedObjectContextDidSaveNotification).
// - Besides every save, the save is tried again at each login that reaches the main menu (atLogin) and at
//   each return to the front once the lock has chosen the screen (atForeground). A failed retry holds
//   nothing up; when she is in (below) it tells her the not-kept words of its cause again, with Try again;
//   under the lock it says nothing, and her login tells her. An unrelated save that fails keeps its own
//   words.
// - Once kept, she is told so once, in words of its own (BKPresentNewNumberKept): at once when she is in,
//   otherwise at the next login or return to the front where she is; a telling withdrawn unread (a lock
//   came over it) is told again then.
// - She is in while the window's root is the one her last login reached and the application is in front:
//   never over the lock, nor the screens before a login.
//
// One per run, reached through shared(); main thread only.
class BKNewNumberKeeping {
public:
    static BKNewNumberKeeping& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    BKNewNumberKeeping();
    ~BKNewNumberKeeping();
    BKNewNumberKeeping(const BKNewNumberKeeping&) = delete;
    BKNewNumberKeeping& operator=(const BKNewNumberKeeping&) = delete;

    // The save of a change to `number` that the bank has made failed with `failure`: memory holds the
    // number, the settings' row is pending in the context.
    void notKept(std::string number, platform::Error failure);
    // The number the bank holds that the file lacks; "" once the file holds it, or when nothing is known.
    const std::string& numberNotKept() const { return number_; }
    // The words of the cause of the last failed save of it (kBKNewNumberNotKeptKeys).
    std::string notKeptText() const;
    // Tells her that the number is not kept yet, by the cause, with Try again (BKPresentNewNumberNotKept),
    // unless such an alert stands already; nothing once the file holds it. Try again saves: a failure
    // tells this again by its new cause, a success her note that the number is kept.
    void tellNotKept();

    // A login has reached the main menu, whose navigation stack is the window's root `root`: tries the save
    // again and tells her as above. Once for each root: coming back to the same menu is no new login.
    void atLogin(const std::shared_ptr<platform::ViewController>& root);
    // The application is back in front and the lock has chosen the screen: tries the save again and tells
    // her as above when she is in.
    void atForeground();

    // Forgets the change and leaves untold what was still to be told of it: a registration gives the
    // device to whoever makes it, and a newer change of number tells its own outcome. The number stays
    // pending in the context for the next save.
    void forget();
    // Leaves her note that the number is kept untold: it is hers alone, and a passcode reset may be made
    // by someone else. A number still not kept is still tried and told.
    void forgetKeptNote() { keptNoteDue_ = false; }

private:
    // The file took what was pending: the number is kept, and her note of it is due.
    void keptByASave();
    // Saves the settings again: true once the file holds them, else the cause is the new failure's.
    bool saveAgain();
    // Tries the save again and tells her the outcome when she is in.
    void retry();
    // Tells her note that the number is kept, when one is due, she is in and it does not stand already.
    void tellKeptWhenIn();
    bool sheIsIn() const;

    std::string number_;
    platform::Error failure_;
    std::shared_ptr<void> watchingSaves_;
    bool keptNoteDue_ = false;
    std::weak_ptr<platform::ViewController> herRoot_;
    // The alerts put up last of each kind, while the queue holds them.
    std::weak_ptr<platform::AlertPanel> notKeptAlert_;
    std::weak_ptr<platform::AlertPanel> keptAlert_;
};
