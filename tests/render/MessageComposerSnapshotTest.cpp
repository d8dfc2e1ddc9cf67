// The message composer over a screen, drawn with the real fonts in both languages of the client: its
// words and the side its text is set from follow the client's language.
#include "platform/services/MessageComposeViewController.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

namespace message_composer_snapshot_test {
namespace {

class MessageComposerSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    MessageComposerSnapshotTest() : ScreenSnapshotFixture({}) {}
};

TEST_P(MessageComposerSnapshotTest, TheComposerSpeaksTheClientsLanguage) {
    auto screen = platform::ViewController::make();
    driver.showScreen(screen);
    auto composer = platform::MessageComposeViewController::create();
    composer->setRecipients({"09121110001"});
    composer->setBody(english()
                          ? "MCI charge of 20,000 Rial bought.\nCode: 4716000000209458"
                          : "شارژ همراه اول به مبلغ 20,000 ریال خریداری شد.\nرمز شارژ: 4716000000209458");
    screen->presentViewController(composer, false);
    driver.advance(1);
    expectScreenMatches("message_composer");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MessageComposerSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace message_composer_snapshot_test
