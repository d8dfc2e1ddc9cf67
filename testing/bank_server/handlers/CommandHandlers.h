#pragma once

#include "testing/bank_server/CommandContext.h"

// One handler per command word, each in its own file beside this header and listed in
// StandardCommands.cpp with the form of its request.

namespace test_bank {

// "vrs CURRENT_VERSION": tells the client whether a newer version than the one it runs is offered.
BankReply handleCheckVersion(const CommandContext& context);

// "lgt": acknowledges a logout.
BankReply handleLogout(const CommandContext& context);

// "lif": the customer's account list (see AccountListReply.h for its fields).
BankReply handleUpdateAccountInfo(const CommandContext& context);

// "new NUMBER PASSWORD": registers one of the customer's accounts; refused for another's account or a
// wrong password. Replies with the account list.
BankReply handleAddAccount(const CommandContext& context);

// "rmv NUMBER": removes one of the customer's accounts. Replies with the account list.
BankReply handleDeleteAccount(const CommandContext& context);

// "def NUMBER": makes one of the customer's accounts the default. Replies with the account list.
BankReply handleSetDefaultAccount(const CommandContext& context);

// "register+IDENTIFIER+DEVICE" (open to anyone): starts registering the request's mobile number and
// sends it a verification code. "OK", a sentence, or status 400 "password.locked".
BankReply handleRegister(const CommandContext& context);

// "confirm+CODE": checks the code; "OK3" for a number the bank knows, "OK2" for a new one, "OK5" once
// three wrong codes have locked the registration, otherwise a sentence.
BankReply handleConfirm(const CommandContext& context);

// "save+PASSCODE": ends a confirmed registration with the passcode and issues the user code
// ("user=CODE&mobile=M"); a new number becomes a new customer.
BankReply handleSave(const CommandContext& context);

// "lgn PASSCODE": "OK", "password.wrong" or "password.locked" (see PasscodeCheck.h).
BankReply handleLogin(const CommandContext& context);

// "cm1 NEWMOBILE": sends a verification code to the new number.
BankReply handleMobileChangeStepOne(const CommandContext& context);

// "cm2 NEWMOBILE CODE": moves the customer to the new number and issues a new user code.
BankReply handleMobileChangeStepTwo(const CommandContext& context);

// "reset+DESCRIPTION" (open to anyone): starts a passcode reset and sends a verification code.
BankReply handleResetPasscode(const CommandContext& context);

// "rstfin+CODE+ACCOUNT+CARD+SECONDPIN+PASSCODE" (open to anyone): finishes the reset; the body of a
// status-200 reply is the new user code.
BankReply handleResetConfirm(const CommandContext& context);

// "cpw CURRENT NEW": changes the passcode.
BankReply handleChangePasscode(const CommandContext& context);

// "pin OLD NEW CONFIRM ACCOUNTCODE": changes an account's password.
BankReply handleChangeAccountPassword(const CommandContext& context);

// "msspsave" (open to anyone): the first SIM-card login after installation; issues the user code.
BankReply handleSimCardFirstLogin(const CommandContext& context);

// "mssplgn": the SIM-card login; "OK" when it is active, else "NOTACTIVATED".
BankReply handleSimCardLogin(const CommandContext& context);

// "mssplgna PASSCODE": the SIM-card login with the passcode.
BankReply handleSimCardPasscodeLogin(const CommandContext& context);

// "mssplgns": activates the SIM-card login.
BankReply handleSimCardActivation(const CommandContext& context);

// "sif": the service information text.
BankReply handleServiceInfo(const CommandContext& context);

// "bal PASSWORD ACCOUNTCODE": the account's balance with the bank's date and time, and its available
// amount when part of the balance is held.
BankReply handleAccountBalance(const CommandContext& context);

// "ctb PASSWORD ACCOUNTCODE": the total balance of the customer's accounts in that account's currency.
BankReply handleTotalBalance(const CommandContext& context);

// "aci PASSWORD ACCOUNTCODE": the customer number.
BankReply handleCustomerNumber(const CommandContext& context);

// "trn PASSWORD ACCOUNTCODE": the account's mini statement: balance, movements, account.
BankReply handleMiniStatement(const CommandContext& context);

// "rep NUMBER PASSWORD": the account list, once an account's password is given; the account receives
// transfers to the customer's mobile number from then on.
BankReply handleTransferAccountList(const CommandContext& context);

// "tmp PASSWORD ACCOUNTCODE": the account's permission to receive transfers to the mobile number.
BankReply handleTransferToMobilePermission(const CommandContext& context);

// "gap CARD SECONDPIN NUMBER": an account's password, for the holder of a card and its second PIN.
BankReply handleAccountPasswordWithCard(const CommandContext& context);

// "acn NUMBER": the name of the owner of an account of the bank.
BankReply handleIbanOwnerName(const CommandContext& context);

// "srv [KIND] NUMBER PASSWORD [AMOUNT]": starts a one-way service on an account.
BankReply handleOneWayService(const CommandContext& context);

// "dis [KIND] NUMBER": stops one-way services on an account.
BankReply handleDeleteOneWayService(const CommandContext& context);

// "srp NUMBER PASSWORD": moves the customer's one-way services onto one account.
BankReply handleServiceTransfer(const CommandContext& context);

// "tn1 ACCOUNTCODE DESTINATION AMOUNT 3": the inquiry of a transfer to another account of the bank: the
// destination's owner and how the transfer is confirmed. Moves no money.
BankReply handleTransferInquiry(const CommandContext& context);

// "tn2 PASSWORD ACCOUNTCODE DESTINATION AMOUNT SETTLEMENT [TOKENTYPE]": books the transfer once the
// account password or the token confirms it; replies with the receipt and the source's new balance.
BankReply handleTransferOrder(const CommandContext& context);

// "ps1"/"pl1 ACCOUNTCODE DESTINATION AMOUNT 3": the inquiry of a signed transfer to another account of
// the bank, from an account that signs (a confirmation record of mode 1 or 2). Moves no money.
BankReply handleSignedTransferInquiry(const CommandContext& context);

// "ps2"/"pl2 ACCOUNTCODE DESTINATION AMOUNT": books the signed transfer; no password.
BankReply handleSignedTransferOrder(const CommandContext& context);

// "tn0 PASSWORD ACCOUNTCODE DESTINATION AMOUNT SETTLEMENT": a transfer to an own (or any) account of
// the bank in one step, confirmed by the source account's password; replies as "tn2".
BankReply handleTransferToMyAccount(const CommandContext& context);

// "ct1 ACCOUNTCODE CARD AMOUNT": the inquiry of a transfer from a rial account to a card of the bank or of
// another bank: the card's owner and how the transfer is confirmed (as "tn1"). Moves no money.
BankReply handleTransferFromAccountToCardInquiry(const CommandContext& context);

// "ct2 PASSWORD ACCOUNTCODE ACCOUNTNUMBER CARD AMOUNT SETTLEMENT [TOKENTYPE]": books a transfer from a
// rial account to a card once the account password or the token confirms it (as "tn2"); replies with the
// receipt and the source's new balance.
BankReply handleTransferFromAccountToCardOrder(const CommandContext& context);

// "tm1 ACCOUNTCODE +MOBILE AMOUNT": the inquiry of a transfer from a rial account to an account of a mobile
// number's owner: the owner's name, the accounts listed for the number, and whether the sender confirms
// with a token ("1" and the types) or the account password ("0" and "-"). Moves no money.
BankReply handleTransferToMobileInquiry(const CommandContext& context);

// "tm2 PASSWORD ACCOUNTCODE DESTINATION AMOUNT +MOBILE SETTLEMENT [TOKENTYPE]": books a transfer to one of
// the accounts listed for the number once the password or the token confirms it; replies with the result
// record (source, destination, date, trace, the number as "09...", amount) and the source's new balance.
BankReply handleTransferToMobileOrder(const CommandContext& context);

// "ct3 SOURCECARD DESTINATIONCARD AMOUNT": the inquiry of a transfer from one of the customer's cards to a
// card of the bank or of another bank: the owner, the number "ct4" must name the source card by, and the
// repeat marker. Moves no money.
BankReply handleTransferCardToCardInquiry(const CommandContext& context);

// "ct4 SOURCE DESTINATIONCARD AMOUNT SECONDPIN CVV2 YYMM SETTLEMENT": makes a card-to-card transfer; the
// source is the number "ct3" gave the card. Replies with the two cards, the time, the amount and the trace.
BankReply handleTransferCardToCardOrder(const CommandContext& context);

// "tn6 ACCOUNTCODE IBAN AMOUNT PAYMENTID": the inquiry of a transfer from a rial account to another bank's
// account named by the 24 digits of its IBAN: the owner, the echoed payment identifier and how the
// transfer is confirmed (as "tn1"). Moves no money.
BankReply handlePayaTransferInquiry(const CommandContext& context);

// "tn5 ACCOUNTCODE IBAN AMOUNT PAYMENTID PASSWORD [TOKENTYPE]": books the IBAN transfer once the account
// password or the token confirms it; replies with the IBAN, a six-digit trace and the amount.
BankReply handlePayaTransferOrder(const CommandContext& context);

// "gtl": the transfer limits of the customer's accounts that have them: per account its number, the
// maximums within the bank, by IBAN and by token, and the available amounts in the same order.
BankReply handleTransferLimits(const CommandContext& context);

// "mtn PASSWORD ACCOUNTCODE AMOUNT KIND": sets the maximum of one kind of transfer (1 within the bank, 2
// by IBAN, 3 by token) of an account that has limits.
BankReply handleSetTransferCeiling(const CommandContext& context);

// "blc CARD SECONDPIN": the card's balance with the bank's date and time, in two to four fields by the
// card's kind.
BankReply handleCardBalance(const CommandContext& context);

// "cts CARD SECONDPIN": the card statement: balance (or "-"), signed records with "c." and "t." codes,
// the card's head and the balance's sign.
BankReply handleCardStatement(const CommandContext& context);

// "lca CARD SECONDPIN_OR_PIN": blocks a lost card until the bank is reset.
BankReply handleCardMissing(const CommandContext& context);

// "cal CARD SECONDPIN": the card's last digits and the account it is tied to.
BankReply handleCardRelationAccount(const CommandContext& context);

// "wpa CARD SECONDPIN AMOUNT MOBILE": a cardless withdrawal ticket for an amount in steps of 50000.
BankReply handleTicketATM(const CommandContext& context);

// "bc1 ACCOUNTCODE ACCOUNTPASSWORD PIN": the account's cards, the PIN being one of theirs.
BankReply handleAccountCardList(const CommandContext& context);

// "bc2 CARD PIN": blocks a card chosen from an account's list; the text carries "[0]" and the card's last
// four digits as its one message parameter.
BankReply handleCardMissingFromAccountList(const CommandContext& context);

// "pg1 CARD BILLID PAYMENTID": the inquiry of an unpaid bill to be paid by one of the customer's cards
// ("reset.wrongcard", "card.blocked", "bill.unknown", "bill.paid"): the type's key "b" and the type code
// and the amount in rials as parameters, then the card and the identifiers as marked packed numbers.
BankReply handleCardBillInquiry(const CommandContext& context);

// "pg4 ACCOUNTCODE BILLID PAYMENTID": the same from the account with that code ("acc.unknown"), naming the
// account's 13-digit number.
BankReply handleAccountBillInquiry(const CommandContext& context);

// "pg2 CARD BILLID PAYMENTID SECONDPIN": pays the bill from the card's account once; the receipt has the
// type code, the amount, the bank's date and time, the trace, the bill identifier and the card's issuer
// with its last four digits. "bill.account.notrial" for an account not in rials,
// "bill.balance.insufficient" when the available balance does not cover the bill.
BankReply handleCardBillPayment(const CommandContext& context);

// "pg5 ACCOUNT BILLID PAYMENTID PASSWORD": pays the bill from the account of that number with its
// password ("acc.unknown", "acc.wrongpassword"); the receipt as "pg2"'s without the card.
BankReply handleAccountBillPayment(const CommandContext& context);

// "pgs FIRSTDAY LASTDAY" (YYYYMMDD each): the bills the customer paid on those days and the days between,
// in the order paid, one field each: the type code, the day, the bill identifier, "#" and the amount
// (both marked packed numbers). "pgs.none" when there is none.
BankReply handlePaidBills(const CommandContext& context);

// "tcc CARD AMOUNT SECONDPIN MOBILE [OPERATOR]": tops up the mobile number ("09" and nine digits) from the
// card's rial account; the reply's two fields are the number and the amount as plain text.
BankReply handleCardTopup(const CommandContext& context);

// "scc CARD OPERATOR AMOUNT SECONDPIN": sells a charge code at one of the operator's prices from the card's
// rial account; the reply is the charge record and the card's issuer with its last four digits.
BankReply handleCardSimCharge(const CommandContext& context);

// "sca ACCOUNTCODE OPERATOR AMOUNT PASSWORD": the same from the account with that code; the record alone.
BankReply handleAccountSimCharge(const CommandContext& context);

// "sci": the customer's last three charge codes, newest first.
BankReply handleLastCharges(const CommandContext& context);

// "scd YYYYMMDD": the customer's charge codes bought on that day of the bank's clock, in order bought.
BankReply handleChargesOfTheDay(const CommandContext& context);

// The transfers started from a QR transfer request (QRCodeTransfers.cpp): the ordinary transfer of the
// word in brackets under a word of their own, each with the payer's mobile number.
// "tq1 ACCOUNTCODE DESTINATION AMOUNT MOBILE SETTLEMENT" ("tn1").
BankReply handleQRCodeTransferInquiry(const CommandContext& context);
// "cq1 ACCOUNTCODE CARD AMOUNT MOBILE SETTLEMENT" ("ct1"; field 0 without the card's digits).
BankReply handleQRCodeTransferFromAccountToCardInquiry(const CommandContext& context);
// "tq2 PASSWORD ACCOUNTCODE DESTINATION AMOUNT SETTLEMENT MOBILE" ("tn2").
BankReply handleQRCodeTransferOrder(const CommandContext& context);
// "cq2 PASSWORD ACCOUNTCODE ACCOUNTNUMBER CARD AMOUNT SETTLEMENT MOBILE" ("ct2").
BankReply handleQRCodeTransferFromAccountToCardOrder(const CommandContext& context);
// "cq3 SOURCECARD DESTINATIONCARD AMOUNT" ("ct3" without the repeat marker).
BankReply handleQRCodeTransferCardToCardInquiry(const CommandContext& context);
// "cq4 SOURCE DESTINATIONCARD AMOUNT SECONDPIN CVV2 YYMM MOBILE SETTLEMENT" ("ct4").
BankReply handleQRCodeTransferCardToCardOrder(const CommandContext& context);
// "tq6 ACCOUNTCODE IBAN AMOUNT PAYMENTID MOBILE" ("tn6", always with the confirmation mode).
BankReply handleQRCodePayaTransferInquiry(const CommandContext& context);
// "tq5 ACCOUNTCODE IBAN AMOUNT PAYMENTID PASSWORD MOBILE" ("tn5").
BankReply handleQRCodePayaTransferOrder(const CommandContext& context);

// "sp1 CARD SERVICEID PAYMENTID": the inquiry of an unpaid special payment ("special.unknown",
// "special.paid") to be paid by one of the customer's cards ("reset.wrongcard", "card.blocked") or by
// another bank's debit card ("special.card.credit" for a credit card): the card and the identifiers as
// marked packed numbers, the amount as plain digits, then the organisation, the service and the note with
// their characters in reverse order.
BankReply handleSpecialPaymentInquiry(const CommandContext& context);

// "sp2 CARD SERVICEID PAYMENTID SECONDPIN": pays the special payment once. An own card's second PIN is
// checked and its rial account must cover the amount ("special.account.notrial",
// "special.balance.insufficient"); another bank's card is its issuer's to check, so any second PIN of 5 to
// 12 digits passes and no account here moves. The receipt: the amount, the bank's day, the trace, the two
// identifiers, the card's issuer with its last four digits (marked packed) and the payment PIN as it is.
BankReply handleSpecialPayment(const CommandContext& context);

// "caa CHEQUE PASSWORD ACCOUNTCODE AMOUNT": registers the amount of a cheque (ten digits) of one of the
// customer's current accounts.
BankReply handleChequeAmount(const CommandContext& context);

// "chk CHEQUE PASSWORD ACCOUNTCODE": what the bank holds of a cheque: its amount and maturity date.
BankReply handleChequeInquiry(const CommandContext& context);

// "chd ACCOUNTCODE CHEQUE AMOUNT DATE": registers a cheque's amount and maturity date (YYYYMMDD); no
// password.
BankReply handleChequeMaturityDate(const CommandContext& context);

// "cht ACCOUNTNUMBER PASSWORD": the cheque transmission request of one of the customer's current accounts
// named by its 13 digits.
BankReply handleChequeTransmission(const CommandContext& context);

// "cur CODE": a currency's three rates with their days and times, in one unmarked packed field after the
// code; the code is matched without regard to case.
BankReply handleExchangeRates(const CommandContext& context);

// "buz": the customer's last reply to any other command (status and text) sent again unchanged;
// "rcvmsgincorrect" before the customer's first command.
BankReply handleLastReply(const CommandContext& context);

// "loi LOAN ACCOUNTCODE PASSWORD" and "il1" alike: one of the customer's loans as its record of plain
// digits, once the paying account's password is right ("loan.unknown" for a loan that is not the
// customer's): field 0 the mark "1", "0", the number and, padded, the instalment, the first day paid, the
// overdue count and the debt (a fee-only loan: zeros, then its fee); field 1 the holder; then, unless
// fee-only, the last day due and the counts with the debt and penalty and the amount paid to date.
BankReply handleLoanInformation(const CommandContext& context);
BankReply handleLoanPaymentInquiry(const CommandContext& context);

// "il2 ACCOUNTCODE LOAN PASSWORD AMOUNT PAYABLE": pays a fee whole or any part of a loan's debt from the
// account ("loan.amount", "loan.balance.insufficient" on the available balance); the payable amount is
// the client's own check and is not read. The receipt: the number, a six-digit trace and the amount as
// one marked packed number, the account, and "1" for a fee or "0".
BankReply handleLoanPayment(const CommandContext& context);

// "ln1 ACCOUNTCODE IBAN AMOUNT PAYMENTID": the inquiry about another bank's loan (an "otherloan" record)
// paid from the customer's rial account: the account code, the account (marked packed), the IBAN's 24
// digits (packed, no marker), the amount (marked packed), the owner and the payment identifier as sent,
// then the loan's mode when it has one and, in mode "1", its token types joined by ",". Refusals:
// "acc.unknown", "ln1.iban.badnumber", "ln1.loan.unknown", "ln1.currency", "loan.amount".
BankReply handleOtherBankLoanInquiry(const CommandContext& context);

// "lon ACCOUNTCODE IBAN AMOUNT PAYMENTID PASSWORD [TOKENTYPE]": the refusals of "ln1", then the
// confirmation by the loan's mode ("lon.token.type", "acc.wrongpassword", "tn.token.wrong") and
// "loan.balance.insufficient"; pays from the available balance. The receipt: the IBAN's digits, a
// six-digit trace and the amount as one marked packed number.
BankReply handleOtherBankLoanPayment(const CommandContext& context);

// "gil": every insurance type of the data set, in its order, one field "ID, NAME" each (a type listed
// twice is sent twice); "ins.none" when there is none.
BankReply handleInsuranceList(const CommandContext& context);

// "ipo PASSWORD ACCOUNTCODE AMOUNT TYPE INSURANCEID": pays a premium of an offered type ("ins.unknown")
// for an insurance identifier of 1 to 20 digits ("ins.badid") from the account, which must cover the
// amount ("ins.amount", "ins.balance.insufficient" on the available balance). The receipt: the account's
// 13 digits, the bank's day, a four-digit trace and the amount as one marked packed number, then the
// type's last listed name and the identifier.
BankReply handleInsurancePayment(const CommandContext& context);

// "cbi CHEQUE PASSWORD ACCOUNTCODE": the statement of the cheque book of the customer's current account
// that holds the cheque ("cbi.unknown"): its serial, first and last cheques, leaves, used and cancelled
// counts and its day of issue "yyyy/mm/dd", as plain fields.
BankReply handleChequeBookStatement(const CommandContext& context);

// "rmd PASSWORD ACCOUNTCODE": once the account's password is right, forgets every account of the
// customer; "rmd0|REFERENCE|", the reference the bank's date and time as one marked packed number.
BankReply handleEraseServerData(const CommandContext& context);

// "dfs SECONDPIN CARD PASSWORD ACCOUNTCODE", one pair empty: deactivates the financial services once the
// card's second PIN ("reset.wrongcard") or the account's password is right; "dfs0dfs.done".
BankReply handleDeactivateFinancialServices(const CommandContext& context);

} // namespace test_bank
