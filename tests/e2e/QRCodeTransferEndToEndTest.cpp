// The transfers started from a QR transfer request are sent by no screen yet: the reader of a scanned
// request hands its text to nothing. Their orders are money orders all the same, so the execution of a
// transfer to another account ("tq2") goes here from its command, as Sara logged in, against the local
// HTTPS test bank: booked once with its receipt, and an answer lost once the order left is told as an
// unknown outcome, never as a failure the customer could take for "not booked".
#include "core/BKAmount.h"
#include "core/BKService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoService.h"
#include "testing/RecordingDelegate.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qr_code_transfer_end_to_end_test {
namespace {

using Order = BKQRCodeTransferToAnotherAccountStepTwoService;
using Receiver = testing_support::RecordingDelegateOf<BKQRCodeTransferToAnotherAccountStepTwoServiceDelegate>;

constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kRezaRial = "0100987654002";

class QRCodeTransferEndToEndTest : public SaraLoggedInTest {
protected:
    // Sara's order of 5,000,000 rials from her rial account to Reza's, with her password, as a request
    // with her mobile number would carry it.
    std::shared_ptr<Order> order() {
        auto order = Order::create();
        order->setAccountCode("j1");
        order->setAccountPassword(bank.bank().data().findAccount(kSaraRial)->password);
        order->setDestinationAccountNumber(kRezaRial);
        order->setAmount(*BKAmount::fromDigits("5000000"));
        order->setDestAccountOwner("Reza Karimi");
        order->setMobileNo("09121110001");
        order->setDelegate(receiver);
        return order;
    }

    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

TEST_F(QRCodeTransferEndToEndTest, TheOrderToAnotherAccountIsBookedOnce) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaRial);
    auto sent = order();
    const std::string outcome = testing_support::sendAndAwaitOutcome(env, *sent, *receiver);
    EXPECT_EQ(outcome.rfind("QRCodeTransferToAnotherAccountStepTwoServiceSuccessNShare", 0), 0u) << outcome;
    EXPECT_EQ(sent->orderState(), BKOrderState::Booked);
    expectBookedOnce("tq2", kSaraRial);
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 5000000);
    EXPECT_EQ(balanceOf(kRezaRial), rezaBefore + 5000000);
}

TEST_F(QRCodeTransferEndToEndTest, AnAnswerLostOnTheWayLeavesTheOutcomeUnknown) {
    for (const LostAnswer& lost : kLostAnswers) {
        SCOPED_TRACE(lost.name);
        bank.bank().reset();
        ASSERT_EQ(bank.bank().control(lost.control), "");
        auto sent = order();
        receiver->events.clear();
        ASSERT_EQ(sent->sendData(), BKSendResult::Sent);
        ASSERT_NO_FATAL_FAILURE(outwaitASilentBank(lost, [&] { return sent->orderMayHaveReachedBank(); }));
        ASSERT_TRUE(env.runUntil([&] { return receiver->heardOutcome(); })) << "no outcome";
        EXPECT_EQ(receiver->events, (std::vector<std::string>{"start", "serviceOrderOutcomeUnknown"}));
        EXPECT_EQ(sent->orderState(), BKOrderState::Unknown);
        EXPECT_EQ(bank.bank().bookings().size(), lost.booked ? 1u : 0u);
    }
}

} // namespace
} // namespace qr_code_transfer_end_to_end_test
