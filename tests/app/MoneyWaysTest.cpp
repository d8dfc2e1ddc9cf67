// The same money moved through another command is a like order only when both commands state the way they
// move it (BKMoneyWay). Every booking command is filled here with the values her screens give it, and its
// money is read from its request, as the bank reads it: the source, the destination it books the money
// to and the amount. One whose request moves money a way's (an amount from her account to an account, an
// IBAN or a card, or from her card to a card) must state that way and name those parties, so a new
// command that moves such money cannot go without the question after a lost order. Money to a card is the
// same money whichever of her cards or accounts it leaves from: the client cannot tell which account a
// card draws on. The commands whose money is of another kind are listed with the reason, whatever their
// requests look like.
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

// Her first account, by the code the screens send and by its number, and her savings account; her card
// and the token the card-to-card inquiry names it by, and the token of her second card.
const std::string kHerAccountCode = "j1";
const std::string kHerAccount = "0100123456000";
const std::string kHerSavingsCode = "j2";
const std::string kHerSavings = "0200001001009";
const std::string kHerCard = "6045551012345670";
const std::string kHerCardToken = "9955000000000001";
const std::string kHerSecondCardToken = "9955000000000002";
// Where the money goes, as the screens hand it on.
const std::string kAccount = "0100987654002";
// Another account of the same owner, whose mobile number reaches both.
const std::string kOtherAccount = "6100555001006";
const std::string kIban = "070900000000001234567890";
const std::string kCard = "6037991122334455";
const std::string kOtherCard = "9900110000000017";
const std::string kMobile = "09121234567";
const std::string kLoan = "6600001003003";
const std::string kAmount = "2500000";

BKAmount amount(const std::string& digits = kAmount) {
    return BKAmount::fromDigits(digits).value_or(BKAmount());
}

// Where the bank reads an order's money in its request: the fields (counted after the command word) of the
// source, the destination it books the money to and the amount; -1 for none (a bill's amount is in its
// IDs).
struct BookedFields {
    int source;
    int destination;
    int amount;
};

// A booking command filled with what her screens give it, where its request carries the money, and, when
// its money is of a kind of its own that no other command moves, why.
struct BookingCommand {
    std::string_view className;
    std::function<std::shared_ptr<BKService>()> filled;
    BookedFields booked;
    const char* ownKind = nullptr;
};

template <class Command>
BookingCommand filledBy(std::function<void(Command&)> fill, BookedFields booked,
                        const char* ownKind = nullptr) {
    return {Command::kFacts.className,
            [fill] {
                auto command = Command::create();
                fill(*command);
                return std::shared_ptr<BKService>(command);
            },
            booked, ownKind};
}

// The orders that send her account's code, the destination and the amount.
template <class Command> BookingCommand toAnAccount(BookedFields booked) {
    return filledBy<Command>(
        [](Command& c) {
            c.setAccountCode(kHerAccountCode);
            c.setDestinationAccountNumber(kAccount);
            c.setAmount(amount());
        },
        booked);
}
template <class Command> BookingCommand toAnIban(BookedFields booked) {
    return filledBy<Command>(
        [](Command& c) {
            c.setAccountCode(kHerAccountCode);
            c.setSHEBACode(kIban);
            c.setAmount(amount());
        },
        booked);
}
// Money to a card from her account: its code, and its number as the inquiry returned it.
template <class Command>
BookingCommand fromAnAccountToACard(const std::string& code, const std::string& number,
                                    const std::string& card, const std::string& digits = kAmount) {
    return filledBy<Command>(
        [=](Command& c) {
            c.setAccountCode(code);
            c.setDestinationAccountNumber(number);
            c.setDestinationCardNumber(card);
            c.setAmount(amount(digits));
        },
        {1, 3, 4});
}
// Money to a card from her card, named by the token the inquiry gave it.
BookingCommand fromACardToACard(const std::string& token, const std::string& card,
                                const std::string& digits = kAmount) {
    return filledBy<BKTransferCardtoCardStepTwoService>(
        [=](auto& c) {
            c.setSrcCard(token);
            c.setDestCard(card);
            c.setAmount(amount(digits));
        },
        {0, 1, 2});
}
BookingCommand fromACardToACardByQRCode(const std::string& token, const std::string& card,
                                        const std::string& digits = kAmount) {
    return filledBy<BKQRCodeTransferCardtoCardStepTwoService>(
        [=](auto& c) {
            c.setSrcCardToken(token);
            c.setDestCard(card);
            c.setAmount(amount(digits));
        },
        {0, 1, 2});
}

