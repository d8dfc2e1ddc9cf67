#pragma once

// Registers the transfer commands in the shared service registry, so that stored replies can be read
// again by class name and by command word: the transfer to another account of the bank, its inquiry
// ("tn1") and its execution ("tn2"). Calling it again changes nothing.
void BKRegisterTransfersServices();
