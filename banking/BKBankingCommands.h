#pragma once

// Registers the commands of the banking kit, which several feature folders send (adding an account,
// changing an account's password, the insurance list, the charge tree, the transfer limits), so that
// stored replies of theirs replay like any other. Calling it again changes nothing.
void BKRegisterBankingCommands();