// One entry for each booking command.
const std::vector<BookingCommand>& bookingCommands() {
    static const std::vector<BookingCommand> commands = {
        filledBy<BKTransferToMyAccountService>(
            [](auto& c) {
                c.setAccountNumber(kHerAccountCode);
                c.setDestinationAccountNumber(kAccount);
                c.setAmount(amount());
            },
            {1, 2, 3}),
        toAnAccount<BKTransferToAnotherAccountStepTwoService>({1, 2, 3}),
        toAnAccount<BKQRCodeTransferToAnotherAccountStepTwoService>({1, 2, 3}),
        toAnAccount<BKDigitalSignatureFundTransferStep2Service>({0, 1, 2}),
        toAnAccount<BKDigaranEmzaDigitalStep2Service>({0, 1, 2}),
        filledBy<BKTransferToMobileStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setDestAccNumber(kAccount);
                c.setDestMobileNumber(kMobile);
                c.setAmount(amount());
            },
            {1, 2, 3}),
        toAnIban<BKTransferPayaStepTwoService>({0, 1, 2}),
        toAnIban<BKQRCodeTransferPayaStepTwoService>({0, 1, 2}),
        filledBy<BKFacilitiesPaymentStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setSHEBA(kIban);
                c.setAmount(amount());
            },
            {0, 1, 2}),
        fromAnAccountToACard<BKTransferFromAccountToCardStepTwoService>(kHerAccountCode, kHerAccount, kCard),
        fromAnAccountToACard<BKQRCodeTransferFromAccountToCardStepTwoService>(kHerAccountCode, kHerAccount,
                                                                              kCard),
        fromACardToACard(kHerCardToken, kCard),
        fromACardToACardByQRCode(kHerCardToken, kCard),
        filledBy<BKFacilitiesBankPaymentStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setFacilitiesID(kLoan);
                c.setAmount(amount());
            },
            {0, 1, 3},
            "a payment of the bank's own loan: the loan's number reads like an account's, but a transfer to "
            "an account of those digits is other money"),
        filledBy<BKInsurancePayoutService>(
            [](auto& c) {
                c.setAccountNumber(kHerAccountCode);
                c.setInsuranceType("101");
                c.setInsuranceId("4455667788");
                c.setAmount(amount());
            },
            {1, 4, 2}, "an insurance premium, paid to an insurance by its identifier"),
        filledBy<BKCardBillPaymentStepTwoService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setBillID("7748521019");
                c.setPaymentID("12000027");
            },
            {0, 1, -1}, "a bill, named by its IDs, which hold its amount"),
        filledBy<BKAccountBillPaymentStepTwoService>(
            [](auto& c) {
                c.setAccountNumber(kHerAccountCode);
                c.setBillID("7748521019");
                c.setPaymentID("12000027");
            },
            {0, 1, -1}, "a bill, named by its IDs, which hold its amount"),
        filledBy<BKSpecialBillPaymentStepTwoService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setServiceID("1234");
                c.setPaymentID("12000027");
            },
            {0, 1, -1}, "a payment to an organisation, named by its service and payment IDs"),
        filledBy<BKCardChargeTopupService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setMobileNumber(kMobile);
                c.setAmount(amount());
            },
            {0, 3, 1}, "a top-up of a mobile line's credit"),
        filledBy<BKCardSimChargeService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setSIMType("0");
                c.setAmount(amount());
            },
            {0, 1, 2}, "a charge code bought of an operator"),
        filledBy<BKAccountSimChargeService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setSIMType("0");
                c.setAmount(amount());
            },
            {0, 1, 2}, "a charge code bought of an operator"),
        filledBy<BKTicketATMService>(
            [](auto& c) {
                c.setCardNumber(kHerCard);
                c.setMobileNumber(kMobile);
                c.setAmount(amount());
            },
            {0, 3, 2}, "a ticket for cash at an ATM, sent to a mobile number"),
    };
    return commands;
}

// Every booking command, and orders of some of them to another destination: an IBAN transfer to an IBAN
// of the bank's own, which the bank books to the account the IBAN stands for, and money to the same
// mobile number's owner booked to another of his accounts; the same money to the card from her savings
// account and from her second card, and money to another card or of another amount.
const std::vector<BookingCommand>& bookingOrders() {
    static const std::vector<BookingCommand> orders = [] {
        auto all = bookingCommands();
        all.push_back(filledBy<BKTransferPayaStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setSHEBACode(BKIBAN::ofAccount(BKAccountNumber::fromText(kAccount)).digits());
                c.setAmount(amount());
            },
            {0, 1, 2}));
        all.push_back(filledBy<BKTransferToMobileStepTwoService>(
            [](auto& c) {
                c.setAccountCode(kHerAccountCode);
                c.setDestAccNumber(kOtherAccount);
                c.setDestMobileNumber(kMobile);
                c.setAmount(amount());
            },
            {1, 2, 3}));
        all.push_back(fromAnAccountToACard<BKTransferFromAccountToCardStepTwoService>(kHerSavingsCode,
                                                                                      kHerSavings, kCard));
        all.push_back(fromACardToACard(kHerSecondCardToken, kCard));
        all.push_back(fromACardToACardByQRCode(kHerSecondCardToken, kCard));
        all.push_back(fromAnAccountToACard<BKQRCodeTransferFromAccountToCardStepTwoService>(
            kHerAccountCode, kHerAccount, kOtherCard));
        all.push_back(fromACardToACard(kHerCardToken, kOtherCard));
        all.push_back(fromAnAccountToACard<BKTransferFromAccountToCardStepTwoService>(
            kHerAccountCode, kHerAccount, kCard, "2500001"));
        all.push_back(fromACardToACardByQRCode(kHerCardToken, kCard, "2500001"));
        return all;
    }();
    return orders;
}

