#pragma once

#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "platform/foundation/Date.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace render_testing {

// One picture of a screen: the end of its reference's name and the language it is drawn in (0 Persian,
// 1 English, as BKUtility counts them).
struct ScreenPicture {
    const char* reference;
    int language;
};

// The pictures most screens are checked with: the screen in Persian ("fa") and in English ("en").
inline auto inPersianAndEnglish() {
    return ::testing::Values(ScreenPicture{"fa", 0}, ScreenPicture{"en", 1});
}

// Names each instance of a suite after its picture's reference, so that a failure names the picture.
struct NamedByReference {
    template <class Picture> std::string operator()(const ::testing::TestParamInfo<Picture>& info) const {
        return info.param.reference;
    }
};

// A device (a phone unless the options name another) measuring text with the real fonts, the
// application assembled and set to the picture's language, and the test's own texts in the string
// tables, so that a picture changes only when the screen does. `Picture` holds at least `reference` and
// `language` (see ScreenPicture); a test whose pictures need more (a name per language, say) brings its own.
template <class Picture = ScreenPicture>
class ScreenSnapshotFixture : public ::testing::TestWithParam<Picture> {
protected:
    explicit ScreenSnapshotFixture(const testing_support::ResourcesWithStrings::Texts& pinnedTexts,
                                   testing_support::TestEnvironment::Options options = {})
        : texts{pinnedTexts}, env{options} {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(picture().language);
    }
    ~ScreenSnapshotFixture() override { platform::TextMetrics::setShared(nullptr); }

    const Picture& picture() const { return this->GetParam(); }
    bool english() const { return picture().language == 1; }

    // The screen stored under `identifier` in the storyboard of the picture's language.
    std::shared_ptr<platform::ViewController> fromStoryboard(const std::string& identifier) const {
        return platform::Storyboard::named(english() ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(identifier);
    }
    // The same for a screen class that names its own identifier; null when the storyboard holds another.
    template <class Screen> std::shared_ptr<Screen> screenFromStoryboard() const {
        return std::dynamic_pointer_cast<Screen>(fromStoryboard(std::string(Screen::kIdentifier)));
    }

    // The application's store, made the one the screens read and write.
    platform::ManagedObjectContext& store() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        return *app->managedObjectContext();
    }
    // One of the customer's accounts saved in the store; `kind` is its two-digit kind ("01", "03").
    void storeAccount(const std::string& number, const std::string& code, const std::string& kind) {
        platform::ManagedObjectContext& context = store();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(kind);
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    // A reply of `className` the inbox keeps, stored on 2017-10-01 at 08:`minute`:03 with the status 200.
    void storeReply(const std::string& className, const std::string& body, int minute = 5) {
        platform::ManagedObjectContext& context = store();
        auto row = context.insertNewObjectForEntityForName<Message>(Message::kEntityName);
        row->setClassname(className);
        row->setMessage(std::vector<std::uint8_t>(body.begin(), body.end()));
        row->setActiondate(platform::dateFromGregorianComponents({2017, 10, 1, 8, minute, 3}));
        row->setStatuscode(200);
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    // Taps the field tagged `tag` of a form and types `keys` into it one key at a time, as the keyboard does.
    template <class Form> void typeIntoField(Form& form, int tag, const std::string& keys) {
        testing_support::typeKeyByKey(driver, testing_support::textFieldWithTag(form, tag), keys);
    }

    // The screen as it stands, drawn at scale 2, against the reference `<name>_<picture's reference>`.
    void expectScreenMatches(const std::string& name) const {
        const auto image = platform::snapshotScreen(2);
        ASSERT_TRUE(image);
        expectSnapshotMatches(*image, name + "_" + picture().reference);
    }

    testing_support::ResourcesWithStrings texts;
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    // Opens its store only when a test asks for it (store(), storeAccount(), storeReply()).
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

} // namespace render_testing
