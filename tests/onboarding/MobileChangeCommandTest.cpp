/*
 * Checks the two-step number change. Step one sends "cm1" and the new number and only words the
 * reply. Step two sends "cm2", the number and the confirm code; when the bank accepts with action
 * code zero and a usable user code, the run takes the new number and code, the old number's Touch
 * ID item is dropped, and her order notes move in the same save as the number. The command fixture
 * installs a keychain over in-memory keys and a fake biometric prompt, and reads the store through
 * a separate context to see what a later run would find. Subclasses fill the disk or make saves
 * fail; the change then stays pending in BKNewNumberKeeping until a later save, such as an
 * order's, keeps it.
 */
#include "core/BKNewNumberKeeping.h"
#include "core/BKServiceRegistry.h"
#include "core/model/OrderNote.h"
#include "core/model/Setting.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKMobileChangeStepOneService.h"
#include "onboarding/BKMobileChangeStepTwoService.h"
#include "onboarding/BKOnboardingServices.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/FullDisk.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/SaveFailures.h"
#include "testing/TouchIDItem.h"
#include "tests/core/ServiceTestSupport.h"
#include "tests/onboarding/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace mobile_change_command_test {
namespace {

using testing_support::ScriptedReply;

using NumberChangeScreen = testing_support::RecordingDelegateOf<BKMobileChangeStepOneServiceDelegate,
                                                                BKMobileChangeStepTwoServiceDelegate>;

// The last two texts replace the bank's "Number changed" when an accepted change cannot be saved:
// one for a full disk, one for a store another program holds.
const std::map<std::string, std::string> kNumberChangeStrings = {
    {"cm1.sent", "Code sent"},
    {"cm1.taken", "Number taken"},
    {"cm2.done", "Number changed"},
    {"cm2.wrongcode", "Wrong code"},
    {"APPLICATION_UI_INVALIDUSER", "Register again"},
    {"ERR_BAD_FORMAT", "Unreadable"},
    {"http.504", "Gateway"},
    {"MOBILE_NUMBER_NOT_KEPT", "Changed, no room to keep it"},
    {"MOBILE_NUMBER_NOT_KEPT_BUSY", "Changed, not kept yet: busy"}};

class MobileChangeDecoderTest : public DecoderTest {
protected:
    MobileChangeDecoderTest() : DecoderTest(kNumberChangeStrings) {}
};

// The reply is the command word, an action digit and a key. Digit 0 is a success worded from its
// key, 1 is a failure worded from its key, and 2 is a failure with no text. A 504 is "Gateway"
// whatever the body, and a "w.code01" body is told by the text after that prefix.
TEST_F(MobileChangeDecoderTest, StepOneIsASuccessByActionCodeZeroOnly) {
    const std::vector<DecoderCase<BKMobileChangeStepOneReply>> cases = {
        {200, "cm10cm1.sent", BKMobileChangeStepOneReply{true, "Code sent"}},
        {200, "cm11cm1.taken", BKMobileChangeStepOneReply{false, "Number taken"}},
        {200, "cm12cm1.sent", BKMobileChangeStepOneReply{false, ""}},
        {504, "cm10cm1.sent", BKMobileChangeStepOneReply{false, "Gateway"}},
        {200, "w.code01blocked", BKMobileChangeStepOneReply{false, "blocked"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKMobileChangeStepOneService::create()->decode(
                      read(BKMobileChangeStepOneService::kFacts, c.status, c.body)),
                  c.expected)
            << c.body;
    }
}

// "cm20" with a code like "NewCode7" yields that code and the worded key. A code such as "New
// Code" or "<b>" becomes "Register again". "cm21" is worded, the digit 5 is unreadable, and a 504
// turns even a good body into "Gateway".
TEST_F(MobileChangeDecoderTest, StepTwoAcceptsOnlyAUsableUserCodeUnderActionCodeZero) {
    const std::vector<DecoderCase<BKMobileChangeReply>> cases = {
        {200, "cm20cm2.done|NewCode7|", BKMobileChangeReply{"NewCode7", "Number changed"}},
        {200, "cm21cm2.wrongcode", BKReplyError::message("Wrong code")},
        {504, "cm20cm2.done|NewCode7|", BKReplyError::message("Gateway")},
        {200, "cm20cm2.done|New Code|", BKReplyError::message("Register again")},
        {200, "cm20cm2.done|<b>|", BKReplyError::message("Register again")},
        {200, "cm25cm2.done|NewCode7|", BKReplyError::badFormat()},
        {200, "w.code01page", BKReplyError::message("page")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKDecodeMobileChangeReply(read(BKMobileChangeStepTwoService::kFacts, c.status, c.body)),
                  c.expected)
            << c.body;
    }
}

// Sent as the new number and expected in the store after an accepted change. It differs from the
// starting number "09121234567" the other checks expect.
const std::string kNewNumber = "989357770000";

class MobileChangeCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kNumberChangeStrings);
        // A shared keychain over the fixture's in-memory keys and fake prompt, so Touch ID items
        // can be added and looked up inside the test.
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
    }

    std::vector<std::string> answer(BKService& command, const std::string& request, int status,
                                    const std::string& body) {
        screen->events.clear();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // Unlike the login helper, every number-change request ends with "|" and the version.
        network->expect(std::string(kPrefix) + request + "|" + kVersion, ScriptedReply::status(status, body));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<BKMobileChangeStepTwoService> stepTwo() {
        auto command = BKMobileChangeStepTwoService::create();
        command->setMobileNumber(kNewNumber);
        command->setConfirmCode("55555");
        return command;
    }

    // What a fresh connection reads: the stored number and the customers of the stored notes.
    std::vector<std::string> storedNumbers() {
        // A second context on the same store coordinator, so it sees only what was saved, not the
        // changes still pending in the run's own context.
        auto outside = platform::ManagedObjectContext::create(delegate->persistentStoreCoordinator());
        platform::Error error;
        std::vector<std::string> found;
        // Settings are read first and note customers second, so the expected vectors list the
        // stored number before the notes.
        for (const auto& row : outside->executeFetchRequest({Setting::kEntityName, {}, {}, 0}, &error))
            found.push_back(std::dynamic_pointer_cast<Setting>(row)->mobilenumber());
        for (const auto& row : outside->executeFetchRequest({OrderNote::kEntityName, {}, {}, 0}, &error))
            found.push_back(std::dynamic_pointer_cast<OrderNote>(row)->text(OrderNoteColumn::Customer));
        return found;
    }

    // Whether the Touch ID item of this number exists (the fingerprint is approved).
    bool hasTouchIdItem(const std::string& mobile) {
        return testing_support::storedTouchIdPasscode(env, *prompt, mobile).has_value();
    }

    // Members are built before SetUp runs, so the keys and the prompt are ready for the keychain.
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
    std::shared_ptr<NumberChangeScreen> screen = std::make_shared<NumberChangeScreen>();
};

