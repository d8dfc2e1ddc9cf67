// The contact flow as any screen with a mobile field hosts it: each picker applies its own adjustment
// of the host's, the owner line outlives a footer made again and empties on request, and on a tablet
// the sheet of several numbers points at the middle of the view's bottom edge. (The withdrawal form's
// tests in tests/cards take it through every count of numbers on both pickers.)
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/ViewController.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"
#include "ui/BKContactNumberPicking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace contact_number_picking_test {
namespace {

// A host that keeps the address-book number as the contact holds it, as a screen that cleans numbers in
// its own send checks does.
class PickingHost : public BKTableViewController, public BKContactNumberPicking {
public:
    PickingHost() : BKContactNumberPicking({BKNumberWithoutSeparatorsWithLocalPrefix, BKNumberAsHeld}) {}
    std::string className() const override { return "PickingHost"; }
    std::vector<std::string> taken;

protected:
    platform::ViewController& contactPickingScreen() override { return *this; }
    void takePickedNumber(const std::string& number) override { taken.push_back(number); }
};

class ContactNumberPickingTest : public ScreenTest {
protected:
    explicit ContactNumberPickingTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {}

    void writeContact(const std::string& numbers) {
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Sara\nFN:Sara Karimi\n"
            << numbers << "END:VCARD\n";
    }

    void pick(const std::string& systemVersion) {
        auto device = platform::DeviceProfile::current();
        device.systemVersion = systemVersion;
        platform::DeviceProfile::setCurrent(device);
        host->openContacts();
        driver.advance(platform::kModalTransitionDuration);
        driver.tapText("Sara Karimi");
        driver.advance(platform::kModalTransitionDuration);
    }

    std::shared_ptr<PickingHost> host = platform::ViewController::make<PickingHost>();
};

TEST_F(ContactNumberPickingTest, EachPickerAppliesItsOwnAdjustmentAndTheOwnerLineOutlivesItsFooter) {
    writeContact("TEL:+98 912-111-0001\n");
    driver.showScreen(host);
    host->ownerLineFooter(320, 30);
    ASSERT_TRUE(host->contactName());
    EXPECT_EQ(host->contactName()->frame(), platform::Rect(10, 0, 300, 30));
    EXPECT_EQ(host->contactName()->numberOfLines(), 0);

    pick("8.4");
    pick("10.3");
    EXPECT_EQ(host->taken, (std::vector<std::string>{"+98 912-111-0001", "09121110001"}));
    const std::string line = BKLocalizedString("APPLICATION_UI_MOBILEOWNERNAME") + " Sara Karimi";
    EXPECT_EQ(host->contactName()->text(), line);

    // The table may ask for the footer again: the new label shows the same line.
    host->ownerLineFooter(320, 30);
    EXPECT_EQ(host->contactName()->text(), line);
    host->clearOwnerLine();
    EXPECT_EQ(host->contactName()->text(), "");
    EXPECT_EQ(host->ownerLine(), "");
}

class ContactNumberPickingOnATabletTest : public ContactNumberPickingTest {
protected:
    ContactNumberPickingOnATabletTest() : ContactNumberPickingTest(tablet()) {}
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = platform::DeviceProfile::tablet();
        return options;
    }
};

TEST_F(ContactNumberPickingOnATabletTest, SeveralNumbersPointAtTheMiddleOfTheViewsBottomEdge) {
    writeContact("TEL:+98 912-111-0001\nTEL:021 8877 6655\n");
    auto window = driver.showScreen(host);
    pick("10.3");
    // The dump gives the anchor in the window.
    const auto onScreen = host->view()->frameInWindow();
    EXPECT_THAT(platform::dumpViewTree(*window),
                ::testing::HasSubstr(
                    "anchor=" + platform::dumpRect(platform::Rect(onScreen.midX(), onScreen.maxY(), 1, 1))));
    driver.tapText("02188776655");
    driver.advance(1);
    EXPECT_EQ(host->taken, (std::vector<std::string>{"02188776655"}));
}

} // namespace
} // namespace contact_number_picking_test
