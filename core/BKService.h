#pragma once

#include "core/BKCommandFacts.h"
#include "core/BKCurrencyWording.h"
#include "core/BKMoneyWay.h"
#include "core/BKReply.h"
#include "core/BKReplyParser.h"
#include "core/BKRequestBuilder.h"
#include "core/BKServiceDelegate.h"
#include "core/VXConnectionDelegate.h"
#include "core/orders/BKOrderParties.h"
#include "core/orders/BKOrderState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKOrder;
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
    // A money order whose note could not be saved on the device: the alert saying so, by its cause, was
    // shown (one about the device, which stays over a new root) and nothing was sent, since the client
    // could not tell of the order after a crash.
    NotRecorded,
    // The request would go without her registered number, which the bank refuses as an expired login: the
    // settings hold none while the device has a user code (her settings could not be read this run), or
    // the application's store did not open at launch. The alert saying so (and that opening the app again
    // may mend it) was shown and nothing was sent.
    WithoutHerNumber,
    // The request would name one of her accounts by a code that another of her accounts holds too (a
    // customer with more than ten accounts of a type): the bank could read it as the other account. The
    // alert saying so, and that the bank's other channels serve the account, was shown and nothing was
    // sent; a money order is neither asked about as a like order nor noted.
    SharedAccountCode,
    // A money order like one whose outcome is unknown: the customer is asked whether to send it at all,
    // and it leaves only on her Yes. Screens answer it, BKService never does.
    AwaitingAnswer,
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
    // Builds the request; a refused one shows "APPLICATION_UI_NONASCII", one that would go without her
    // number (WithoutHerNumber) "STORE_NOT_OPENED_NOTHING_SENT", and one that names an account by a code
    // two of hers share (SharedAccountCode) "ACCOUNT_CODE_SHARED_NOTHING_SENT", and stops before anything
    // else. Then
    // serviceStart, the body to the connection, and the reachability test: without a network the
    // no-connection alert is shown once, serviceNetworkUnavailable is told and nothing is posted. A money
    // order's note is saved next (told by its cause when it cannot be, and nothing posted). Otherwise the
    // connection posts the body.
    BKSendResult sendData();
    // The same request without serviceStart and without the reachability test (the main menu
    // refreshes the accounts with it when it loads); a refused request, one without her number or one
    // naming a shared account code, is dropped without an alert.
    BKSendResult sendDataInBackground();

    // --- The account the request names ----------------------------------------------------------------
    // The `accountcode` of her account that the request carries, for a command that names one of her
    // accounts by its code (the class states which of its fields: BKCommand's kAccountCodeField); nothing
    // for any other command. Read through one name, whatever the class calls its field.
    virtual std::optional<std::string> accountCodeSent() const { return std::nullopt; }
    // Sets that field; false, and nothing changes, for a command that names no account by its code. The
    // screens set the field through the command's own setter; this one name lets the tests that go over
    // every registered command fill it alike.
    virtual bool setAccountCodeSent(std::string /*code*/) { return false; }
    // True when the request names an account by a code that two or more of her stored accounts hold
    // (BKIsSharedAccountCode): sendData refuses such a request (SharedAccountCode) before anything else,
    // and a screen's order gate does not ask about it as a like order.
    bool namesSharedAccountCode() const;
    // True when the network can be reached; otherwise shows the no-connection alert and answers false.
    // For a command that books an order the alert is one about the device (core/BKDeviceAlert.h): it
    // stays over a new root, so a lock does not take away that her order did not leave.
    bool testInternetConnection();
    // Stops the connection's idle timer and cancels its transfer; the delegate hears nothing more of the
    // transfer. Nothing changes for a command whose transfer is not running: one not sent yet can still be
    // sent, one that ended keeps its outcome. A money order in flight may have reached the bank already,
    // so it ends as perhaps booked (Unknown, the connection broken) and the delegate hears
    // serviceOrderOutcomeUnknown, never that it was not sent.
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
    // --- Money orders (a command whose facts say it books one) ------------------------------------
    // The order's life (core/orders/BKOrder.h), made when first asked for; null for other commands.
    // The command hands it what the transport and the reply tell; a screen's gate asks it about like
    // orders before the command is sent.
    BKOrder* order();
    // Where the command's order stands (core/orders/BKOrderState.h): Unsent, InFlight, then Booked,
    // NotBooked or Unknown. Unsent for every other command.
    BKOrderState orderState() const;
    // Why the order ended as it did; None while it has no outcome.
    BKOrderCause orderCause() const;
    // Whom the order moves money between, for a command that books one; nothing for other commands.
    // Before the order leaves, sendData saves a note of it (BKOrder::leave), which its outcome settles.
    virtual std::optional<BKOrderParties> statedOrderParties() const { return std::nullopt; }
    // True when this command books orders, its order is in flight and its request may have reached
    // the bank (the transport reported body bytes written, or an answer began).
    bool orderMayHaveReachedBank() const;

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
    // `ways` tells how each command moves money, for the likeness of the orders a booking command makes
    // (BKOrder::create); it must outlive the command. BKCommand hands it the registry of commands.
    explicit BKService(const BKMoneyWays& ways);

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
    // Settles a money order by the fresh reply just decoded (`error` is the decoder's error, null
    // for a value, whose `trace` the bank booked it under): Booked for a value; NotBooked when the bank
    // refused it in its own words; Unknown for anything else that stands in for an answer (a reply outside
    // its layout or that could not be read, a gateway's status or page), since it may come from in front of a
    // bank that booked the order. True when the reply left the order Unknown: the command then reports
    // serviceOrderOutcomeUnknown instead of the reply. Nothing and false for other commands, an order
    // no longer in flight, or a replay.
    bool settleOrderByReply(const BKReply& reply, const BKReplyError* error, std::string_view trace);
    // Tells the delegate the outcome of the request: serviceWillReportOutcome (for a fresh request),
    // then `tell`, which tells the outcome's own message to the delegate it finds alive. The outcome of
    // a money order that came while the application was in the background is told once it is in the
    // foreground again, to a screen that is still there: what came behind the lock is told by the main
    // menu instead. Once told, what the screen shows of the outcome is watched until she has seen it
    // (BKOrder::tellOutcome); an outcome nobody heard is left for the main menu to tell.
    void reportOutcome(std::function<void()> tell);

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
    // Marks the order's fate unknown for `cause` and tells the delegate.
    void reportOrderOutcomeUnknown(BKOrderCause cause);
    // Settles the order, when the command books one, as nothing having reached the bank or as the
    // bank's refusal for the login alone.
    void settleOrderNotBooked(BKOrderCause cause);

    std::shared_ptr<VXConnection> connection_;
    std::weak_ptr<BKServiceDelegate> delegate_;
    std::string commandName_;
    std::int64_t statusCode_ = 0;
    std::string destName_;
    std::string parsedMessage_;
    bool isManualParseMessage_ = false;
    bool replyDecodedToError_ = false;
    bool sent_ = false;
    // A byte of the request's body has left.
    bool bodyLeft_ = false;
    const BKMoneyWays& moneyWays_;
    std::shared_ptr<BKOrder> order_;
    BKRequestRefusal refusal_ = BKRequestRefusal::None;
    std::size_t refusedField_ = 0;
    BKReplyParts response_;
    mutable BKCurrencyWording currencyWording_;
};
