/*
 * Declares "pl2" as the signed-transfer order template specialised with its own facts and its own
 * delegate's text and receipt messages.
 */
#pragma once

#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2ServiceDelegate.h"
#include "mobile_qr_transfers/BKSignedTransferCommand.h"

// "pl2": the execution of a multi-signatory transfer, the digital-signature execution under another
// word. Fields and decoding: BKSignedTransferOrderCommand.
class BKDigaranEmzaDigitalStep2Service final
    : public BKSignedTransferOrderCommand<BKDigaranEmzaDigitalStep2Service,
                                          BKDigaranEmzaDigitalStep2ServiceDelegate> {
public:
    // These facts match those of "ps2" apart from the names: the command books an order, moves
    // money from account to account and is refused with the shared order refusal list.
    static constexpr auto kFacts = BKCommandFacts("BKDigaranEmzaDigitalStep2Service", "pl2")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToAccount)
                                       .refusedWith(kBKSignedTransferOrderRefusals);
    // The template calls these two delegate members, one for a text reply and one for a booked
    // transfer.
    static constexpr auto kTextMessage =
        &BKDigaranEmzaDigitalStep2ServiceDelegate::digaranEmzaDigitalStep2ServiceSeccessWithString;
    static constexpr auto kReceiptMessage =
        &BKDigaranEmzaDigitalStep2ServiceDelegate::
            digaranEmzaDigitalStep2ServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent;

private:
    friend BKCommand;
    // The private constructor, with BKCommand as a friend, leaves construction to BKCommand.
    BKDigaranEmzaDigitalStep2Service() = default;
};
