// The same money moved through another command is a like order only when both commands state the way they
// move it (BKMoneyWay). Every booking command is filled here with the values her screens give it; one
// whose parties then read as a way's (an amount from her account to an account, an IBAN or a card, or
// from her card to a card) must state that way, so a new command that moves such money cannot go without
// the question after a lost order. The commands whose money is of another kind are listed with the
// reason, whatever their parties look like.
#include "app/BKApplicationAssembly.h"
#include "cards/BKTicketATMService.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "core/BKAccountNumber.h"
#include "core/BKAppDelegate.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrderLikeness.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"
#include "transfers/BKTransferToMyAccountService.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace money_ways_test {
namespace {

// Her first account, by the code the screens send and by its number; her card and the token the
// card-to-card inquiry names it by.
const std::string kHerAccountCode = "j1";
const std::string kHerAccount = "0100123456000";
const std::string kHerCard = "6045551012345670";
const std::string kHerCardToken = "9955000000000001";
// Where the money goes, as the screens hand it on.
const std::string kAccount = "0100987654002";
const std::string kIban = "070900000000001234567890";
const std::string kCard = "6037991122334455";
const std::string kMobile = "09121234567";
const std::string kLoan = "6600001003003";
const std::string kAmount = "2500000";

BKAmount amount() {
    return BKAmount::fromDigits(kAmount).value_or(BKAmount());
}

// A booking command filled with what her screens give it, and, when its money is of a kind of its own
// that no other command moves, why.
struct BookingCommand {
    std::string_view className;
    std::function<std::shared_ptr<BKService>()> filled;
    const char* ownKind = nullptr;
};

template <class Command> BookingCommand filledBy(void (*fill)(Command&), const char* ownKind = nullptr) {
    return {Command::kFacts.className,
            [fill] {
                auto command = Command::create();
                fill(*command);
                return std::shared_ptr<BKService>(command);
            },
            ownKind};
}

// The orders that send her account's code, the destination and the amount.
template <class Command> BookingCommand toAnAccount() {
    return filledBy<Command>([](Command& c) {
        c.setAccountCode(kHerAccountCode);
        c.setDestinationAccountNumber(kAccount);
        c.setAmount(amount());
    });
}
template <class Command> BookingCommand toAnIban() {
    return filledBy<Command>([](Command& c) {
        c.setAccountCode(kHerAccountCode);
        c.setSHEBACode(kIban);
        c.setAmount(amount());
    });
}
template <class Command> BookingCommand toACard() {
    return filledBy<Command>([](Command& c) {
        c.setAccountCode(kHerAccountCode);
        c.setDestinationAccountNumber(kAccount);
        c.setDestinationCardNumber(kCard);
        c.setAmount(amount());
    });
}

const std::vector<BookingCommand>& bookingCommands() {
    static const std::vector<BookingCommand> commands = {
        filledBy<BKTransferToMyAccountService>([](auto& c) {
            c.setAccountNumber(kHerAccountCode);
            c.setDestinationAccountNumber(kAccount);
            c.setAmount(amount());
        }),
        toAnAccount<BKTransferToAnotherAccountStepTwoService>(),
        toAnAccount<BKQRCodeTransferToAnotherAccountStepTwoService>(),
        toAnAccount<BKDigitalSignatureFundTransferStep2Service>(),
        toAnAccount<BKDigaranEmzaDigitalStep2Service>(),
        toAnIban<BKTransferPayaStepTwoService>(),
        toAnIban<BKQRCodeTransferPayaStepTwoService>(),
        filledBy<BKFacilitiesPaymentStepTwoService>([](auto& c) {
            c.setAccountCode(kHerAccountCode);
            c.setSHEBA(kIban);
            c.setAmount(amount());
        }),
        toACard<BKTransferFromAccountToCardStepTwoService>(),
        toACard<BKQRCodeTransferFromAccountToCardStepTwoService>(),
        filledBy<BKTransferCardtoCardStepTwoService>([](auto& c) {
            c.setSrcCard(kHerCardToken);
            c.setDestCard(kCard);
            c.setAmount(amount());
        }),
        filledBy<BKQRCodeTransferCardtoCardStepTwoService>([](auto& c) {
            c.setSrcCardToken(kHerCardToken);
            c.setDestCard(kCard);
            c.setAmount(amount());
        }),
        filledBy<BKTransferToMobileStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setDestAccNumber(kAccount);
                c.setDestMobileNumber(kMobile);
                c.setAmount(amount());
            },
            "money to a mobile number's owner: the order is named by the number she typed, not by the "
            "account of the owner's that the bank listed"),
        filledBy<BKFacilitiesBankPaymentStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setFacilitiesID(kLoan);
                c.setAmount(amount());
            },
            "a payment of the bank's own loan: the loan's number reads like an account's, but a transfer to "
            "an account of those digits is other money"),
        filledBy<BKInsurancePayoutService>(
            [](auto& c) {
                c.setAccountNumber(kHerAccountCode);
                c.setInsuranceType("101");
                c.setInsuranceId("4455667788");
                c.setAmount(amount());
            },
            "an insurance premium, paid to an insurance by its identifier"),
        filledBy<BKCardBillPaymentStepTwoService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setBillID("7748521019");
                c.setPaymentID("12000027");
            },
            "a bill, named by its IDs, which hold its amount"),
        filledBy<BKAccountBillPaymentStepTwoService>(
            [](auto& c) {
                c.setAccountNumber(kHerAccountCode);
                c.setBillID("7748521019");
                c.setPaymentID("12000027");
            },
            "a bill, named by its IDs, which hold its amount"),
        filledBy<BKSpecialBillPaymentStepTwoService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setServiceID("1234");
                c.setPaymentID("12000027");
            },
            "a payment to an organisation, named by its service and payment IDs"),
        filledBy<BKCardChargeTopupService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setMobileNumber(kMobile);
                c.setAmount(amount());
            },
            "a top-up of a mobile line's credit"),
        filledBy<BKCardSimChargeService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setSIMType("0");
                c.setAmount(amount());
            },
            "a charge code bought of an operator"),
        filledBy<BKAccountSimChargeService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setSIMType("0");
                c.setAmount(amount());
            },
            "a charge code bought of an operator"),
        filledBy<BKTicketATMService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setMobileNumber(kMobile);
                c.setAmount(amount());
            },
            "a ticket for cash at an ATM, sent to a mobile number"),
    };
    return commands;
}

