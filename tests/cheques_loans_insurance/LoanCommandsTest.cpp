// The loan commands as their screens meet them: sent with their fields in order, answered by a scripted
// server with exactly one message per reply, the asked loan number kept only for a fresh decoded record,
// and every reply read again from the inbox through the registry into the same text.
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKFacilitiesInfoService.h"
#include "core/BKServiceRegistry.h"
#include "core/model/NumberStorage.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace loan_commands_test {
namespace {

using testing_support::ScriptedReply;
using Heard = std::vector<std::string>;
using LoanScreen = testing_support::RecordingDelegateOf<BKFacilitiesInfoServiceDelegate,
                                                        BKFacilitiesBankPaymentStepOneServiceDelegate,
                                                        BKFacilitiesBankPaymentStepTwoServiceDelegate>;

const std::string kZeros15(15, '0');
const std::string kFeeLoan = "6600001002005";
const std::string kCivilLoan = "6600001003003";
const std::string kPresentedLoan = "6200001004008";

const std::string kFeeOnly = "|Q0" + kFeeLoan + kZeros15 + "000000000000000000000250000|Sara|";
const std::string kCivil =
    "|10" + kCivilLoan + kZeros15 + "140101150002000000001500000|Sara|14050115|00240010|";
// Instalment 120,000, first paid 1402/01/15, one overdue, debt 1,500,000; 36 instalments, 12 paid, 20
// of debt and penalty to date and 300 paid to date.
const std::string kPresented = "|10" + kPresentedLoan + "000000000120000" + "14020115" + "0001" +
                               "000000001500000" + "|Sara|14070115|" + "0036" + "0012" + "000000000000020" +
                               "300|";

std::shared_ptr<BKFacilitiesInfoService> information(const std::string& loan) {
    auto command = BKFacilitiesInfoService::create();
    command->setFacilitieCode(loan);
    command->setAccountCode("j1");
    command->setAccountPassword("7391");
    return command;
}

std::shared_ptr<BKFacilitiesBankPaymentStepOneService> stepOne(const std::string& loan) {
    auto command = BKFacilitiesBankPaymentStepOneService::create();
    command->setFacilitiesID(loan);
    command->setAccountCode("j1");
    command->setAccountPassword("7391");
    return command;
}

std::shared_ptr<BKFacilitiesBankPaymentStepTwoService> stepTwo() {
    auto command = BKFacilitiesBankPaymentStepTwoService::create();
    command->setAccountCode("j1");
    command->setFacilitiesID(kFeeLoan);
    command->setAccountPassword("7391");
    command->setAmount(*BKAmount::fromDigits("250000"));
    command->setGhabelePardakhtAmount(BKFacilitiesBankPaymentStepTwoService::feePayableAmount());
    return command;
}

class LoanCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"APPLICATION_UI_FACILITY_PREFIX_PRESENTED", "Presented"},
                        {"APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION", "Civil"},
                        {"loi.gharzolhasane.karmozd", "Fee of loan %@: %@ (%@)"},
                        {"loi.a.civilparticipation.lastversion.rovanta", "%@ %@ %@ owes %@"},
                        {"loi0.lastversion.rovanta", "%@ %@ %@ instalment %@"},
                        {"il10.lastversion.rovanta", "%@ %@ %@ owes %@"},
                        {"il2.loan.fee", "Fee of %@ paid: %@ (%@)"},
                        {"il20loan.paid", "Instalment of %@ paid: %@ (%@)"},
                        {"acc.wrongpassword", "Wrong password"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // everything the screen heard after the start.
    Heard answer(BKService& command, const std::string& fields, const std::string& reply) {
        screen = std::make_shared<LoanScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + command.commandName() + " " + fields + "|" + kVersion,
                        ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        EXPECT_EQ(heard.front(), "start");
        heard.erase(heard.begin());
        return heard;
    }

    std::vector<std::string> savedLoans() {
        std::vector<std::string> numbers;
        for (const auto& object :
             context().executeFetchRequest({NumberStorage::kEntityName, {}, {}, 0}, nullptr)) {
            const auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            numbers.push_back(std::to_string(entry->type()) + " " + entry->number());
        }
        return numbers;
    }

    std::shared_ptr<LoanScreen> screen;
};

