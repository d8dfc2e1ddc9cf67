/*
 * Carries out the offer-then-back flow for its screen. offer keeps the SMS text and shows the
 * alert. alertButtonTapped either pops the screen or opens the composer with the kept text.
 * composerFinished pops the screen once the composer reports it has closed.
 */
#include "ui/BKSMSOfferThenBack.h"

#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "platform/view/ViewController.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKSMSOffer.h"

void BKSMSOfferThenBack::offer(const std::string& text, std::string smsContent) {
    keep(std::move(smsContent));
    // The screen itself is the alert's delegate; if the screen is not a
    // platform::AlertViewDelegate, the cast yields null.
    BKShowSMSOffer(text, std::dynamic_pointer_cast<platform::AlertViewDelegate>(screen_.shared_from_this()));
}

void BKSMSOfferThenBack::alertButtonTapped(platform::AlertView& alertView, int buttonIndex) {
    if (!BKChoseSendSMS(alertView, buttonIndex)) {
        BKGoBack(screen_);
        return;
    }
    // The composer gets the screen as its delegate, so its end comes back through the screen to
    // composerFinished.
    sharing_.sendText(smsContent_, std::dynamic_pointer_cast<platform::MessageComposeViewControllerDelegate>(
                                       screen_.shared_from_this()));
}

void BKSMSOfferThenBack::composerFinished(platform::MessageComposeViewController& composer,
                                          platform::MessageComposeResult result) {
    // The screen goes back only when BKCloseFinishedComposer returns true for this result;
    // otherwise it stays where it is.
    if (BKCloseFinishedComposer(composer, result))
        BKGoBack(screen_);
}