TEST_F(MobileChangeCommandTest, StepOneSendsTheNumberAndTellsEachOutcome) {
    struct Case {
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {200, "cm10cm1.sent", "mobileChangeStepOneServiceSuccessWithString: Code sent"},
        {200, "cm11cm1.taken", "mobileChangeStepOneServiceWithString: Number taken"},
        {200, "w.code01blocked", "mobileChangeStepOneServiceWithString: blocked"},
    };
    for (const auto& c : cases) {
        auto command = BKMobileChangeStepOneService::create();
        command->setMobileNumber(kNewNumber);
        EXPECT_EQ(answer(*command, "cm1 " + kNewNumber, c.status, c.body), std::vector<std::string>{c.event})
            << c.body;
    }
    // None of these step-one replies moves the number.
    EXPECT_EQ(utility().MobileNumber(), "09121234567");
    // Every step-one reply here is archived except the "w.code01" page, hence one row fewer than
    // there are cases.
    EXPECT_EQ(messageRows().size(), cases.size() - 1) << "step-one replies are archived, firewall pages not";
}

TEST_F(MobileChangeCommandTest, AnAcceptedStepTwoMovesToTheNewNumberAndForgetsTheOldTouchIdItem) {
    // Stores a Touch ID item under the current number; the item exists only once the loop has run.
    utility().addItemAsync("Sara5820x");
    env.runLoop().runUntilIdle();
    ASSERT_TRUE(hasTouchIdItem("09121234567"));

    auto command = stepTwo();
    EXPECT_EQ(answer(*command, "cm2 " + kNewNumber + " 55555", 200, "cm20cm2.done|NewCode7|"),
              std::vector<std::string>{"mobileChangeStepTwoServiceSuccessWithString: Number changed"});
    EXPECT_EQ(utility().MobileNumber(), kNewNumber);
    EXPECT_EQ(utility().Code(), "NewCode7");
    EXPECT_FALSE(hasTouchIdItem("09121234567"));
    // An accepted step-two reply is not archived.
    EXPECT_TRUE(messageRows().empty()) << "the reply holds the new user code";
}

