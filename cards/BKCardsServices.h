#pragma once

// Registers the card commands in the shared service registry, so that stored replies can be read again
// by class name and by command word: the card's balance ("blc"), its statement ("cts"), blocking a lost
// card ("lca"), the card's accounts ("cal") and a cardless withdrawal ticket ("wpa"). Calling it again
// changes nothing.
void BKRegisterCardsServices();
