/*
 * Handles the events of a bill-identifier payment form: scanned bar codes, values picked from a
 * saved-entry list, and the start and end of field editing. savedEntries_ is the shared state: it
 * opens a list for the field being edited, hears when a value comes back, and is told when the
 * form appears again. Both the form's stored values and the visible fields are updated, so the two
 * stay in step.
 */
#include "payments/BKPaymentIdentifiersFormViewController.h"

#include "core/BKUtility.h"
#include "payments/BKScannedBillIdentifiers.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextField.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

#include <memory>

void BKPaymentIdentifiersFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKPaymentIdentifiersFormViewController::viewDidAppear(bool animated) {
    // The saved-entry list is told before the base class runs its own appearance steps.
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKPaymentIdentifiersFormViewController::barcodeScannerViewControllerWithData(
    BarcodeScannerViewController&, const std::string& text) {
    const auto identifiers = BKBillIdentifiersOfScannedText(text);
    // A scan that gives no identifiers leaves both values and both fields as they were.
    if (!identifiers)
        return;
    // The form's values are set even when the row has no visible field; the field text is only set
    // for fields that exist.
    form().setValue(kFirstIdentifierTag, identifiers->billID);
    form().setValue(kSecondIdentifierTag, identifiers->paymentID);
    if (auto field = fieldWithTag(kFirstIdentifierTag))
        field->setText(identifiers->billID);
    if (auto field = fieldWithTag(kSecondIdentifierTag))
        field->setText(identifiers->paymentID);
}

void BKPaymentIdentifiersFormViewController::searchTableViewControllerWithString(
    BKSearchTableViewController& list, const std::string& value) {
    // The value goes into the field the list was opened for; a list without a field stores nothing
    // but is still marked as returned.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    savedEntries_.valueReturned();
}

bool BKPaymentIdentifiersFormViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    static constexpr BKSavedEntryKind kSavedBills{BKSearchTableViewController::kTypeBill, 0};
    const BKSavedEntryKind* offered = nullptr;
    // Only the card field and the first identifier offer a list; any other field passes null, so
    // no list opens for it.
    if (field.tag() == kPayingCardTag)
        offered = &kSavedCards;
    else if (field.tag() == kFirstIdentifierTag)
        offered = &kSavedBills;
    // The form passes itself as the list's delegate, which needs the form to be owned by a
    // shared_ptr.
    savedEntries_.fieldWillBeginEditing(
        *this, field, offered,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    BKUtility::sharedUtility().playSound();
    // Editing is never refused, and the sound plays for every field.
    return true;
}

void BKPaymentIdentifiersFormViewController::textFieldDidEndEditing(platform::TextField& field) {
    // Only the card field's text is stored in the form here, but every field is aligned to the
    // language.
    if (field.tag() == kPayingCardTag)
        form().takeFieldText(field, field.text());
    field.setTextAlignment(BKLanguageTextAlignment());
}
