#pragma once

#include "platform/services/MessageComposeResult.h"
#include "ui/BKScreenSharing.h"

#include <string>

namespace platform {
class AlertView;
class MessageComposeViewController;
class ViewController;
} // namespace platform

// A result the screen offers to send by SMS, after which the screen goes back: the offer
// (BKShowSMSOffer); its "APPLICATION_UI_OK" pops the screen at once, "APPLICATION_UI_SENDSMS" opens
// the message composer with the kept text (BKScreenSharing) and pops the screen once the composer
// has closed. The screen keeps one as a member, is the alert's and the composer's delegate, and hands
// both messages on to it. Main thread only.
class BKSMSOfferThenBack {
public:
    // `screen` owns this object, outlives it and is a platform::AlertViewDelegate and a
    // platform::MessageComposeViewControllerDelegate.
    explicit BKSMSOfferThenBack(platform::ViewController& screen) : screen_(screen), sharing_(screen) {}

    // The text the composer would send; also kept when a result comes without the offer.
    const std::string& smsContent() const { return smsContent_; }
    void keep(std::string smsContent) { smsContent_ = std::move(smsContent); }

    // Keeps `smsContent` and shows `text` with the offer.
    void offer(const std::string& text, std::string smsContent);
    // What the screen's delegate messages do.
    void alertButtonTapped(platform::AlertView& alertView, int buttonIndex);
    void composerFinished(platform::MessageComposeViewController& composer,
                          platform::MessageComposeResult result);

private:
    platform::ViewController& screen_;
    std::string smsContent_;
    BKScreenSharing sharing_;
};
