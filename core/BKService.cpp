/*
 * Drives one command from request to reply. A create() ends in finishCreation, which prepares the
 * connection; sendData or sendDataInBackground then builds the request once and posts it, and the
 * VXConnection callbacks carry the transport's outcome back. A booking command's BKOrder is made
 * on first use; a timeout, a failure or the session-expired reply settles it as NotBooked when
 * nothing can have reached the bank, else as Unknown. reportOutcome routes every delegate message
 * through the order when it holds a note. Replies pass through responseData, which reads them bare
 * or standard, archives fresh ones and hands them to handleReply.
 */
#include "core/BKService.h"

#include "core/BKAccountLookup.h"
#include "core/BKDeviceAlert.h"
#include "core/BKLocalization.h"
#include "core/BKMessageArchive.h"
#include "core/BKReplyWording.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKServerEndpoint.h"
#include "core/BKStoreContext.h"
#include "core/BKStoreWriteFailureAlert.h"
#include "core/BKUtility.h"
#include "core/Reachability.h"
#include "core/VXConnection.h"
#include "core/orders/BKOrder.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Text.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/AlertPresenter.h"
#include "platform/view/Application.h"

#include <utility>

namespace {

// The reply key by which the bank refuses a request for the login alone; it is checked before any
// other reading of the body.
constexpr std::string_view kSessionInvalid = "session.invalid";
constexpr double kIdleTimeoutSeconds = 150.0;
constexpr std::string_view kContentType = "application/text; charset=utf-8";

// Off on every ending of the transfer and in invalidate, on only in connectionStart.
void setNetworkActivity(bool on) {
    platform::Application::shared().setNetworkActivityIndicatorVisible(on);
}

} // namespace

// The language is handed over as a lambda, so each wording reads the language current at that
// moment rather than at construction.
BKService::BKService(const BKMoneyWays& ways)
    : moneyWays_(ways), currencyWording_(
                            BKPersianCurrencyNames::FixedText,
                            [] { return BKUtility::sharedUtility().Language(); }, BKLocalizedString) {}

BKService::~BKService() = default;

// Runs from finishCreation, because weak_from_this is empty inside the constructor. The URL is
// read here, once per command. A booking command's connection is marked not idempotent.
void BKService::prepareConnection() {
    const std::string url = BKServerEndpointURL();
    connection_ = VXConnection::initWithURLAndHTTPMethod(url, "POST");
    connection_->setTimeout(kIdleTimeoutSeconds);
    connection_->setContentType(std::string(kContentType));
    connection_->setHostName(BKServerHostName(url));
    connection_->setDelegate(weak_from_this());
    connection_->setIdempotent(!facts().booksOrder);
}

// --- Sending -------------------------------------------------------------------------------------

void BKService::requestMessage() {
    const auto& utility = BKUtility::sharedUtility();
    BKRequestValues values;
    values.mobileNumber = utility.MobileNumber();
    values.userCode = utility.Code();
    values.commandName = commandName_;
    // Fields are appended after any a subclass already pushed, and the moved-from vector is
    // dropped; showRefusal later indexes requestParameter with refusedField_.
    for (std::string& field : requestFieldsInOrder()) {
        requestParameter.push_back(std::move(field));
    }
    values.fields = requestParameter;
    const std::string version = platform::Bundle::main().objectForInfoDictionaryKey("CFBundleVersion");
    values.version = version;
    values.form = facts().form;

    BKBuiltRequest built = BKRequestBuilder::build(values);
    // Kept for showRefusal and requestRefusal(); on a refusal the builder leaves the body empty.
    refusal_ = built.refusal;
    refusedField_ = built.refusedField;
    requestMessageBody = std::move(built.body);
}

BKSendResult BKService::buildRequestForSending() {
    // sent_ is set before every check below, so a command refused here cannot be retried: a second
    // call answers AlreadySent.
    if (sent_) {
        return BKSendResult::AlreadySent;
    }
    sent_ = true;
    // Every request names her by her registered number, which only the store holds. An empty number beside
    // a user code, or in a run whose store did not open, is the settings' default, not hers: the bank could
    // only refuse such a request, as if her login had expired. An unregistered device, which has neither,
    // sends both empty.
    const auto& settings = BKUtility::sharedUtility();
    // For example, an empty number with a code set gives WithoutHerNumber; both empty with the
    // store open passes as an unregistered device.
    if (settings.MobileNumber().empty() &&
        (BKStoreContext::shared().storeNotOpened() || !settings.Code().empty())) {
        return BKSendResult::WithoutHerNumber;
    }
    // A code that two of her accounts hold names neither for sure: the bank could read it as the other
    // one, show her another account's balance or take money from it.
    if (namesSharedAccountCode()) {
        return BKSendResult::SharedAccountCode;
    }
    // Only a command not made through finishCreation lacks its connection here.
    if (connection_ == nullptr) {
        prepareConnection();
    }
    requestMessage();
    return refusal_ == BKRequestRefusal::None ? BKSendResult::Sent : BKSendResult::Refused;
}