// Her notes of money orders follow her to the new number in the same save as the number: when the disk
// refuses it, the next run finds the number and her notes as they were, together; once it can be saved,
// both are the new number.
TEST_F(MobileChangeCommandTest, HerOrderNotesMoveInTheSameSaveAsHerNumber) {
    // An order leaves first, so that a note exists whose customer is the old number.
    ASSERT_TRUE(BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared())
                    ->leave({"j1", "0100987654002", "1000"}));
    const auto storePath = (env.dataFolder() / "Documents" / kVellumarStoreFileName).string();
    // Refusing updates of note rows makes the whole save fail, so the setting row keeps the old
    // number too: number and notes stay together.
    testing_support::refuseStoreWrites(storePath, OrderNote::kEntityName, "UPDATE");
    auto command = stepTwo();
    answer(*command, "cm2 " + kNewNumber + " 55555", 200, "cm20cm2.done|NewCode7|");
    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"09121234567", "09121234567"}));

    testing_support::allowStoreWrites(storePath, OrderNote::kEntityName, "UPDATE");
    // With writes allowed again, the next run finds the new number in both rows.
    relaunch();
    EXPECT_EQ(utility().MobileNumber(), kNewNumber);
    EXPECT_EQ(storedNumbers(), (std::vector<std::string>{kNewNumber, kNewNumber}));
}

// A number change the full disk cannot save stays pending, her notes' move with it; her notes' later
// changes do not wait for it. Once there is room, the booked end of her order and her sighting of it land
// with the number, and the next run finds nothing to tell and nothing cut off.
struct MobileChangeFullDisk {
    testing_support::FullDisk disk; // made before the store is opened
};
// Bases are built in the order listed, so the full disk exists before the command fixture's
// members and SetUp.
class MobileChangeOnAFullDiskTest : public MobileChangeFullDisk, public MobileChangeCommandTest {};

// A change the store cannot save, by each cause that keeps it from the file.
class MobileChangeNotSavedTest : public testing_support::SaveFailures, public MobileChangeCommandTest {
protected:
    // Saves are let through before the command fixture's own teardown runs.
    void TearDown() override {
        letSavesThrough();
        MobileChangeCommandTest::TearDown();
    }

    // A change the bank accepts while `cause` keeps the store from saving: she is told why in place of the
    // bank's words (`told`), number and notes stay pending together, and an order's note, saved before
    // the order leaves, writes them first: under the cause nothing leaves; once it has gone the order
    // leaves, and number and notes are in the file.
    void expectChangeWrittenBeforeAnyOrderLeaves(testing_support::SaveFailure cause,
                                                 const std::string& told) {
        ASSERT_TRUE(BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared())
                        ->leave({"j1", "0100987654002", "1000"}));
        makeSavesFail(cause);
        auto command = stepTwo();
        EXPECT_EQ(answer(*command, "cm2 " + kNewNumber + " 55555", 200, "cm20cm2.done|NewCode7|"),
                  std::vector<std::string>{"mobileChangeStepTwoServiceSuccessWithString: " + told});
        // The pending number lives in BKNewNumberKeeping, so it outlives the command, which is
        // reset below.
        EXPECT_EQ(BKNewNumberKeeping::shared().numberNotKept(), kNewNumber)
            << "kept for the run, not by the command";
        command.reset();
        EXPECT_EQ(BKNewNumberKeeping::shared().notKeptText(), told);
        EXPECT_EQ(utility().MobileNumber(), kNewNumber) << "this run goes on under the bank's number";
        EXPECT_EQ(utility().Code(), "NewCode7");
        // The file still holds the old number in both rows while the run already uses the new one.
        EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"09121234567", "09121234567"}));

        const auto order = [] {
            return BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared())
                ->leave({"j1", "0100987654002", "2000"});
        };
        // An order's note is saved before the order leaves, and that save carries the pending
        // change. While the cause holds, the save fails and the order stays.
        EXPECT_FALSE(order()) << "nothing leaves while the number is unsaved";
        EXPECT_EQ(storedNumbers(), (std::vector<std::string>{"09121234567", "09121234567"}));
        letSavesThrough();
        EXPECT_TRUE(order());
        // Three rows are stored: the setting and the two orders' notes, all under the new number.
        EXPECT_EQ(storedNumbers(), (std::vector<std::string>{kNewNumber, kNewNumber, kNewNumber}));
        EXPECT_EQ(BKNewNumberKeeping::shared().numberNotKept(), "") << "the order's save kept it";
    }
};

