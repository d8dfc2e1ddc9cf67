#pragma once

#include "core/BKReply.h"
#include "core/BKTracedText.h"

// The confirmation of a loan payment ("il2"). Field 0 is a marked packed number: the 13-digit loan
// number and the payment's six-digit trace, then the amount paid (at least one digit), grouped with its
// leading zeros kept. When field 2 is exactly "1" the payment was a fee, worded by "il2.loan.fee"; any
// other payment by the template of the reply's command, action code and message key. Either takes the
// loan number, the amount and the trace, in that order. A shorter field 0, or no field, is
// "ERR_BAD_FORMAT"; a server text is a message.
BKDecoded<BKTracedText> BKDecodeLoanPaymentReceipt(const BKReply& reply);
