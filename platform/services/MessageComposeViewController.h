#pragma once

#include "platform/services/MessageComposeResult.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The message composer: a screen sets the recipients and the body and presents it (modally, or in a
// popover on a tablet). It shows them with "Send", which appends the message to the data folder's
// Outbox/sms.txt (see SmsOutbox.h) and reports Sent, or Failed when the write fails, and "Cancel",
// which reports Cancelled. The composer never dismisses itself: its delegate is told the result and
// dismisses it. It finishes once; later taps do nothing.
//
// Every composer made is reported to the creation observer (tests record them with
// testing/RecordingMessageComposers). Main thread only.
class MessageComposeViewController : public ViewController {
public:
    using CreationObserver = std::function<void(const std::shared_ptr<MessageComposeViewController>&)>;

    static std::shared_ptr<MessageComposeViewController> create();
    // Made through create() or ViewController::make<MessageComposeViewController>().
    MessageComposeViewController();
    std::string className() const override { return "MessageComposeViewController"; }

    // This device can always send: its messages go to the outbox.
    static bool canSendText() { return true; }

    const std::vector<std::string>& recipients() const { return recipients_; }
    void setRecipients(std::vector<std::string> recipients);
    const std::string& body() const { return body_; }
    void setBody(std::string body);
    std::shared_ptr<MessageComposeViewControllerDelegate> messageComposeDelegate() const {
        return delegate_.lock();
    }
    void setMessageComposeDelegate(const std::shared_ptr<MessageComposeViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // What the two buttons do.
    void send();
    void cancel();
    // Ends the composer with `result` without writing anything (for tests choosing the ending).
    void finishWithResult(MessageComposeResult result);
    bool isFinished() const { return finished_; }

    void loadView() override;

    // Told of every composer made from now on; an empty function stops it.
    static void setCreationObserver(CreationObserver observer);

protected:
    void didMake() override;

private:
    void showMessage();

    std::vector<std::string> recipients_;
    std::string body_;
    std::weak_ptr<MessageComposeViewControllerDelegate> delegate_;
    bool finished_ = false;
};

} // namespace platform
