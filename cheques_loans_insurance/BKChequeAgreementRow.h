#pragma once

#include <memory>
#include <string>

class BKChequeCell;

// The agreement box of the cheque amount form: a box image on the reading side and the agreement text
// beside it, on up to four lines that shrink to fit.

inline constexpr double kBKChequeAgreementRowHeight = 88;

// The row's prototype as wide as the table, its box unticked.
std::shared_ptr<BKChequeCell> BKMakeChequeAgreementCell(const std::string& reuseIdentifier, double width);

// The box as `agreed` says: "checkbox" ticked, "unchecked-checkbox" clear.
void BKShowChequeAgreement(BKChequeCell& cell, bool agreed);
