/*
 * Declares "ps2" as the signed-transfer order template specialised with its own facts and its own
 * delegate's text and receipt messages.
 */
#pragma once

#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferCommand.h"

// "ps2": the execution of a digital-signature transfer. Fields and decoding:
// BKSignedTransferOrderCommand.
class BKDigitalSignatureFundTransferStep2Service final
    : public BKSignedTransferOrderCommand<BKDigitalSignatureFundTransferStep2Service,
                                          BKDigitalSignatureFundTransferStep2ServiceDelegate> {
public:
    // The facts mark the command as booking an order that moves money from account to account, and
    // supply the shared order refusal list used to recognise refused replies.
    static constexpr auto kFacts = BKCommandFacts("BKDigitalSignatureFundTransferStep2Service", "ps2")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToAccount)
                                       .refusedWith(kBKSignedTransferOrderRefusals);
    static constexpr auto kTextMessage = &BKDigitalSignatureFundTransferStep2ServiceDelegate::
                                             digitalSignatureFundTransferStep2SuccessWithString;
    // The template delivers booked-transfer replies through this member, with the fields in the
    // delegate's order, and text replies through kTextMessage.
    static constexpr auto kReceiptMessage =
        &BKDigitalSignatureFundTransferStep2ServiceDelegate::
            digitalSignatureFundTransferStep2SuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent;

private:
    friend BKCommand;
    // Only BKCommand, as a friend, can construct the command; the confirmation screen gets it from
    // create().
    BKDigitalSignatureFundTransferStep2Service() = default;
};
