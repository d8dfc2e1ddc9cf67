#pragma once

// Registers the bill payment commands in the shared service registry, so that stored replies can be
// read again by class name and by command word: the inquiry by card ("pg1") and from an account
// ("pg4"), the payment by card ("pg2") and from an account ("pg5"), the top-up ("tcc"), the purchase of
// a charge code by card ("scc") and from an account ("sca"), and the lists of charge codes bought lately
// ("sci") and on one day ("scd"). Calling it again changes nothing.
void BKRegisterPaymentsServices();
