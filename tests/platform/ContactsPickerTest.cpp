/*
 * Tests vCard reading and the contacts picker. parseVCards turns text into cards with names and
 * phone numbers in card order, skipping any card it cannot accept; loadContacts reads Contacts.vcf
 * from the data folder. The ContactsPicker lists those cards and picks a delegate shape from the
 * current DeviceProfile's system version. On a selection or a cancel it tells only that shape's
 * delegate, once, and then dismisses itself. The fixture writes the file, sets the version, shows
 * a screen that is both delegates, and presents the picker.
 */
#include "platform/services/ContactsPicker.h"
#include "platform/services/ContactCard.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewController.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace contacts_picker_test {
namespace {

using namespace platform;

using Numbers = std::vector<std::string>;

TEST(VCardParsing, ReadsBothVersionsWithFoldedLinesAndNumbersInCardOrder) {
    // The first card shows CRLF lines, a folded TEL whose continuation line loses one leading
    // space ("0912 345" + "6789"), a grouped "item1." property and an escaped comma in FN. The
    // second uses lowercase keywords, LF lines, a fold with two spaces that keeps one ("Li" + "
    // am"), an escaped semicolon, and a URI value whose "tel:" prefix is removed.
    const auto cards = parseVCards("BEGIN:VCARD\r\n"
                                   "VERSION:3.0\r\n"
                                   "N:Karimi;Sara;;;\r\n"
                                   "FN:Sara\\, Karimi\r\n"
                                   "TEL;TYPE=CELL:0912 345\r\n"
                                   " 6789\r\n"
                                   "item1.TEL;TYPE=HOME:021-88776655\r\n"
                                   "EMAIL:sara@example.org\r\n"
                                   "END:VCARD\r\n"
                                   "begin:vcard\n"
                                   "version:4.0\n"
                                   "n:O\\;Brien;Li\n"
                                   "  am;;;\n"
                                   "tel;value=uri;type=\"cell,voice\":tel:+98-935-111-2233\n"
                                   "end:vcard\n");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].givenName, "Sara");
    EXPECT_EQ(cards[0].familyName, "Karimi");
    EXPECT_EQ(cards[0].displayName(), "Sara, Karimi");
    EXPECT_EQ(cards[0].phoneNumbers, (Numbers{"0912 3456789", "021-88776655"}));
    EXPECT_EQ(cards[1].givenName, "Li am");
    EXPECT_EQ(cards[1].familyName, "O;Brien");
    EXPECT_EQ(cards[1].displayName(), "Li am O;Brien") << "without FN the list shows N's parts";
    EXPECT_EQ(cards[1].phoneNumbers, (Numbers{"+98-935-111-2233"}));
}

// Each bad card sits between two good ones. Parsing must recover and still return both good cards;
// the second check shows it is the trailing good card that survives.
TEST(VCardParsing, SkipsMalformedCardsAndKeepsTheOthers) {
    const std::string good = "BEGIN:VCARD\nVERSION:3.0\nFN:Go;od\nTEL:1\nEND:VCARD\n";
    const std::string malformed[] = {
        "BEGIN:VCARD\nVERSION:2.1\nFN:Old\nEND:VCARD\n",              // another version
        "BEGIN:VCARD\nFN:No version\nEND:VCARD\n",                    // no version
        "BEGIN:VCARD\nVERSION:3.0\nTEL:5\nEND:VCARD\n",               // no name
        "BEGIN:VCARD\nVERSION:3.0\nFN:X\nno colon here\nEND:VCARD\n", // a line without a value
        "BEGIN:VCARD\nVERSION:3.0\nFN:Unended\n",                     // no END before the next card
        "BEGIN:VCARD\nVERSION:3.0\nN:\nFN:\nEND:VCARD\n",             // empty names
        "END:VCARD\n\xFF\xFE:\n;;;\n",                                // debris outside a card
    };
    for (const auto& bad : malformed) {
        SCOPED_TRACE(bad);
        const auto cards = parseVCards(good + bad + good);
        ASSERT_EQ(cards.size(), 2u);
        // An unescaped semicolon in FN is kept as part of the name.
        EXPECT_EQ(cards[1].displayName(), "Go;od");
    }
    // A card cut off before END, with no final newline, gives nothing.
    EXPECT_TRUE(parseVCards("BEGIN:VCARD\nVERSION:3.0\nFN:Cut").empty());
    EXPECT_TRUE(parseVCards("").empty());
}

TEST(VCardParsing, MissingFileGivesNoContacts) {
    testing_support::TestEnvironment env;
    // The contacts file lives in the environment's data folder. The test never writes it, so
    // loading finds no file and returns nothing.
    EXPECT_EQ(contactsFile(), env.dataFolder() / "Contacts.vcf");
    EXPECT_TRUE(loadContacts().empty());
}

