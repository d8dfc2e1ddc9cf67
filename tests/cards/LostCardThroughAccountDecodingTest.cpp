// The replies of blocking a lost card through an account, decoded from reply texts alone.
#include "cards/BKCardMissingAccountStep1Service.h"
#include "cards/BKCardMissingAccountStep2Service.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lost_card_through_account_decoding_test {
namespace {

class LostCardThroughAccountDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"bc1.cards", "Pick a card"},
                             {"card.blocked", "Blocked"},
                             {"bc2.done", "Card [0] blocked [0]."},
                             {"gold", "Gold"}};
        writeTables(table, table);
        setLanguage(kEnglish);
    }

    static BKAccountCards cards(std::optional<std::vector<std::string>> list) {
        BKAccountCards value;
        value.cards = std::move(list);
        value.text = "Pick a card";
        return value;
    }
};

// One field is no list; any other count fits.
TEST_F(LostCardThroughAccountDecodingTest, EveryFieldIsACardButALoneOne) {
    const std::string first = marked("6037991234567890");
    const std::string second = marked("6037991234560001");
    struct Case {
        std::string reply;
        BKDecoded<BKAccountCards> decoded;
    };
    const std::vector<Case> cases = {
        {"bc10bc1.cards|" + first + "|" + second + "|",
         cards(std::vector<std::string>{"6037991234567890", "6037991234560001"})},
        {"bc10bc1.cards|" + first + "|", cards(std::nullopt)},
        // Without fields the reply is a text, so there is nothing to list.
        {"bc10bc1.cards|", BKReplyError::message("Pick a card")},
        {"bc11card.blocked", BKReplyError::message("Blocked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(BKCardMissingAccountStep1Service::create()->decode(ok(c.reply)), c.decoded);
    }
}

// "[0]" gives way to the parameter's text only when the reply carries exactly one.
TEST_F(LostCardThroughAccountDecodingTest, APlaceholderIsFilledOnlyByALoneParameter) {
    struct Case {
        std::string reply;
        BKDecoded<std::string> decoded;
    };
    const std::vector<Case> cases = {
        {"bc20bc2.done~gold~|", BKReplyError::message("Card Gold blocked Gold.")},
        {"bc20bc2.done~silver~|", BKReplyError::message("Card silver blocked silver.")},
        {"bc20bc2.done~gold~gold~|", BKReplyError::message("Card [0] blocked [0].")},
        {"bc20bc2.done", BKReplyError::message("Card [0] blocked [0].")},
        {"bc21card.blocked", BKReplyError::message("Blocked")},
        {"bc20x|" + marked("6037") + "|", std::string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(BKCardMissingAccountStep2Service::create()->decode(ok(c.reply)), c.decoded);
    }
}

} // namespace
} // namespace lost_card_through_account_decoding_test
