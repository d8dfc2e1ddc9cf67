// Stands for the client killed in the moments after the bank booked its money order: through the
// client's own code, on the store of a data folder, it sends a transfer from one of the customer's
// accounts to another account to the bank at ROVANTA_SERVER_URL (the killer's local bank), reports
// "sent", and runs as the client does until it is killed.
//
//   OrderAtTheBankChild FOLDER CAFILE MOBILE USERCODE ACCOUNTCODE PASSWORD DESTINATION AMOUNT
//
// CAFILE is the certificate that the bank's is signed with; MOBILE and USERCODE the registered customer;
// ACCOUNTCODE and PASSWORD the account the money leaves; DESTINATION the account it goes to; AMOUNT its
// digits.
#include "core/BKAmount.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/RunLoop.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "testing/RecordingDelegate.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void reportOrderAtTheBank(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        reportOrderAtTheBank("usage: OrderAtTheBankChild FOLDER CAFILE MOBILE USERCODE ACCOUNTCODE PASSWORD "
                             "DESTINATION AMOUNT");
        return 2;
    }
    setenv("ROVANTA_CA_FILE", argv[2], 1);
    setenv("ROVANTA_REACHABILITY", "wifi", 1);
    auto& loop = platform::RunLoop::main(); // this thread is the main thread, on the machine's clock
    platform::DataFolder::setRoot(argv[1]);
    platform::Keychain::setShared(
        platform::Keychain::create({{},
                                    platform::InMemoryKeyProvider::withRandomKey(),
                                    std::make_shared<platform::FakeBiometricPrompt>()}));
    const auto delegate = BKAppDelegate::create();
    delegate->initilizeDatabase();
    auto& utility = BKUtility::sharedUtility();
    utility.setManagedObjectContext(delegate->managedObjectContext());
    utility.loadFromManageObject();
    utility.setMobileNumber(argv[3]);
    utility.setCode(argv[4]);
    const auto amount = BKAmount::fromDigits(argv[8]);
    if (!amount) {
        reportOrderAtTheBank("no amount");
        return 2;
    }
    auto order = BKTransferToAnotherAccountStepTwoService::create();
    order->setAccountCode(argv[5]);
    order->setAccountPassword(argv[6]);
    order->setDestinationAccountNumber(argv[7]);
    order->setAmount(*amount);
    const auto receiver = std::make_shared<
        testing_support::RecordingDelegateOf<BKTransferToAnotherAccountStepTwoServiceDelegate>>();
    order->setDelegate(receiver);
    if (order->sendData() != BKSendResult::Sent) {
        reportOrderAtTheBank("not sent");
        return 1;
    }
    reportOrderAtTheBank("sent");
    loop.run();
    return 0;
}