// The presenting screen in both delegate shapes, recording what it is told.
class PickingScreen : public ViewController, public PeoplePickerDelegate, public ContactPickerDelegate {
public:
    std::string className() const override { return "PickingScreen"; }
    void peoplePickerDidCancel(ContactsPicker&) override { told.push_back("people cancel"); }
    void peoplePickerDidSelectPerson(ContactsPicker&, const AddressBookPerson& p) override {
        told.push_back("person " + p.firstName + "|" + p.lastName);
        numbers = p.phoneValues;
    }
    void contactPickerDidCancel(ContactsPicker&) override { told.push_back("contact cancel"); }
    void contactPickerDidSelectContact(ContactsPicker&, const PickedContact& c) override {
        told.push_back("contact " + c.givenName + "|" + c.familyName);
        numbers = c.phoneNumbers;
    }
    std::vector<std::string> told;
    Numbers numbers;
};

class ContactsPickerTest : public ::testing::Test {
protected:
    // The version must be set before the picker is created, because the shape is chosen from it.
    // The file holds Sara, with two numbers, and Reza, with only FN and no TEL.
    std::shared_ptr<ContactsPicker> presentPicker(const std::string& systemVersion) {
        auto device = DeviceProfile::current();
        device.systemVersion = systemVersion;
        DeviceProfile::setCurrent(device);
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Sara\nFN:Sara Karimi\nTEL:0912 345 6789\nTEL:021 "
               "88776655\n"
               "END:VCARD\nBEGIN:VCARD\nVERSION:4.0\nFN:Reza\nEND:VCARD\n";
        driver.showScreen(screen, false);
        auto picker = ContactsPicker::create();
        picker->setPeoplePickerDelegate(screen);
        picker->setContactDelegate(screen);
        screen->presentViewController(picker, true);
        // The test waits out the presentation so the picker is on screen before anything is
        // tapped.
        driver.advance(kModalTransitionDuration);
        return picker;
    }

    void tapName(const std::string& name) {
        driver.tapText(name);
        // The wait after a tap lets the picker's own dismissal finish.
        driver.advance(kModalTransitionDuration);
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<PickingScreen> screen = ViewController::make<PickingScreen>();
};

// The boundary between the shapes is 9.0. The "10.3" case shows the versions are compared as
// numbers, since "10.3" would sort before "9.0" as text.
TEST_F(ContactsPickerTest, TheSystemVersionChoosesTheDelegateShape) {
    const struct {
        const char* version;
        ContactsPickerShape shape;
        const char* told;
    } cases[] = {
        {"8.4", ContactsPickerShape::AddressBook, "person Sara|Karimi"},
        {"9.0", ContactsPickerShape::Contacts, "contact Sara|Karimi"},
        {"10.3", ContactsPickerShape::Contacts, "contact Sara|Karimi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        screen->told.clear();
        auto picker = presentPicker(c.version);
        EXPECT_EQ(picker->shape(), c.shape);
        // The contacts shape shows the numbers under the name; the address-book shape the name alone.
        EXPECT_EQ(static_cast<bool>(driver.findText("0912 345 6789, 021 88776655")),
                  c.shape == ContactsPickerShape::Contacts);
        tapName("Sara Karimi");
        EXPECT_EQ(screen->told, (std::vector<std::string>{c.told}));
        EXPECT_EQ(screen->numbers, (Numbers{"0912 345 6789", "021 88776655"}));
        EXPECT_EQ(screen->presentedViewController(), nullptr) << "the picker dismissed itself";
        // A cancel after the picker has already finished adds nothing to `told`.
        picker->cancel();
        EXPECT_EQ(screen->told.size(), 1u) << "a finished picker tells nothing more";
    }
}

TEST_F(ContactsPickerTest, CancelTellsOnlyTheShapesDelegate) {
    for (const char* version : {"8.4", "9.0"}) {
        SCOPED_TRACE(version);
        screen->told.clear();
        presentPicker(version);
        // Cancel is reached by tapping its text, like a name.
        tapName("Cancel");
        EXPECT_EQ(screen->told, (std::vector<std::string>{std::string(version) == "8.4" ? "people cancel"
                                                                                        : "contact cancel"}));
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
}

TEST_F(ContactsPickerTest, AContactWithoutNumbersIsReportedWithNone) {
    presentPicker("10.3");
    tapName("Reza");
    // Reza's card has only FN, so the given and family names are both empty; it has no TEL, so no
    // numbers.
    EXPECT_EQ(screen->told, (std::vector<std::string>{"contact |"}));
    EXPECT_TRUE(screen->numbers.empty());
}

} // namespace
} // namespace contacts_picker_test
