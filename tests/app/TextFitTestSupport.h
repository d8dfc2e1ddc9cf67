#pragma once

// What the fit tests share: their fixture, a device whose texts are laid out with the real fonts, as the
// window draws them, the application assembled with the customer's accounts and the longest saved
// entries of each kind stored, and the checks every sweep makes of what a window shows. Each test reaches
// a screen as a customer does: pushed over the screen before, so that its bar holds the back button beside
// the title, with the bars' fonts the application sets at launch.
#include "core/BKAppDelegate.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKForm.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace text_fit_test_support {

struct Language {
    const char* name;
    int setting;
};

inline constexpr Language kLanguages[] = {{"English", 1}, {"Persian", 0}};

// Letters whose extents cross by no more than this, either way, only touch.
inline constexpr double kTouchingSlack = 1;
// Texts of different views keep at least this far apart: closer, they read as one.
inline constexpr double kTextGap = 2;
// Sizes found by shrinking differ from a whole size by this much at most.
inline constexpr double kSizeRounding = 0.05;

// The longest number each kind of bank-number row takes, as a customer types it: the sixteen digits of a
// card, the 24 digits of an IBAN after its "IR", the thirteen of an account, most of them 4s, the widest
// digit of the language fonts.
std::string longestNumberOf(BKFormNumber number);

// Types into each bank-number field that `screen`, a form, shows the longest number the field takes, a
// key at a time through the field's own input, its row scrolled into sight first; `whileTyping` is told
// of each field once its last key is in, while it is still being edited (a form that closes the keyboard
// as it appears again, once the saved-entry list that the field opened has closed, leaves none). Gives
// the fields that took a number: a field whose row waits for another choice first refuses the keys.
std::vector<std::shared_ptr<platform::TextField>>
typeLongestNumbers(platform::ViewController& screen,
                   const std::function<void(const std::shared_ptr<platform::TextField>&)>& whileTyping = {});

// A phone unless another device is named, measuring text with the real fonts, the application assembled,
// the customer's two accounts and the longest saved entries stored. Each fit test file names its suites
// after itself (an alias or a subclass of this), so that ctest -R finds them by the file's name and the
// sanitizer run of scripts/test leaves out every fit test by one pattern.
class TextFitTest : public ::testing::Test {
protected:
    explicit TextFitTest(platform::DeviceProfile device = platform::DeviceProfile::phone());
    ~TextFitTest() override;

    static testing_support::TestEnvironment::Options onDevice(platform::DeviceProfile device);

    // The sizes the theme screen's font rows offer on this device.
    static std::vector<std::int64_t> offeredFontSizes();

    // Sets the language and font size in the settings and gives the bars the look the application gives
    // them at launch from those settings (their titles' and buttons' font).
    void chooseLanguageAndSize(const Language& language, std::int64_t size);

    static std::string at(const Language& language, std::int64_t size);

    // Every combination of language and offered font size, chosen before `check` runs with a text that
    // names them.
    void atEveryLanguageAndSize(const std::function<void(const std::string& where)>& check);

    // Whether images are held to the rules too, or only the texts are.
    enum class Images { Checked, Ignored };

    // Fails for every text shown in a window that is cut or misplaced (or, at the largest size, shrunk
    // below the smallest size offered), for every two texts of one window that cross or touch, and for an
    // image that is cut or touches a text or another image, naming `where`. Each window is read on its
    // own: an alert's window covers the screen.
    void expectTextsWholeAndApart(const std::string& where, Images images = Images::Checked) const;

    // The same for the texts of one view and those inside it: a panel that lies over the screen.
    void expectTextsWholeAndApartIn(platform::View& root, const std::string& where,
                                    Images images = Images::Checked) const;

    // Fails for an entry of the open drop-down menu lower than a finger's tap needs.
    static void expectMenuEntriesTappable(const BKScreenFrame& frame, const std::string& where);

    // Saved entries of each kind of bank number, the longest each takes, under names: the saved-entry
    // lists and the edit screen show them. An IBAN is saved under a long name, beside which it does not
    // fit one line, and under a Persian one, beside which it reads as a run of its own.
    void storeLongestSavedEntries();

    // At the largest size, where a number has the least room, types the longest numbers into the
    // bank-number fields of `screen`, a form, and once they are left fails for any text of the window cut or
    // misplaced, as expectTextsWholeAndApart does: each number whole, shrunk no smaller than the smallest
    // size offered. (A row's columns are laid out for its longest number at every size, which the empty
    // forms show; typing at each size would cost the sweep half as much again.)
    void expectLongestNumbersWholeOnceTyped(platform::ViewController& screen, const std::string& where);

    // Closes the alerts that stand, as she does before she leaves a screen.
    void closeAlerts();

    // The saved-entry list of `type` presented over `form`, shown first, as a field of a form presents it;
    // its search bar has the focus. Null when the storyboard has no list.
    std::shared_ptr<BKSearchTableViewController> presentSavedEntryList(platform::ViewController& form,
                                                                       std::int32_t type);

    // Stores a reply of the balance command in the inbox; false when the store could not be written.
    bool storeInboxReply();

    // The inbox, pushed over a plain screen; null when the storyboard has none.
    std::shared_ptr<BKMessageViewController> showInbox();

    // The screen pushed over a plain one, as a customer opens it from the screen before: its bar then
    // holds the back button as well, and the title has the least room. What the screen presents as it
    // loads (the camera of a code reader) is closed first.
    void showPushed(const std::shared_ptr<platform::ViewController>& screen);

    // Every screen, pushed as a customer opens it, for each customer in both languages at each of `sizes`.
    void expectEveryScreenWholeAndApart(const std::vector<std::int64_t>& sizes, const std::string& device);

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    // The customer's accounts, which the forms offer as sources (without them a form says there are none).
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    // The smallest and largest font sizes the settings offer on this device.
    double smallestOfferedSize = 0;
    std::int64_t largestOfferedSize = 0;
};

} // namespace text_fit_test_support