TEST_F(MobileChangeNotSavedTest, AChangeAnotherProgramKeepsFromTheFileIsWrittenBeforeAnyOrderLeaves) {
    expectChangeWrittenBeforeAnyOrderLeaves(testing_support::SaveFailure::WriteLock,
                                            "Changed, not kept yet: busy");
}

TEST_F(MobileChangeNotSavedTest, AChangeTheFullDiskKeepsFromTheFileIsWrittenBeforeAnyOrderLeaves) {
    expectChangeWrittenBeforeAnyOrderLeaves(testing_support::SaveFailure::FullDisk,
                                            "Changed, no room to keep it");
}

TEST_F(MobileChangeOnAFullDiskTest, HerNotesChangesDoNotWaitForTheNumbersSave) {
    const auto seen = BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared());
    ASSERT_TRUE(seen->leave({"j1", "0100987654002", "1000"}));
    const auto unseen = BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared());
    ASSERT_TRUE(unseen->leave({"j1", "0100987654002", "2000"}));
    // From here on no save reaches the file until makeRoom.
    disk.fill();
    // One is booked before the number changes, the other after; she sees the first.
    unseen->settle(BKOrderState::Booked, BKOrderCause::None, "7002");
    auto command = stepTwo();
    answer(*command, "cm2 " + kNewNumber + " 55555", 200, "cm20cm2.done|NewCode7|");
    ASSERT_EQ(utility().MobileNumber(), kNewNumber);
    seen->settle(BKOrderState::Booked, BKOrderCause::None, "7001");
    // Marked seen through the test peer, as her sighting would mark it.
    BKOrderNotesTestPeer::markSeen({*seen->note()});
    disk.makeRoom();

    // After the restart, the seen note's row is gone and only the unseen one remains to be told.
    relaunch();
    EXPECT_EQ(utility().MobileNumber(), kNewNumber);
    EXPECT_EQ(rowsInFile(OrderNote::kEntityName), 1) << "the one she saw booked is gone";
    // Outcomes are gathered at launch before they can be taken.
    BKOrderNotes::shared().lookAtLaunch();
    const auto told = BKOrderNotes::shared().takeOutcomesToTell();
    ASSERT_EQ(told.size(), 1u) << "hers, under the new number";
    EXPECT_EQ(told[0].state, BKOrderState::Booked) << "not cut off";
    EXPECT_EQ(told[0].trace, "7002");
}

TEST_F(MobileChangeCommandTest, AnyOtherStepTwoReplyChangesNothing) {
    const std::vector<std::pair<int, std::string>> replies = {{200, "cm21cm2.wrongcode"},
                                                              {504, "cm20cm2.done|NewCode7|"},
                                                              {200, "cm20cm2.done|New Code|"},
                                                              {200, "cm25cm2.done|NewCode7|"},
                                                              {200, "w.code01page"}};
    // Each text belongs to the reply at the same index.
    const std::vector<std::string> texts = {"Wrong code", "Gateway", "Register again", "Unreadable", "page"};
    // The item is in place by the first answer, whose run of the loop finishes the add.
    utility().addItemAsync("Sara5820x");
    for (std::size_t i = 0; i < replies.size(); ++i) {
        auto command = stepTwo();
        EXPECT_EQ(answer(*command, "cm2 " + kNewNumber + " 55555", replies[i].first, replies[i].second),
                  std::vector<std::string>{"mobileChangeStepTwoServiceSuccessWithString: " + texts[i]})
            << replies[i].second;
        // No reply here moves the number or the code, and the Touch ID item stays, as checked
        // after the loop.
        EXPECT_EQ(utility().MobileNumber(), "09121234567") << replies[i].second;
        EXPECT_EQ(utility().Code(), "u42") << replies[i].second;
    }
    EXPECT_TRUE(hasTouchIdItem("09121234567"));
}

TEST_F(MobileChangeCommandTest, AReplayedStepTwoIsWordedButChangesNoSetting) {
    // Registers the onboarding commands so that the registry can find step two by "cm2".
    BKRegisterOnboardingServices();
    const auto replay = BKServiceRegistry::shared().serviceForCommandWord("cm2");
    ASSERT_NE(replay, nullptr);
    replay->replayStoredReply(bytes("cm20cm2.done|NewCode7|"), 200);
    // A replay words the reply but moves neither the number nor the code.
    EXPECT_EQ(replay->parsedMessage(), "Number changed");
    EXPECT_EQ(utility().MobileNumber(), "09121234567");
    EXPECT_EQ(utility().Code(), "u42");
}

} // namespace
} // namespace mobile_change_command_test