BKSendResult BKService::sendData() {
    // Holds the command alive until return, in case a delegate message below drops the screen's
    // last reference.
    const auto keepAlive = weak_from_this().lock();
    const BKSendResult built = buildRequestForSending();
    // AlreadySent shows nothing; each other refusal shows its own alert and returns before
    // serviceStart.
    if (built == BKSendResult::AlreadySent) {
        return built;
    }
    if (built == BKSendResult::Refused) {
        showRefusal();
        return built;
    }
    if (built == BKSendResult::WithoutHerNumber) {
        showAlert("STORE_NOT_OPENED_NOTHING_SENT");
        return built;
    }
    if (built == BKSendResult::SharedAccountCode) {
        showAlert("ACCOUNT_CODE_SHARED_NOTHING_SENT");
        return built;
    }
    // serviceStart comes before the reachability test, so the delegate hears a start even when the
    // network then proves unreachable.
    if (const auto receiver = delegate()) {
        receiver->serviceStart(*this);
    }
    connection_->setHTTPBody(requestMessageBody);
    if (!testInternetConnection()) {
        // The alert was already shown by testInternetConnection; here only the delegate is told.
        reportOutcome([this] {
            if (const auto receiver = delegate()) {
                receiver->serviceNetworkUnavailable(*this);
            }
        });
        return BKSendResult::NetworkUnavailable;
    }
    // The order's note must be saved before the post, so an order the device cannot record never
    // leaves. Absent parties count as not recorded, with notRecorded left default.
    if (auto* booking = order()) {
        const auto parties = statedOrderParties();
        platform::Error notRecorded;
        if (!parties || !booking->leave(*parties, &notRecorded)) {
            // An empty tell still gives serviceWillReportOutcome and the order routing; the cause
            // itself is shown by BKTellOrderNotRecorded.
            reportOutcome([] {});
            BKTellOrderNotRecorded(notRecorded);
            return BKSendResult::NotRecorded;
        }
    }
    connection_->sendData();
    return BKSendResult::Sent;
}

// It never calls order(), so no order note is saved on this path, and AlreadySent returns
// silently.
BKSendResult BKService::sendDataInBackground() {
    const auto keepAlive = weak_from_this().lock();
    const BKSendResult built = buildRequestForSending();
    if (built == BKSendResult::Refused || built == BKSendResult::WithoutHerNumber ||
        built == BKSendResult::SharedAccountCode) {
        platform::log("refused the background request of " + std::string(className()));
    }
    if (built != BKSendResult::Sent) {
        return built;
    }
    connection_->setHTTPBody(requestMessageBody);
    connection_->sendData();
    return BKSendResult::Sent;
}

bool BKService::namesSharedAccountCode() const {
    const auto code = accountCodeSent();
    return code && BKIsSharedAccountCode(*code);
}

bool BKService::testInternetConnection() {
    const auto reachability = Reachability::reachabilityForInternetConnection();
    // A null reachability counts as unreachable, as does status 0.
    if (reachability != nullptr && reachability->currentReachabilityStatus() != 0) {
        return true;
    }
    // An order that could not leave is hers to know also once the lock has taken the screen that sent it.
    if (facts().booksOrder)
        BKPresentDeviceAlert("APPLICATION_UI_NOCONNECTION_BRIEF");
    else
        showAlert("APPLICATION_UI_NOCONNECTION_BRIEF");
    return false;
}

void BKService::invalidate() {
    // A command never sent, or one whose transfer ended, keeps its state, so it can still be sent
    // or keeps its outcome.
    if (connection_ == nullptr || !connection_->isRunning())
        return;
    // Cancelling may drop the screen's reference; keepAlive holds the command until the order is
    // settled.
    const auto keepAlive = weak_from_this().lock();
    connection_->invalidateTimer();
    connection_->invalidate();
    setNetworkActivity(false);
    // A cancelled transfer cannot tell whether a byte of the order had left: the bank may have it.
    if (order_ && order_->state() == BKOrderState::InFlight)
        reportOrderOutcomeUnknown(BKOrderCause::ConnectionBroke);
}

