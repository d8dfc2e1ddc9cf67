#pragma once

// Registers the bill payment commands in the shared service registry, so that stored replies can be
// read again by class name and by command word: the inquiry by card ("pg1") and from an account
// ("pg4"), and the payment by card ("pg2") and from an account ("pg5"). Calling it again changes nothing.
void BKRegisterPaymentsServices();
