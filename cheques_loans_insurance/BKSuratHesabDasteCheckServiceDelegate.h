#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKSuratHesabDasteCheckService;

// Told by "cbi" (the cheque-book statement) what to show.
class BKSuratHesabDasteCheckServiceDelegate : public virtual BKServiceDelegate {
public:
    // The statement worded by "cbi.a", the bank's text, an HTTP failure's text or "ERR_BAD_FORMAT".
    virtual void suratHesabDasteCheckServiceSuccessWithString(BKSuratHesabDasteCheckService&,
                                                              const std::string& text) {
        serviceHeard("suratHesabDasteCheckServiceSuccessWithString", {text});
    }
};
