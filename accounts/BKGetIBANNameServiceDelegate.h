#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKGetIBANNameService;

// Told by "acn" what came of it. Every reply that reaches the command ends in exactly one of the three
// messages.
class BKGetIBANNameServiceDelegate : public virtual BKServiceDelegate {
public:
    // The server named the owner: `name` is the text to put under the IBAN.
    virtual void getIBANNameServiceSuccessWithString(BKGetIBANNameService&, const std::string& name) {
        serviceHeard("getIBANNameServiceSuccessWithString", {name});
    }
    // The server answered with a text instead (a refusal, an HTTP failure text, "ERR_BAD_FORMAT"): the
    // screen shows it in an alert; the IBAN panel stays.
    virtual void getIBANNameServiceFailWithString(BKGetIBANNameService&, const std::string& text) {
        serviceHeard("getIBANNameServiceFailWithString", {text});
    }
    // The server answered with an empty owner name: there is nothing to show and nothing to alert; the
    // screen only stops its loading overlay and keeps the panel as it is.
    virtual void getIBANNameServiceNoOwnerName(BKGetIBANNameService&) {
        serviceHeard("getIBANNameServiceNoOwnerName", {});
    }
};