void BKService::showRefusal() const {
    // A field names what the line cannot carry; a stored value the customer did not type is not named.
    const std::u32string refused =
        refusal_ == BKRequestRefusal::Field && refusedField_ < requestParameter.size()
            ? BKRequestBuilder::refusedCharacters(requestParameter[refusedField_], facts().form.joining)
            : std::u32string();
    showAlertMessage(BKRefusedCharactersMessage(refused));
}

void BKService::showAlert(std::string_view messageKey) const {
    showAlertMessage(BKLocalizedString(messageKey));
}

// Every alert of the command shares this title and a single OK button.
void BKService::showAlertMessage(std::string message) const {
    platform::AlertRequest alert;
    alert.title = BKLocalizedString("APPLICATION_UI_ATTENTION1");
    alert.message = std::move(message);
    alert.buttons = {BKLocalizedString("APPLICATION_UI_OK")};
    platform::AlertPresenter::shared().present(std::move(alert));
}

// --- The connection's reports ----------------------------------------------------------------------

void BKService::connectionStart(VXConnection&) {
    setNetworkActivity(true);
}

void BKService::connectionTimeOut(VXConnection&) {
    const auto keepAlive = weak_from_this().lock();
    setNetworkActivity(false);
    if (orderMayHaveReachedBank()) {
        reportOrderOutcomeUnknown(BKOrderCause::NoAnswer);
        return;
    }
    settleOrderNotBooked(BKOrderCause::NeverReached);
    reportOutcome([this] {
        if (const auto receiver = delegate()) {
            receiver->serviceTimeOut(*this);
        }
    });
}

// The error is copied into the lambda, since reportOutcome may run it after this frame has
// returned.
void BKService::connectionFailedWithError(VXConnection&, const platform::Error& error) {
    const auto keepAlive = weak_from_this().lock();
    setNetworkActivity(false);
    if (orderMayHaveReachedBank()) {
        reportOrderOutcomeUnknown(BKOrderCause::ConnectionBroke);
        return;
    }
    settleOrderNotBooked(BKOrderCause::NeverReached);
    reportOutcome([this, error] {
        if (const auto receiver = delegate()) {
            receiver->serviceFailedWithError(*this, error);
        }
    });
}

void BKService::connectionFinishedWithData(VXConnection&, const std::vector<std::uint8_t>& data) {
    const auto keepAlive = weak_from_this().lock();
    setNetworkActivity(false);
    // The bytes are viewed in place, without a copy. The session check comes before any reading,
    // so even a Bare command hears serviceSessionExpire.
    const std::string_view body(reinterpret_cast<const char*>(data.data()), data.size());
    if (BKReplyKey(body) == kSessionInvalid) {
        // The bank refused the request for the login alone: nothing was booked.
        settleOrderNotBooked(BKOrderCause::LoginExpired);
        reportOutcome([this] {
            if (const auto receiver = delegate()) {
                receiver->serviceSessionExpire(*this);
            }
        });
        return;
    }
    responseData(data);
}

void BKService::connectionDidSendBodyDataTotalBytesWrittenTotalBytesExpectedToWrite(VXConnection&,
                                                                                    std::int64_t written,
                                                                                    std::int64_t,
                                                                                    std::int64_t) {
    // The flag is never cleared, so once set, a later timeout or failure of this command reports
    // Unknown.
    if (written > 0) {
        bodyLeft_ = true;
    }
}

// --- Money orders ----------------------------------------------------------------------------------

BKOrder* BKService::order() {
    if (!order_ && facts().booksOrder) {
        // className, ordersFromCard and moneyWays_ go to BKOrder::create; a non-booking command
        // always gets null.
        order_ = BKOrder::create(std::string(className()), facts().ordersFromCard, moneyWays_);
    }
    return order_.get();
}

BKOrderState BKService::orderState() const {
    return order_ ? order_->state() : BKOrderState::Unsent;
}

BKOrderCause BKService::orderCause() const {
    return order_ ? order_->cause() : BKOrderCause::None;
}

bool BKService::orderMayHaveReachedBank() const {
    // An order that is Unsent or already settled never counts as possibly reaching the bank.
    if (!order_ || order_->state() != BKOrderState::InFlight) {
        return false;
    }
    // A response head means the request arrived whatever the transport said of the body.
    return bodyLeft_ || (connection_ != nullptr && connection_->response().has_value());
}

void BKService::settleOrderNotBooked(BKOrderCause cause) {
    if (order_) {
        order_->settle(BKOrderState::NotBooked, cause);
    }
}