const BookingCommand* bookingCommandOf(std::string_view className) {
    for (const auto& command : bookingCommands()) {
        if (command.className == className)
            return &command;
    }
    return nullptr;
}

// An order's money as the bank reads it from the request: her account by its number (the bank reads the
// code the screens send as that account), an IBAN of the bank's own as the account it stands for, every
// other party as the request carries it.
struct RequestMoney {
    std::string source;
    std::string destination;
    std::string amount;

    bool operator==(const RequestMoney&) const = default;
};

RequestMoney requestMoneyOf(const BookingCommand& entry, BKService& command) {
    command.requestMessage();
    std::string line = command.requestBody().substr(command.requestBody().find("msg=") + 4);
    line = line.substr(0, line.rfind('|'));
    std::vector<std::string> fields;
    for (std::size_t start = line.find(' ') + 1, end = 0; end != std::string::npos; start = end + 1) {
        end = line.find(' ', start);
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
    }
    const auto field = [&](int index) {
        return index < 0 || static_cast<std::size_t>(index) >= fields.size() ? std::string() : fields[index];
    };
    RequestMoney money{field(entry.booked.source), field(entry.booked.destination),
                       field(entry.booked.amount)};
    if (money.source == kHerAccountCode)
        money.source = kHerAccount;
    if (money.source == kHerSavingsCode)
        money.source = kHerSavings;
    if (money.destination.size() == BKIBAN::kDigitCount && money.destination.substr(2, 3) == "047")
        money.destination = money.destination.substr(BKIBAN::kDigitCount - BKAccountNumber::kLength);
    return money;
}

// The way a request moves its money: an amount from an account to an account or an IBAN, or from an
// account or a card (for an order paid from one) to a card.
BKMoneyWay wayOfMoney(const RequestMoney& money, bool fromCard) {
    if (money.amount.empty())
        return BKMoneyWay::ItsOwn;
    if (BKCardNumber::fromText(money.destination).failure().empty())
        return BKMoneyWay::ToCard;
    if (fromCard)
        return BKMoneyWay::ItsOwn;
    if (BKAccountNumber::fromText(money.destination).isValid())
        return BKMoneyWay::AccountToAccount;
    if (BKIBAN::fromText(money.destination).failure(BKIBANCheckDigits::LeftToServer).empty())
        return BKMoneyWay::AccountToIBAN;
    return BKMoneyWay::ItsOwn;
}

const char* nameOf(BKMoneyWay way) {
    switch (way) {
    case BKMoneyWay::ItsOwn:
        return "its own";
    case BKMoneyWay::AccountToAccount:
        return "account to account";
    case BKMoneyWay::AccountToIBAN:
        return "account to IBAN";
    case BKMoneyWay::ToCard:
        return "to a card";
    }
    return "?";
}

std::string described(const RequestMoney& money) {
    return "from \"" + money.source + "\" to \"" + money.destination + "\", amount \"" + money.amount + "\"";
}

