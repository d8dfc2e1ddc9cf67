#pragma once

#include <cairo.h>

namespace images {

// White glyphs of the account, transfer and payment tiles, on the tiles' 70 x 70 point canvas
// (kTileSide), like the main menu's.

void drawAccountListGlyph(cairo_t* cr);    // the account list: a sheet of three bulleted rows
void drawAccountBalanceGlyph(cairo_t* cr); // an account's balance: a stack of coins
void drawKeyGlyph(cairo_t* cr);            // getting an account password: a key
void drawPadlockGlyph(cairo_t* cr);        // passwords and the passcode: a padlock
void drawTransferGlyph(cairo_t* cr);       // transfers: a coin sent along an arc
void drawCalculatorGlyph(cairo_t* cr);     // the IBAN calculation: a calculator
void drawLoanGlyph(cairo_t* cr);           // facilities (loans): a money bag with a percent sign
void drawBillGlyph(cairo_t* cr);           // bills: a receipt with a torn edge
void drawBillPaymentGlyph(cairo_t* cr);    // bill payment: a receipt with a tick

} // namespace images
