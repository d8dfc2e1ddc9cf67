#pragma once

#include "core/BKCommandFacts.h"
#include "core/BKCurrencyWording.h"
#include "core/BKOrderParties.h"
#include "core/BKReply.h"
#include "core/BKReplyParser.h"
#include "core/BKRequestBuilder.h"
#include "core/BKServiceDelegate.h"
#include "core/VXConnectionDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OrderNote;
class VXConnection;

// What became of one sendData call.
enum class BKSendResult {
    // Handed to the transport; the delegate hears the outcome later.
    Sent,
    // A value held a separator of the request line: the alert was shown and nothing was sent.
    Refused,
    // The network could not be reached: the alert was shown and nothing was posted.
    NetworkUnavailable,
    // The command had already been sent once; nothing happened. Every request needs a new command.
    AlreadySent,
    // The screen had already sent its money order (booked, or perhaps booked): the alert saying so
    // was shown and nothing was sent. Screens answer it, BKService never does.
    OrderAlreadySent,
    // A money order whose note could not be saved on the device: the alert saying so was shown and
    // nothing was sent, since the client could not tell of the order after a crash.
    NotRecorded,
    // A money order like one whose outcome is unknown: the customer is asked whether to send it at all,
    // and it leaves only on her Yes. Screens answer it, BKService never does.
    AwaitingAnswer,
};

// What the client knows of a money order's fate at the bank (a command whose facts say it books an
// order). Other commands stay Unsent.
enum class BKOrderOutcome {
    // Not sent yet.
    Unsent,
    // Handed to the transport; no outcome yet.
    InFlight,
    // The bank answered that it booked the order.
    Booked,
    // The order never reached the bank, or the bank answered that it did not book it (a wrong
    // password, no balance, any text of its own): the same order may be corrected and sent again.
    NotBooked,
    // The request may have reached the bank and no readable answer came back (the connection broke,
    // nothing answered within the idle time-out, the reply could not be read): the bank may have
    // booked it, so the client must not send it again.
    Unknown,
};

// Why a money order's outcome is unknown, as the customer is told.
enum class BKOrderUnknownCause {
    // The outcome is not unknown.
    None,
    // The connection broke after the order had left.
    ConnectionBroke,
    // No answer came within the idle time-out.
    NoAnswer,
    // An answer came that could not be read as the bank's (not text, outside its layout, a gateway's
    // status).
    UnreadableAnswer,
};

// The base of every server command. A screen creates a command (each class has a static create()),
// fills its fields, makes itself the delegate and calls sendData(); the command builds its one line
// of request text, posts it through its own connection and tells the delegate the outcome. The reply
// is archived for the inbox, split and worded here before the command class decodes its own fields.
//
// Ownership: the screen owns the command; the command owns its connection and is the connection's
// delegate; the command's delegate (the screen) is held weakly. A command serves one request: its
// fields and parsed message only grow. Main thread only.
//
// Command classes derive from BKCommand (core/BKCommand.h), which states their facts, request fields
// and decoder to this base; nothing else is meant to be overridden.
class BKService : public VXConnectionDelegate, public std::enable_shared_from_this<BKService> {
public:
    ~BKService() override;
    BKService(const BKService&) = delete;
    BKService& operator=(const BKService&) = delete;

    // The class name the archive records and the registry knows the command by.
    virtual std::string_view className() const = 0;
    // What the command states about itself: its request form, how its reply is read and archived.
    virtual const BKCommandFacts& facts() const = 0;

