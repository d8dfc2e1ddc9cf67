#pragma once

// Registers the card commands in the shared service registry, so that stored replies can be read again
// by class name and by command word: the card's balance ("blc"), its statement ("cts"), blocking a lost
// card ("lca"), the card's accounts ("cal"), a cardless withdrawal ticket ("wpa") and an account's
// cards to block a lost one ("bc1") and blocking one of them ("bc2"). Calling it again changes nothing.
void BKRegisterCardsServices();
