#include "banking/BKConfirmationCaption.h"

#include "core/BKLocalization.h"

std::string BKConfirmationCaption(const std::string& wordedTransfer, std::string_view entryRequestKey) {
    // Some of the bank's wordings end with their own line break; the hint never follows a blank line.
    const bool endsItsLine = !wordedTransfer.empty() && wordedTransfer.back() == '\n';
    return wordedTransfer + (endsItsLine ? "" : "\n") + BKLocalizedString(entryRequestKey);
}
