#pragma once

class BKTokenPickerScreen;

// Told which kind of token the customer chose in the token picker. The confirmation screen that
// opens the picker is its delegate and is held weakly: a screen that has gone is not told, and then
// the picker stays open.
class BKTokenSelectionViewControllerDelegate {
public:
    virtual ~BKTokenSelectionViewControllerDelegate() = default;

    // The customer tapped a row of `picker`: `index` is the row's kind in the token table
    // (banking/BKTokenTypes.h), kBKNoTokenType for a code outside it. The picker pops itself right after
    // this returns.
    virtual void tokenSelectionViewControllerDidSelectedToken(BKTokenPickerScreen& /*picker*/,
                                                              int /*index*/) {}
};
