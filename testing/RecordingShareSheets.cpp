/*
 * Records share sheets through the platform's creation observer while the object lives. The
 * observer lambda captures the shared vector, so it fills the list this object reads. save and
 * cancel both go through last, so with no sheet made they only fail the test.
 */
#include "testing/RecordingShareSheets.h"

#include <gtest/gtest.h>

namespace testing_support {

RecordingShareSheets::RecordingShareSheets()
    : sheets_(std::make_shared<std::vector<std::shared_ptr<platform::ActivityViewController>>>()) {
    platform::ActivityViewController::setCreationObserver(
        [sheets = sheets_](const std::shared_ptr<platform::ActivityViewController>& sheet) {
            sheets->push_back(sheet);
        });
}

RecordingShareSheets::~RecordingShareSheets() {
    // Hands the observer an empty function, so sheets made later no longer land in this list.
    platform::ActivityViewController::setCreationObserver({});
}

std::shared_ptr<platform::ActivityViewController> RecordingShareSheets::last() const {
    if (sheets_->empty()) {
        ADD_FAILURE() << "no share sheet was made";
        return nullptr;
    }
    return sheets_->back();
}

void RecordingShareSheets::save() {
    if (auto sheet = last())
        sheet->save();
}

void RecordingShareSheets::cancel() {
    if (auto sheet = last())
        sheet->cancel();
}

} // namespace testing_support