void BKService::reportOrderOutcomeUnknown(BKOrderCause cause) {
    // order_ is used unchecked: both callers reach this only after seeing order_ InFlight.
    order_->settle(BKOrderState::Unknown, cause);
    reportOutcome([this] {
        if (const auto receiver = delegate()) {
            receiver->serviceOrderOutcomeUnknown(*this);
        }
    });
}

bool BKService::settleOrderByReply(const BKReply& reply, const BKReplyError* error, std::string_view trace) {
    // A replay or an order that is no longer InFlight leaves the order untouched.
    if (!order_ || isManualParseMessage_ || order_->state() != BKOrderState::InFlight) {
        return false;
    }
    if (error == nullptr) {
        order_->settle(BKOrderState::Booked, BKOrderCause::None, trace);
        return false;
    }
    // Only the bank's own refusal says that nothing was booked. Whatever else stands in for an answer
    // (a gateway's page or status, another command's reply, a reply outside its layout) may come from
    // in front of a bank that booked the order.
    if (error->kind != BKReplyError::Kind::BadFormat &&
        BKIsOwnRefusalOfWord(reply, commandName_, facts().bankRefusals)) {
        order_->settle(BKOrderState::NotBooked, BKOrderCause::BankRefused, {}, error->text);
        return false;
    }
    order_->settle(BKOrderState::Unknown, BKOrderCause::UnreadableAnswer);
    // Only this Unknown case answers true; Booked and NotBooked answer false, so the decoder
    // reports the reply as usual.
    return true;
}

void BKService::reportOutcome(std::function<void()> tell) {
    // shared_from_this keeps the command alive for a deferred tell; the bool answers whether a
    // live delegate was told.
    auto told = [self = shared_from_this(), tell = std::move(tell)] {
        const auto receiver = self->delegate();
        if (receiver == nullptr) {
            return false;
        }
        if (!self->isManualParseMessage_) {
            receiver->serviceWillReportOutcome(*self);
        }
        tell();
        return true;
    };
    // A replay, or an order without a note, is told at once rather than through the order.
    if (order_ && order_->note() && !isManualParseMessage_) {
        order_->tellOutcome(std::move(told));
        return;
    }
    told();
}

// --- Replies ---------------------------------------------------------------------------------------

std::int64_t BKService::connectionStatusCode() const {
    // 0 without a connection, or before a response head has come.
    if (connection_ == nullptr || !connection_->response()) {
        return 0;
    }
    return connection_->response()->statusCode();
}

void BKService::responseData(const std::vector<std::uint8_t>& data) {
    const BKCommandFacts& declared = facts();
    // A preset statusCode_ (from a replay) wins over the connection's status. BareWhenAccepted
    // reads bare only at 200 and otherwise falls through to the standard reading.
    const std::int64_t bareStatus = statusCode_ != 0 ? statusCode_ : connectionStatusCode();
    if (declared.reading == BKReplyReading::Bare ||
        (declared.reading == BKReplyReading::BareWhenAccepted && bareStatus == 200)) {
        // The bare path plays no sound, archives nothing and leaves parsedMessage_ and response_
        // as they were.
        handleReply(BKReadReply(BKReplyReading::Bare, bareStatus, data));
        return;
    }
    BKUtility::sharedUtility().playSound();
    // Fresh means the first live reading: once statusCode_ holds a non-zero status, a later call
    // is neither fresh nor archived again.
    const bool isFresh = statusCode_ == 0 && !isManualParseMessage_;
    if (isFresh) {
        statusCode_ = connectionStatusCode();
    }
    BKReply reply = BKReadReply(BKReplyReading::Standard, statusCode_, data);
    const bool isFirewallPage = reply.text && BKFirewallPageText(*reply.text);
    if (isFresh && !isFirewallPage && declared.archiving.isArchived()) {
        BKMessageArchive::archiveReply(BKUtility::sharedUtility().managedObjectContext().get(), declared,
                                       destName_, data, statusCode_,
                                       platform::RunLoop::main().clock().wallNow());
    }
    // Both are overwritten on every standard reading, before the decoder runs.
    parsedMessage_ = reply.message;
    response_ = reply.parts;
    handleReply(reply);
}

void BKService::replayStoredReply(const std::vector<std::uint8_t>& body, std::int64_t storedStatus) {
    const auto keepAlive = weak_from_this().lock();
    // The flag stays set afterwards, so later replies on this command are not archived, skip
    // serviceWillReportOutcome and never settle the order.
    isManualParseMessage_ = true;
    statusCode_ = storedStatus;
    responseData(body);
}