class MoneyWaysTest : public ::testing::Test {
protected:
    MoneyWaysTest() {
        BKAssembleApplication();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        EXPECT_TRUE(testing_support::storeAccount(kHerAccount, kHerAccountCode, "01"));
        EXPECT_TRUE(testing_support::storeAccount(kHerSavings, kHerSavingsCode, "02"));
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

TEST_F(MoneyWaysTest, EveryBookingCommandWhoseRequestMovesMoneyAWaysStatesItAndItsParties) {
    const BKOrderSources sources(BKServiceRegistry::shared());
    const auto registered = registeredBookingCommands();
    ASSERT_FALSE(registered.empty());
    for (const auto& command : registered) {
        const std::string className(command->className());
        SCOPED_TRACE(className);
        const BookingCommand* entry = bookingCommandOf(className);
        ASSERT_TRUE(entry)
            << "a booking command without typical values here: fill it as her screens do, say where its "
               "request carries the money, and give its reason when its money is of its own kind";
        const auto filled = entry->filled();
        const auto parties = filled->statedOrderParties();
        ASSERT_TRUE(parties);
        const BKCommandFacts& facts = filled->facts();
        const RequestMoney money = requestMoneyOf(*entry, *filled);
        if (entry->ownKind != nullptr) {
            EXPECT_STREQ(nameOf(facts.moneyWay), nameOf(BKMoneyWay::ItsOwn)) << entry->ownKind;
            continue;
        }
        const BKMoneyWay requestWay = wayOfMoney(money, facts.ordersFromCard);
        EXPECT_STRNE(nameOf(requestWay), nameOf(BKMoneyWay::ItsOwn))
            << "its request moves money " << described(money) << ", no way's: say why its money is its own";
        EXPECT_STREQ(nameOf(facts.moneyWay), nameOf(requestWay))
            << "its request moves money " << described(money) << " a way that it does not state";
        // The parties it states are the ones its request books the money between.
        const auto like = BKOrderLikeness::of(className, *parties, facts.ordersFromCard, sources);
        EXPECT_EQ(described({like.source, like.destination, like.amount}), described(money))
            << "the parties it states are not the ones its request moves money between";
    }
    for (const auto& entry : bookingCommands()) {
        const auto command = BKServiceRegistry::shared().serviceForClassName(entry.className);
        EXPECT_TRUE(command && command->facts().booksOrder) << entry.className << " books no order";
    }
}

// Any two orders whose requests move the same money from the same source to the same destination are
// alike, whichever commands send them, and any two of the same money to one card whatever they leave
// from; orders of other money are not. An order of a kind of its own is like no other command's.
TEST_F(MoneyWaysTest, OrdersWhoseRequestsMoveTheSameMoneyAreAlikeAndNoOthers) {
    const BKOrderSources sources(BKServiceRegistry::shared());
    struct Order {
        std::string name;
        bool ownKind;
        bool toCard;
        RequestMoney money;
        BKOrderLikeness like;
    };
    std::vector<Order> orders;
    for (const auto& entry : bookingOrders()) {
        const auto command = entry.filled();
        const auto& facts = command->facts();
        const RequestMoney money = requestMoneyOf(entry, *command);
        orders.push_back(
            {std::string(entry.className) + " " + described(money), entry.ownKind != nullptr,
             wayOfMoney(money, facts.ordersFromCard) == BKMoneyWay::ToCard, money,
             BKOrderLikeness::of(entry.className, command->statedOrderParties().value_or(BKOrderParties{}),
                                 facts.ordersFromCard, sources)});
    }
    for (std::size_t a = 0; a < orders.size(); ++a) {
        for (std::size_t b = a + 1; b < orders.size(); ++b) {
            const Order& first = orders[a];
            const Order& second = orders[b];
            const bool sameMoney =
                !first.ownKind && !second.ownKind && first.money.destination == second.money.destination &&
                first.money.amount == second.money.amount &&
                (first.money.source == second.money.source || (first.toCard && second.toCard));
            EXPECT_EQ(first.like.isLike(second.like), sameMoney) << first.name << "\n" << second.name;
            EXPECT_EQ(second.like.isLike(first.like), sameMoney) << second.name << "\n" << first.name;
        }
    }
}

// A note that an earlier version kept of money to a mobile number's owner names the number, not the
// account the money went to: it is like the same money from the same account to any account, and to
// nothing else.
TEST_F(MoneyWaysTest, AnEarlierVersionsNoteOfMoneyToAMobileNumberIsLikeTheSameMoneyToAnyAccount) {
    const BKOrderSources sources(BKServiceRegistry::shared());
    const auto noted = [&](const std::string& amount) {
        return BKOrderLikeness::ofNoted(BKTransferToMobileStepTwoService::kFacts.className,
                                        {kHerAccountCode, kMobile, amount}, "00", sources);
    };
    for (const auto& entry : bookingOrders()) {
        const auto command = entry.filled();
        const auto like =
            BKOrderLikeness::of(entry.className, command->statedOrderParties().value_or(BKOrderParties{}),
                                command->facts().ordersFromCard, sources);
        const bool toAnAccount = entry.ownKind == nullptr &&
                                 wayOfMoney(requestMoneyOf(entry, *command),
                                            command->facts().ordersFromCard) == BKMoneyWay::AccountToAccount;
        SCOPED_TRACE(std::string(entry.className) + " " + like.destination);
        EXPECT_EQ(noted(kAmount).isLike(like), toAnAccount);
        EXPECT_FALSE(noted("2500001").isLike(like));
    }
}

} // namespace
} // namespace money_ways_test
