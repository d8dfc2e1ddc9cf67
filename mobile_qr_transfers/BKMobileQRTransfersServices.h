#pragma once

// Registers the commands of the transfers to a mobile number with the service registry.
void BKRegisterMobileQRTransfersServices();
