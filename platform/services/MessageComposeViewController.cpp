/*
 * Builds the message composer's sheet: a view with a recipients label above a body label, wrapped
 * in a service sheet whose Send and Cancel buttons call back into the controller. Recipients and
 * body live in the controller and are copied into the labels whenever they change and once the
 * view loads, in either order. Send writes to the outbox and Cancel ends without writing. Both
 * finish through finishWithResult, which ends the composer once and tells the delegate. A
 * process-wide observer hears of each composer as it is made.
 */
#include "platform/services/MessageComposeViewController.h"

#include "platform/foundation/Log.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/ServiceSheetView.h"
#include "platform/services/SmsOutbox.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"

#include <algorithm>

namespace platform {

namespace {

MessageComposeViewController::CreationObserver& composerObserverSlot() {
    // Process-wide, and empty until setCreationObserver fills it; while it is empty no one is
    // told.
    static MessageComposeViewController::CreationObserver observer;
    return observer;
}

constexpr std::int64_t kRecipientsTag = 1;
constexpr std::int64_t kBodyTag = 2;
constexpr double kRecipientsHeight = 24;

// The recipients' line above the body.
class MessageView : public View {
public:
    using View::View;
    std::string className() const override { return "MessageView"; }
    void layoutSubviews() override {
        const Rect b = bounds();
        if (auto to = viewWithTag(kRecipientsTag))
            to->setFrame(Rect(0, 0, b.width(), kRecipientsHeight));
        // The body's height is clamped so a sheet shorter than the recipients' line gives it zero
        // height, not a negative one.
        if (auto body = viewWithTag(kBodyTag))
            body->setFrame(
                Rect(0, kRecipientsHeight, b.width(), std::max(0.0, b.height() - kRecipientsHeight)));
    }
};

std::string recipientsLine(const std::vector<std::string>& recipients) {
    std::string line = serviceSheetWord("To:");
    // Example: recipients a and b give the sheet's word for "To:" followed by " a, b"; no
    // recipients give the word alone.
    for (std::size_t i = 0; i < recipients.size(); ++i)
        line += (i == 0 ? " " : ", ") + recipients[i];
    return line;
}

} // namespace

std::shared_ptr<MessageComposeViewController> MessageComposeViewController::create() {
    return ViewController::make<MessageComposeViewController>();
}

MessageComposeViewController::MessageComposeViewController() = default;

void MessageComposeViewController::didMake() {
    // shared_from_this needs the controller to be owned by a shared_ptr already, which is why this
    // runs here and not in the constructor.
    if (const auto& observer = composerObserverSlot())
        observer(std::static_pointer_cast<MessageComposeViewController>(shared_from_this()));
}

void MessageComposeViewController::setCreationObserver(CreationObserver observer) {
    composerObserverSlot() = std::move(observer);
}

void MessageComposeViewController::setRecipients(std::vector<std::string> recipients) {
    recipients_ = std::move(recipients);
    // showMessage returns early before the view loads, and loadView then shows whatever was set by
    // that time.
    showMessage();
}

void MessageComposeViewController::setBody(std::string body) {
    body_ = std::move(body);
    showMessage();
}

void MessageComposeViewController::loadView() {
    auto message = View::make<MessageView>();
    auto to = View::make<Label>();
    to->setTag(kRecipientsTag);
    to->setTextAlignment(serviceSheetTextAlignment());
    message->addSubview(to);
    auto body = View::make<Label>();
    body->setTag(kBodyTag);
    body->setNumberOfLines(0);
    body->setTextAlignment(serviceSheetTextAlignment());
    message->addSubview(body);

    auto sheet = View::make<ServiceSheetView>(Rect(Point{}, DeviceProfile::current().screenSize), message,
                                              "Send", "Cancel");
    sheet->sendTapsTo(std::static_pointer_cast<MessageComposeViewController>(shared_from_this()),
                      &MessageComposeViewController::send, &MessageComposeViewController::cancel);
    setView(sheet);
    showMessage();
}

void MessageComposeViewController::showMessage() {
    if (!isViewLoaded())
        return;
    if (auto to = std::dynamic_pointer_cast<Label>(view()->viewWithTag(kRecipientsTag)))
        to->setText(recipientsLine(recipients_));
    if (auto body = std::dynamic_pointer_cast<Label>(view()->viewWithTag(kBodyTag)))
        body->setText(body_);
}

void MessageComposeViewController::send() {
    // Checked before writing, so a second tap never appends the message to the outbox again.
    if (finished_)
        return;
    std::string reason;
    if (appendToSmsOutbox(recipients_, body_, &reason)) {
        finishWithResult(MessageComposeResult::Sent);
        return;
    }
    log("message composer: cannot send: " + reason);
    finishWithResult(MessageComposeResult::Failed);
}

void MessageComposeViewController::cancel() {
    // A tap after the composer has finished is ignored by finishWithResult's own check.
    finishWithResult(MessageComposeResult::Cancelled);
}

void MessageComposeViewController::finishWithResult(MessageComposeResult result) {
    if (finished_)
        return;
    // Set before the delegate is told, so a send or cancel made from inside the delegate's
    // callback does nothing.
    finished_ = true;
    if (auto delegate = messageComposeDelegate())
        delegate->messageComposeViewControllerDidFinishWithResult(*this, result);
}

} // namespace platform