const BookingCommand* bookingCommandOf(std::string_view className) {
    for (const auto& command : bookingCommands()) {
        if (command.className == className)
            return &command;
    }
    return nullptr;
}

// The way the parties of an order read as: an amount from an account (or from a card, for an order paid
// from one) to an account, an IBAN or a card.
BKMoneyWay wayOfParties(const BKOrderParties& parties, bool fromCard) {
    if (parties.amount.empty())
        return BKMoneyWay::ItsOwn;
    const bool toCard = BKCardNumber::fromText(parties.destination).failure().empty();
    if (fromCard)
        return toCard ? BKMoneyWay::CardToCard : BKMoneyWay::ItsOwn;
    if (BKAccountNumber::fromText(parties.destination).isValid())
        return BKMoneyWay::AccountToAccount;
    if (BKIBAN::fromText(parties.destination).failure(BKIBANCheckDigits::LeftToServer).empty())
        return BKMoneyWay::AccountToIBAN;
    return toCard ? BKMoneyWay::AccountToCard : BKMoneyWay::ItsOwn;
}

const char* nameOf(BKMoneyWay way) {
    switch (way) {
    case BKMoneyWay::ItsOwn:
        return "its own";
    case BKMoneyWay::AccountToAccount:
        return "account to account";
    case BKMoneyWay::AccountToIBAN:
        return "account to IBAN";
    case BKMoneyWay::AccountToCard:
        return "account to card";
    case BKMoneyWay::CardToCard:
        return "card to card";
    }
    return "?";
}

std::string described(const BKOrderParties& parties) {
    return "from \"" + parties.source + "\" to \"" + parties.destination + "\", amount \"" + parties.amount +
           "\"";
}

class MoneyWaysTest : public ::testing::Test {
protected:
    MoneyWaysTest() {
        BKAssembleApplication();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount(kHerAccount, kHerAccountCode, "01"));
    }

    // Every registered command that books an order.
    static std::vector<std::shared_ptr<BKService>> registeredBookingCommands() {
        std::vector<std::shared_ptr<BKService>> booking;
        const auto& registry = BKServiceRegistry::shared();
        for (const auto& className : registry.classNames()) {
            auto command = registry.serviceForClassName(className);
            if (command && command->facts().booksOrder)
                booking.push_back(std::move(command));
        }
        return booking;
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_F(MoneyWaysTest, EveryBookingCommandWhosePartiesAreAWaysStatesIt) {
    const auto registered = registeredBookingCommands();
    ASSERT_FALSE(registered.empty());
    for (const auto& command : registered) {
        const std::string className(command->className());
        SCOPED_TRACE(className);
        const BookingCommand* entry = bookingCommandOf(className);
        ASSERT_TRUE(entry)
            << "a booking command without typical values here: fill it as her screens do, and give its "
               "reason when its money is of its own kind";
        const auto filled = entry->filled();
        const auto parties = filled->statedOrderParties();
        ASSERT_TRUE(parties);
        const BKCommandFacts& facts = filled->facts();
        const BKMoneyWay partiesWay = wayOfParties(*parties, facts.ordersFromCard);
        if (entry->ownKind != nullptr) {
            EXPECT_STREQ(nameOf(facts.moneyWay), nameOf(BKMoneyWay::ItsOwn)) << entry->ownKind;
            continue;
        }
        EXPECT_STRNE(nameOf(partiesWay), nameOf(BKMoneyWay::ItsOwn))
            << "its parties, " << described(*parties) << ", are no way's: say why its money is its own";
        EXPECT_STREQ(nameOf(facts.moneyWay), nameOf(partiesWay))
            << "its parties, " << described(*parties) << ", move money a way that it does not state";
    }
    for (const auto& entry : bookingCommands()) {
        const auto command = BKServiceRegistry::shared().serviceForClassName(entry.className);
        EXPECT_TRUE(command && command->facts().booksOrder) << entry.className << " books no order";
    }
}

// The commands of one way state their parties so that the same money through any of them is alike: her
// account by its code, an account, an IBAN, a card or the card-to-card inquiry's token as each takes it.
TEST_F(MoneyWaysTest, TheSameMoneyThroughTheCommandsOfOneWayIsALikeOrder) {
    const BKOrderSources sources;
    std::map<BKMoneyWay, std::pair<std::string, BKOrderLikeness>> firstOfWay;
    for (const auto& entry : bookingCommands()) {
        const std::string className(entry.className);
        const auto command = entry.filled();
        const auto& facts = command->facts();
        const auto like =
            BKOrderLikeness::of(className, command->statedOrderParties().value_or(BKOrderParties{}),
                                facts.ordersFromCard, sources);
        const auto [first, isFirst] = firstOfWay.try_emplace(facts.moneyWay, className, like);
        if (facts.moneyWay == BKMoneyWay::ItsOwn || isFirst)
            continue;
        EXPECT_TRUE(like.isLike(first->second.second)) << className << " and " << first->second.first;
    }
}

} // namespace
} // namespace money_ways_test