    // --- Properties ------------------------------------------------------------------------------
    const std::shared_ptr<VXConnection>& connection() const { return connection_; }
    // The delegate if it is still alive.
    std::shared_ptr<BKServiceDelegate> delegate() const { return delegate_.lock(); }
    // Kept weakly. Commands tell their own protocol's messages to a delegate that implements it.
    void setDelegate(std::weak_ptr<BKServiceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::string& commandName() const { return commandName_; }
    void setCommandName(std::string name) { commandName_ = std::move(name); }
    // The reply's HTTP status: 0 before a reply. Set before responseData() only by a replay.
    std::int64_t statusCode() const { return statusCode_; }
    void setStatusCode(std::int64_t code) { statusCode_ = code; }
    const std::string& destName() const { return destName_; }
    void setDestName(std::string name) { destName_ = std::move(name); }
    // The text to show once the reply is parsed; empty after the base parsing means a data reply.
    const std::string& parsedMessage() const { return parsedMessage_; }
    void setParsedMessage(std::string text) { parsedMessage_ = std::move(text); }
    // Set by a replay of a stored reply: the reply is parsed as usual but neither archived nor
    // allowed to change the store.
    bool isManualParseMessage() const { return isManualParseMessage_; }
    void setIsManualParseMessage(bool manual) { isManualParseMessage_ = manual; }

    // --- Amounts with currency (the tables fill themselves on first wording) ----------------------
    const BKCurrencyWording::Table& currencies() const { return currencyWording_.currencies(); }
    const BKCurrencyWording::Table& currenciesFractionalUnit() const {
        return currencyWording_.currenciesFractionalUnit();
    }
    const BKCurrencyWording::Table& currencyDigit() const { return currencyWording_.currencyDigit(); }
    void fillCurrencyDigitHashtable() { currencyWording_.fillCurrencyDigitHashtable(); }
    void fillEnglishHashtable() { currencyWording_.fillEnglishHashtable(); }
    void fillPersianHashtable() { currencyWording_.fillPersianHashtable(); }
    std::optional<std::string> getCurrency(std::string_view code) const {
        return currencyWording_.getCurrency(code);
    }
    std::optional<std::string> getCurrencyFractionalUnit(std::string_view code) const {
        return currencyWording_.getCurrencyFractionalUnit(code);
    }
    std::optional<std::string> getCurrencyDigit(std::string_view code) const {
        return currencyWording_.getCurrencyDigit(code);
    }
    std::string getAmountConsideringCurrencywithAndAnd(std::string_view code, std::string_view digits,
                                                       std::string_view sign) {
        return currencyWording_.getAmountConsideringCurrencywithAndAnd(code, digits, sign);
    }

    // --- Sending ---------------------------------------------------------------------------------
    // Builds requestMessageBody from the settings, commandName and requestParameter. A command with
    // fields appends them to requestParameter in the server's order, then calls this last. When the
    // builder refuses a value, requestMessageBody is left empty.
    virtual void requestMessage();
    // Builds the request; a refused one shows "APPLICATION_UI_NONASCII" and stops before anything
    // else. Then serviceStart, the body to the connection, and the reachability test: without a
    // network the no-connection alert is shown once, serviceNetworkUnavailable is told and nothing
    // is posted. Otherwise the connection posts the body.
    BKSendResult sendData();
    // The same request without serviceStart and without the reachability test (the main menu
    // refreshes the accounts with it when it loads); a refused request is dropped without an alert.
    BKSendResult sendDataInBackground();
    // True when the network can be reached; otherwise shows the no-connection alert and answers false.
    bool testInternetConnection();
    // Stops the connection's idle timer and cancels its transfer; the delegate hears nothing more.
    void invalidate();

    // --- Replies ---------------------------------------------------------------------------------
    // Reads a reply as the command's facts say, then hands it to the command's decoder. The standard
    // reading: the tap sound; a fresh reply that is not a firewall page (a body beginning "w.code01")
    // is archived when the command's replies are; the status is taken from the connection unless a
    // replay preset it; then BKReadReply words it: the firewall page's text, "rcvmsgincorrect" and
    // bodies that cannot be read as "ERR_BAD_FORMAT", status 200 split and worded, 400 and 500 the
    // body looked up as a key, 408, 503 and 504 their "http.NNN" text, any other status "http.error"
    // unless something was worded already. The bare reading: the status (preset or the response's)
    // and the text, nothing else.
    virtual void responseData(const std::vector<std::uint8_t>& data);
    // Parses a stored reply again as the inbox and the last-reply command do: with
    // isManualParseMessage set and the stored status preset, nothing is archived and nothing in the
    // store changes. A stored status of 0 reads as a status the base does not name.
    void replayStoredReply(const std::vector<std::uint8_t>& body, std::int64_t storedStatus);
    // Whether the command's decoder took the last reply for an error (the text shown is then the
    // error's). Nothing is applied for such a reply: it changes no stored row but, when fresh, its
    // entry in the inbox's archive. False before a reply and for a reply the decoder accepted.
    bool replyDecodedToError() const { return replyDecodedToError_; }
    // What became of the order for a command that books one (facts().booksOrder); Unsent otherwise.
    BKOrderOutcome orderOutcome() const { return orderOutcome_; }
    // Why the outcome is Unknown; None for any other outcome.
    BKOrderUnknownCause orderUnknownCause() const { return unknownCause_; }
    // Whom the order moves money between, for a command that books one; nothing for other commands.
    // Before the order leaves, sendData saves a note of it (BKOrderNotes), which the outcome settles:
    // Booked and NotBooked delete it, Unknown keeps it.
    virtual std::optional<BKOrderParties> statedOrderParties() const { return std::nullopt; }
    // True when this command books orders, its order is in flight and its request may have reached
    // the bank (the transport reported body bytes written, or an answer began).
    bool orderMayHaveReachedBank() const;
    // The screen that sent this order, in flight, has gone (a lock, a new root, Back): nobody waits for
    // its outcome, so a like order asks first until it comes, and a booked or unknown outcome is kept
    // to be told when the customer is in (BKOrderNotes::tellOutcomeLater). Nothing for other commands
    // or an order no longer in flight.
    void orderLeftItsScreen();

    // --- The connection's reports ----------------------------------------------------------------
    void connectionStart(VXConnection& connection) final;
    void connectionTimeOut(VXConnection& connection) final;
    void connectionFailedWithError(VXConnection& connection, const platform::Error& error) final;
    void connectionFinishedWithData(VXConnection& connection, const std::vector<std::uint8_t>& data) final;
    // A byte of the request's body has left: from then on the bank may have the order.
    void connectionDidSendBodyDataTotalBytesWrittenTotalBytesExpectedToWrite(
        VXConnection& connection, std::int64_t written, std::int64_t totalWritten,
        std::int64_t totalExpected) final;

    // The request text of the last requestMessage (tests and benchmarks read it; it never reaches a
    // log).
    const std::string& requestBody() const { return requestMessageBody; }
    // What made the last requestMessage refuse the request, or None.
    BKRequestRefusal requestRefusal() const { return refusal_; }

protected:
    BKService();

    // Completes a command made by a class's create(): prepares its connection to the bank's
    // endpoint and registers the command as the connection's delegate, which cannot happen while
    // the object is still being constructed.
    template <class T> static std::shared_ptr<T> finishCreation(std::shared_ptr<T> service) {
        service->prepareConnection();
        return service;
    }

    // The command's own currency wording, for a decoder (a const member) that words amounts: its name
    // tables still fill on the first wording, as the currency properties above show.
    BKCurrencyWording& amountWording() const { return currencyWording_; }

    // The delegate when it is alive and implements the protocol D, else null.
    template <class D> std::shared_ptr<D> delegateAs() const {
        return std::dynamic_pointer_cast<D>(delegate());
    }

    // The command's request fields in the server's order, each in its final text form.
    virtual std::vector<std::string> requestFieldsInOrder() const { return {}; }
    // Decodes a reply read by responseData and tells the delegate.
    virtual void handleReply(const BKReply& /*reply*/) {}
    void setReplyDecodedToError(bool isError) { replyDecodedToError_ = isError; }
    void setBookedTrace(std::string trace) { bookedTrace_ = std::move(trace); }
    // Settles a money order by the fresh reply just decoded (`error` is the decoder's error, null
    // for a value). Answers true when the bank's answer leaves the order's fate unknown (a reply that
    // does not fit its layout or could not be read, or a status that a gateway gives while the bank
    // may still work): the delegate has then been told serviceOrderOutcomeUnknown and the command
    // must not report the reply itself. False for every other command and for a replay.
    bool settleOrderByReply(const BKReply& reply, const BKReplyError* error);

    // The parts of the last status-200 reply. Reads past the end give nothing.
    const std::string& responseCommand() const { return response_.command; }
    const std::string& responseActionCode() const { return response_.actionCode; }
    const std::string& responseMessageKey() const { return response_.messageKey; }
    const std::vector<std::string>& responseMessageParam() const { return response_.messageParams; }
    const std::vector<std::string>& responseMessageParameter() const { return response_.dataFields; }
    const BKReplyParts& responseParts() const { return response_; }

    // The command's request fields in the order sent, each in its final text form.
    std::vector<std::string> requestParameter;
    // The request text built by the last requestMessage.
    std::string requestMessageBody;

private:
    void prepareConnection();
    std::int64_t connectionStatusCode() const;
    void showAlert(std::string_view messageKey) const;
    void showAlertMessage(std::string message) const;
    // The refusal of a request the line cannot carry, naming what it refused in a typed field.
    void showRefusal() const;
    BKSendResult buildRequestForSending();
    // Marks the order's fate unknown for `cause` and tells the delegate, after serviceWillReportOutcome.
    void reportOrderOutcomeUnknown(BKOrderUnknownCause cause);
    // Writes the note of the order about to leave; false when it could not be saved.
    bool noteOrderLeaving();
    // Sets the order's outcome and settles its note by it.
    void settleOrder(BKOrderOutcome outcome, BKOrderUnknownCause cause = BKOrderUnknownCause::None);

    std::shared_ptr<VXConnection> connection_;
    std::weak_ptr<BKServiceDelegate> delegate_;
    std::string commandName_;
    std::int64_t statusCode_ = 0;
    std::string destName_;
    std::string parsedMessage_;
    bool isManualParseMessage_ = false;
    bool replyDecodedToError_ = false;
    bool sent_ = false;
    bool bodyLeft_ = false;
    BKOrderOutcome orderOutcome_ = BKOrderOutcome::Unsent;
    BKOrderUnknownCause unknownCause_ = BKOrderUnknownCause::None;
    std::shared_ptr<OrderNote> orderNote_;
    bool outcomeToldLater_ = false;
    // The trace the bank gave the booked order ("" when its reply names none), told with its outcome
    // when its screen has gone.
    std::string bookedTrace_;
    // The bank's worded refusal of the order, told with its outcome when its screen has gone.
    std::string refusalText_;
    BKRequestRefusal refusal_ = BKRequestRefusal::None;
    std::size_t refusedField_ = 0;
    BKReplyParts response_;
    mutable BKCurrencyWording currencyWording_;
};