// Only a fresh record keeps the asked number, once: a refusal and a reply too short for its record keep
// nothing, and the record's own number is never the one kept.
TEST_F(LoanCommandsTest, InformationKeepsTheAskedNumberOfAFreshRecordOnce) {
    const std::string fields = kPresentedLoan + " j1 7391";
    EXPECT_EQ(answer(*information(kPresentedLoan), fields, "loi1acc.wrongpassword"),
              (Heard{"facilitiesInfoServiceSeccessWithString: Wrong password"}));
    EXPECT_EQ(answer(*information(kPresentedLoan), fields, "loi0" + kCivil.substr(0, kCivil.size() - 10)),
              (Heard{"facilitiesInfoServiceSeccessWithString: ERR_BAD_FORMAT"}));
    EXPECT_TRUE(savedLoans().empty());

    EXPECT_EQ(
        answer(*information(kPresentedLoan), fields, "loi0" + kPresented),
        (Heard{"facilitiesInfoServiceSeccessWithString: Presented Sara 6200001004008 instalment 120,000"}));
    EXPECT_EQ(answer(*information(kPresentedLoan), fields, "loi0" + kFeeOnly),
              (Heard{"facilitiesInfoServiceSeccessWithString: Fee of loan 6600001002005: 250,000 (Sara)"}));
    EXPECT_EQ(savedLoans(), (std::vector<std::string>{"3 " + kPresentedLoan}));
}

// Each kind of record reaches its own message with the values the next screen needs; a civil
// participation loan hands its remaining debt in the instalment amount's place.
TEST_F(LoanCommandsTest, StepOneSendsOneMessagePerKindOfRecord) {
    const auto send = [this](const std::string& loan, const std::string& reply, bool feeOnly) {
        const auto command = stepOne(loan);
        const Heard heard = answer(*command, loan + " j1 7391", reply);
        EXPECT_EQ(command->karmozdeTashilateGharzolHasane(), feeOnly) << reply;
        return heard;
    };
    EXPECT_EQ(
        send(kFeeLoan, "il10" + kFeeOnly, true),
        (Heard{"facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCount"
               "AndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat: Q | " +
               kFeeLoan + " | 250,000 | 0 | Sara |  | 0 | 0000/00/00"}));
    EXPECT_EQ(
        send(kCivilLoan, "il10" + kCivil, false),
        (Heard{"facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAnd"
               "TarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAnd"
               "TraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode: " +
               kCivilLoan + " | Sara | 1,500,000 | 1401/01/15 | 2 | 1,500,000 | 1405/01/15 | 24 | 10"}));
    EXPECT_EQ(
        send(kPresentedLoan, "il10" + kPresented, false),
        (Heard{"facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAnd"
               "TarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAnd"
               "TraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVa"
               "JarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon: " +
               kPresentedLoan +
               " | Sara | 120,000 | 1402/01/15 | 1 | 1,500,000 | 1407/01/15 | 36 | 12 | 20 | 300"}));
    EXPECT_EQ(send(kPresentedLoan, "il11acc.wrongpassword", false),
              (Heard{"facilitiesBankPaymentStepOneServiceSeccessWithString: Wrong password"}));
    EXPECT_EQ(savedLoans(),
              (std::vector<std::string>{"3 " + kFeeLoan, "3 " + kCivilLoan, "3 " + kPresentedLoan}));
}

