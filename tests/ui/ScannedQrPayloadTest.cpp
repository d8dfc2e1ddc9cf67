#include "ui/BKScannedQrPayload.h"

#include "platform/foundation/UserDefaults.h"
#include "testing/TemporaryFolder.h"
#include "tests/ui/QrPayloadFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace scanned_qr_payload_test {
namespace {

using qr_payload_fixtures::kDefaultKeyCleaned;
using qr_payload_fixtures::kDefaultKeyPayload;

// Made apart from this code too: "IR-42 ok\n" in one block under the key "shortkey" (zero-padded) and the
// zero IV.
constexpr const char* kShortKeyPayload = "hZ/y+oLh5Kx/ciYMVojxeQ==";
// "ab" followed by the bytes ff fe (never UTF-8), in one block under the default key and IV.
constexpr const char* kBadUtf8Payload = "6AicfNKAvfEwRG4K7HurLQ==";

BKQrPayloadCipher defaultCipher() {
    testing_support::TemporaryFolder folder;
    return BKQrPayloadCipherFromDefaults(platform::UserDefaults(folder.path() / "defaults"));
}

TEST(ScannedQrPayloadTest, DecryptsAndCleansOrGivesNothing) {
    const BKQrPayloadCipher shortKey{"shortkey", ""};
    const BKQrPayloadCipher overlongKey{"K7Q2ZX91mopwRa34!", "rtb3817#9&^wqk62"};
    const BKQrPayloadCipher overlongIV{"K7Q2ZX91mopwRa34", "rtb3817#9&^wqk62!"};
    struct Case {
        std::string scanned;
        BKQrPayloadCipher cipher;
        std::string payload;
    };
    const Case cases[] = {
        {kDefaultKeyPayload, defaultCipher(), kDefaultKeyCleaned},
        {qr_payload_fixtures::kDefaultKeyPayloadAsScanned, defaultCipher(), kDefaultKeyCleaned},
        {kShortKeyPayload, shortKey, "IR-42ok"},
        // Under the wrong key the blocks decrypt to bytes that are not UTF-8 text.
        {kShortKeyPayload, defaultCipher(), ""},
        {kBadUtf8Payload, defaultCipher(), ""},
        // Fifteen bytes: not whole blocks.
        {"Jw5RX9Eopucxc7NiWqm4", defaultCipher(), ""},
        {"Jw5RX9Eopucxc7NiWqm4dgV/lx2zeTwcAfJ4sgWghGw=", overlongKey, ""},
        {"Jw5RX9Eopucxc7NiWqm4dgV/lx2zeTwcAfJ4sgWghGw=", overlongIV, ""},
        {"Jw5RX", defaultCipher(), ""}, // not whole bytes
        {"", defaultCipher(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKDecodeScannedQrPayload(c.scanned, c.cipher), c.payload) << c.scanned;
    }
}

TEST(ScannedQrPayloadTest, KeyAndIVAreSettingsWithTheProducersValuesAsDefaults) {
    testing_support::TemporaryFolder folder;
    platform::UserDefaults defaults(folder.path() / "defaults");
    const auto initial = BKQrPayloadCipherFromDefaults(defaults);
    EXPECT_EQ(initial.key, "K7Q2ZX91mopwRa34");
    EXPECT_EQ(initial.iv, "rtb3817#9&^wqk62");

    defaults.setObject(kBKQrPayloadKeySetting, std::string("shortkey"));
    defaults.setObject(kBKQrPayloadIVSetting, std::string(""));
    const auto changed = BKQrPayloadCipherFromDefaults(defaults);
    EXPECT_EQ(BKDecodeScannedQrPayload(kShortKeyPayload, changed), "IR-42ok");

    // A setting that is not a text leaves its default in place.
    defaults.setObject(kBKQrPayloadKeySetting, std::int64_t{7});
    EXPECT_EQ(BKQrPayloadCipherFromDefaults(defaults).key, "K7Q2ZX91mopwRa34");
}

} // namespace
} // namespace scanned_qr_payload_test