// The fee payment sends the fixed payable amount after the other fields. Field 2 "1" words a fee; the
// marker "p" drops the first unpacked digit, any other marker keeps them all; the amount keeps its
// zeros; a field 0 without an amount does not fit. The six digits after the loan number are the
// payment's trace.
TEST_F(LoanCommandsTest, StepTwoWordsFeesAndInstalments) {
    const std::string fields = "j1 " + kFeeLoan + " 7391 250000 999999999";
    const std::string odd = kFeeLoan + "123456" + "150000";
    const std::string even = kFeeLoan + "123456" + "0001500";
    const auto packed = [](const std::string& d) { return *test_bank::packDigitPairs(d); };
    ASSERT_EQ(test_bank::packMarkedDigitPairs(odd)->front(), 'p');
    const std::string message = "facilitiesBankPaymentStepTwoServiceSuccessWithString: ";
    struct Case {
        std::string reply;
        std::string shown;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"il20loan.paid|" + *test_bank::packMarkedDigitPairs(odd) + "|x|1|",
         "Fee of 6600001002005 paid: 150,000 (123456)", "123456"},
        {"il20loan.paid|u" + packed(even) + "|x|0|", "Instalment of 6600001002005 paid: 0,001,500 (123456)",
         "123456"},
        {"il20loan.paid|u" + packed(even) + "|x|", "Instalment of 6600001002005 paid: 0,001,500 (123456)",
         "123456"},
        {"il20loan.paid|p" + packed(even) + "|x|1|", "Fee of 6000010020051 paid: 001,500 (234560)", "234560"},
        {"il20loan.paid|" + *test_bank::packMarkedDigitPairs(kFeeLoan + "123456") + "|x|1|", "", ""},
        {"il21acc.wrongpassword", "Wrong password", ""},
    };
    // A payment whose reply does not fit may have been booked all the same: its outcome is unknown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(answer(*stepTwo(), fields, c.reply),
                  (Heard{c.shown.empty() ? std::string("serviceOrderOutcomeUnknown") : message + c.shown}));
        const auto decoded = stepTwo()->decode(BKReadReply(BKReplyReading::Standard, 200, c.reply));
        EXPECT_EQ(decoded ? decoded->trace : std::string(), c.trace);
    }
}

// The inbox reads each stored reply again without a delegate and without a request: no saved entry, no
// archive row, and the text the fresh reply shows.
TEST_F(LoanCommandsTest, StoredRepliesReadAgainIntoTheFreshTextAndKeepNothing) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {information(kPresentedLoan), kPresentedLoan + " j1 7391", "loi0" + kPresented},
        {stepOne(kCivilLoan), kCivilLoan + " j1 7391", "il10" + kCivil},
        {stepOne(kFeeLoan), kFeeLoan + " j1 7391", "il10" + kFeeOnly},
        {stepTwo(), "j1 " + kFeeLoan + " 7391 250000 999999999",
         "il20loan.paid|" + *test_bank::packMarkedDigitPairs(kFeeLoan + "1234561500") + "|x|1|"},
    };
    const auto& registry = BKServiceRegistry::shared();
    std::vector<std::string> replayedTexts;
    for (const auto& s : stored) {
        const auto replayed = registry.serviceForClassName(std::string(s.fresh->className()));
        ASSERT_TRUE(replayed) << s.fresh->className();
        replayed->replayStoredReply(bytes(s.reply), 200);
        replayedTexts.push_back(replayed->parsedMessage());
    }
    EXPECT_TRUE(savedLoans().empty());
    EXPECT_TRUE(messageRows().empty()) << "a replay is never archived";

    for (std::size_t i = 0; i < stored.size(); ++i) {
        answer(*stored[i].fresh, stored[i].fields, stored[i].reply);
        EXPECT_EQ(replayedTexts[i], stored[i].fresh->parsedMessage()) << stored[i].reply;
    }
    EXPECT_EQ(stored[1].fresh->parsedMessage(), "Civil Sara 6600001003003 owes 1,500,000");
    EXPECT_EQ(messageRows().size(), stored.size());
}

} // namespace
} // namespace loan_commands_test
