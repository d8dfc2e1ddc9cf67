// The scripted headless tour: its script language, and the tour scripts/run follows, run by the program
// itself against the local bank from a fresh data folder through a balance, a transfer, a card's balance,
// a card-to-card transfer, a bill payment and a transfer to a mobile number's receipt to a charge code
// bought from the account services, a cheque's amount registered from the cheque menu, a loan paid
// through its details, that payment's reply read again in the inbox, the euro's exchange rates, a loan
// of another bank paid in two steps, a branch found by its code and the settings.
#include "platform/render/PngCodec.h"
#include "platform/shell/TourScript.h"
#include "testing/LocalBankSession.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace scripted_tour_test {
namespace {

using platform::TourStep;

TEST(TourScriptTest, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    const auto parsed = platform::parseTourScript("# a tour\n"
                                                  "\n"
                                                  "picture 01-first_screen\n"
                                                  "  tap @APPLICATION_UI_OK  \r\n"
                                                  "tap-field 2\n"
                                                  "tap-row 1 0\n"
                                                  "tap-alert-button 0\n"
                                                  "tap-back\n"
                                                  "type two words\n"
                                                  "wait 0.5\n"
                                                  "wait-for-text 20 Log in\n"
                                                  "wait-for-screen 5 BKMainViewController\n"
                                                  "wait-for-alert 3\n"
                                                  "tap at 290,120.5\n"
                                                  "tap at 0 , 7\n"
                                                  "tap attic\n"
                                                  "drag 160,400 to 160 , 150.5");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& steps = parsed.script.steps;
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[0].action, TourStep::Action::Picture);
    EXPECT_EQ(steps[0].text, "01-first_screen");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].action, TourStep::Action::Tap);
    EXPECT_EQ(steps[1].text, "@APPLICATION_UI_OK");
    EXPECT_EQ(steps[2].first, 2);
    EXPECT_EQ(steps[3].action, TourStep::Action::TapRow);
    EXPECT_EQ(steps[3].first, 1);
    EXPECT_EQ(steps[3].second, 0);
    EXPECT_EQ(steps[4].action, TourStep::Action::TapAlertButton);
    EXPECT_EQ(steps[5].action, TourStep::Action::TapBack);
    EXPECT_EQ(steps[5].text, "");
    EXPECT_EQ(steps[6].text, "two words");
    EXPECT_EQ(steps[7].seconds, 0.5);
    EXPECT_EQ(steps[8].action, TourStep::Action::WaitForText);
    EXPECT_EQ(steps[8].seconds, 20);
    EXPECT_EQ(steps[8].text, "Log in");
    EXPECT_EQ(steps[9].text, "BKMainViewController");
    EXPECT_EQ(steps[10].action, TourStep::Action::WaitForAlert);
    EXPECT_EQ(steps[10].line, 13);
    EXPECT_EQ(steps[11].action, TourStep::Action::TapAt);
    EXPECT_EQ(steps[11].x, 290);
    EXPECT_EQ(steps[11].y, 120.5);
    EXPECT_EQ(steps[12].action, TourStep::Action::TapAt);
    EXPECT_EQ(steps[12].x, 0);
    EXPECT_EQ(steps[12].y, 7);
    EXPECT_EQ(steps[13].action, TourStep::Action::Tap) << "only the word \"at\" makes a point";
    EXPECT_EQ(steps[13].text, "attic");
    EXPECT_EQ(steps[14].action, TourStep::Action::Drag);
    EXPECT_EQ(steps[14].x, 160);
    EXPECT_EQ(steps[14].y, 400);
    EXPECT_EQ(steps[14].toX, 160);
    EXPECT_EQ(steps[14].toY, 150.5);
    EXPECT_EQ(platform::tourActionName(TourStep::Action::TapAt), "tap at");
}

TEST(TourScriptTest, RefusesAMistakeWithItsLine) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"picture ../outside", "a picture needs a name of letters, digits, \"-\" and \"_\""},
        {"picture", "a picture needs a name of letters, digits, \"-\" and \"_\""},
        {"tap", "tap needs a text"},
        {"tap at", "tap at needs a point X,Y in screen points"},
        {"tap at 290", "tap at needs a point X,Y in screen points"},
        {"tap at 290 120", "tap at needs a point X,Y in screen points"},
        {"tap at 290,", "tap at needs a point X,Y in screen points"},
        {"tap at 290,12x", "tap at needs a point X,Y in screen points"},
        {"tap at -1,120", "tap at needs a point X,Y in screen points"},
        {"tap at 1,2,3", "tap at needs a point X,Y in screen points"},
        {"tap at inf,2", "tap at needs a point X,Y in screen points"},
        {"drag", "drag needs two points X,Y to X,Y in screen points"},
        {"drag 1,2", "drag needs two points X,Y to X,Y in screen points"},
        {"drag 1,2 to", "drag needs two points X,Y to X,Y in screen points"},
        {"drag 1,2 3,4", "drag needs two points X,Y to X,Y in screen points"},
        {"drag 1,2 to 3,-4", "drag needs two points X,Y to X,Y in screen points"},
        {"tap-field 0", "tap-field needs a number from 1"},
        {"tap-row 1", "tap-row needs a section and a row"},
        {"tap-row -1 0", "tap-row needs a section and a row"},
        {"tap-back 1", "tap-back takes nothing after it"},
        {"wait soon", "wait needs seconds from 0 to 600"},
        {"wait 601", "wait needs seconds from 0 to 600"},
        {"wait nan", "wait needs seconds from 0 to 600"},
        {"wait-for-screen 5", "wait-for-screen needs seconds from 0 to 600 and what to wait for"},
    };
    for (const auto& c : cases) {
        const auto parsed = platform::parseTourScript(std::string("picture ok\n") + c.line);
        EXPECT_EQ(parsed.error, std::string("line 2: ") + c.error) << c.line;
        EXPECT_TRUE(parsed.script.steps.empty()) << c.line;
    }
    EXPECT_EQ(platform::loadTourScript("/nonexistent/a.tour").error, "cannot read /nonexistent/a.tour");
}

// The middle of the welcome screen's one row on the phone, in screen points.
constexpr const char* kWelcomeRowMiddle = "160,336";
// The middle of the bar's help button on the phone, in screen points.
constexpr const char* kHelpButtonMiddle = "299,42";

// The text in single quotes for the shell; the test's paths and addresses hold no quote.
std::string singleQuoted(const std::string& text) {
    return "'" + text + "'";
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program on a machine without a display, with a new data folder under `folder`, following
// `tour`; what it prints goes to `log`. `environment` adds variables ("NAME='value' ...").
std::string headlessTourCommand(const std::filesystem::path& folder, const std::filesystem::path& tour,
                                const std::filesystem::path& log, const std::string& environment,
                                int timeoutSeconds) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + singleQuoted((folder / "config").string()) +
           " " + environment + " timeout " + std::to_string(timeoutSeconds) + " " +
           singleQuoted(ROVANTA_PROGRAM) + " --data-dir " + singleQuoted((folder / "data").string()) +
           " --snapshots " + singleQuoted((folder / "pictures").string()) + " --tour " +
           singleQuoted(tour.string()) + " >" + singleQuoted(log.string()) + " 2>&1";
}

// A tap at a point goes where a finger's tap there goes: at the middle of the welcome screen's one row
// it starts the registration, and on the bar's help button it opens help, which the navigation presents
// over the mobile number's screen and which is then the screen on top. A point off the screen ends the
// tour at its line, saying why, with a picture of the screen it stopped on.
TEST(ScriptedTourRunTest, ATapAtAPointReachesWhatIsThereAndAPointOffTheScreenEndsTheTour) {
    testing_support::TemporaryFolder folder;
    const auto tour = folder.path() / "point.tour";
    std::ofstream(tour) << "tap at " << kWelcomeRowMiddle << "\n"
                        << "wait-for-screen 5 BKMobileViewController\n"
                        << "tap at " << kHelpButtonMiddle << "\n"
                        << "wait-for-screen 3 BKHelpViewController\n"
                        << "tap at 320,100\n"
                        << "picture never-reached\n";
    const auto log = folder.path() / "run.log";

    const int status = std::system(headlessTourCommand(folder.path(), tour, log, "", 60).c_str());

    ASSERT_TRUE(WIFEXITED(status)) << readText(log);
    EXPECT_EQ(WEXITSTATUS(status), 1) << readText(log);
    const std::string printed = readText(log);
    EXPECT_NE(printed.find(std::string("headless: line 1: tap at ") + kWelcomeRowMiddle), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("headless: line 5 failed: 320,100 is off the screen (320,568 points)"),
              std::string::npos)
        << printed;
    const std::string failed = readText(folder.path() / "pictures" / "failed.txt");
    EXPECT_NE(failed.find("controller=BKMobileViewController"), std::string::npos)
        << "the row's tap started the registration\n"
        << failed;
    EXPECT_NE(failed.find("controller=BKHelpViewController"), std::string::npos) << failed;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pictures" / "never-reached.png"));
}

// The program on a machine without a display, a new data folder and the tour of scripts/run: it
// registers Sara's number, confirms the code, gives her passcode, reaches the main menu, reads her
// balance, transfers 2,500,000 rials to Reza's account up to the receipt, goes home through the card
// menu to her card's balance and sends 1,000,000 rials from her card to Nava's card of another bank up
// to the receipt; home again, pays an 880,000-rial gas bill from her account from the account services
// and sends 3,000,000 rials to Reza's mobile number, confirmed with her token, up to the receipt; home
// again, buys a 50,000-rial Irancell charge code from her account from the account services; home
// again, registers a 12,500,000-rial cheque on her account from the cheque menu; pays a 120,000-rial
// instalment of her presented loan through its details from the account services, reads that payment's
// reply again in the inbox and reads the euro's rates from the other services; pays 750,000 rials of
// Nava's loan at another bank from the account services' loans sheet, confirmed with the account's
// password, finds the branch of code 12 on the map, and ends on the settings, leaving a picture of
// each step.
TEST(ScriptedTourRunTest,
     TheFirstRunTourGoesThroughBalancesTransfersPaymentsAChequeLoansTheInboxAndRatesToTheSettings) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    bank.bank().setFixedVerificationCode("24680");
    testing_support::TemporaryFolder folder;
    const auto pictures = folder.path() / "pictures";
    const auto log = folder.path() / "run.log";
    const std::string command = headlessTourCommand(
        folder.path(), std::filesystem::path(ROVANTA_TOURS_DIR) / "first-run-and-balance.tour", log,
        "ROVANTA_SERVER_URL=" + singleQuoted(bank.url()) + " ROVANTA_CA_FILE=" + singleQuoted(bank.caFile()) +
            " ROVANTA_REACHABILITY=wifi",
        480);

    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status)) << readText(log);
    ASSERT_EQ(WEXITSTATUS(status), 0) << readText(log);
    for (const char* name : {"01-welcome.png",
                             "06-main-menu.png",
                             "10-balance.png",
                             "13-transfer-form.png",
                             "14-confirmation.png",
                             "15-receipt.png",
                             "16-card-services.png",
                             "17-card-balance-form.png",
                             "18-card-balance.png",
                             "19-card-to-card-form.png",
                             "20-card-to-card-confirmation.png",
                             "21-card-to-card-receipt.png",
                             "22-bill-form.png",
                             "23-bill-inquiry.png",
                             "24-bill-confirmation.png",
                             "25-bill-receipt.png",
                             "26-mobile-transfer-form.png",
                             "27-mobile-transfer-step-two.png",
                             "30-mobile-transfer-confirmation.png",
                             "31-mobile-transfer-receipt.png",
                             "32-charge-form.png",
                             "33-charge-code.png",
                             "34-cheque-services.png",
                             "35-cheque-amount-form.png",
                             "36-cheque-amount-registered.png",
                             "37-loans-sheet.png",
                             "38-loan-number-list.png",
                             "39-loan-payment-form.png",
                             "40-loan-details.png",
                             "41-loan-payment-amount.png",
                             "42-loan-paid.png",
                             "43-inbox.png",
                             "44-inbox-message.png",
                             "45-other-services.png",
                             "46-exchange-form.png",
                             "47-euro-rates.png",
                             "48-other-bank-loan-iban-list.png",
                             "49-other-bank-loan-form.png",
                             "50-other-bank-loan-confirmation.png",
                             "51-other-bank-loan-paid.png",
                             "52-branch-finder.png",
                             "53-settings.png"})
        EXPECT_TRUE(platform::decodePNG([&] {
            const auto text = readText(pictures / name);
            return std::vector<std::uint8_t>(text.begin(), text.end());
        }()))
            << name;
    EXPECT_NE(readText(pictures / "10-balance.txt").find("0100123456000"), std::string::npos)
        << "the balance alert names the account";
    EXPECT_NE(readText(pictures / "14-confirmation.txt").find("Reza Karimi"), std::string::npos)
        << "the confirmation names the destination's owner";
    EXPECT_NE(readText(pictures / "15-receipt.txt").find("controller=BKTransferReceiptTableViewController"),
              std::string::npos)
        << "the transfer ends on the receipt";
    const std::string cardBalance = readText(pictures / "18-card-balance.txt");
    EXPECT_NE(cardBalance.find("122,500,000"), std::string::npos)
        << "the card's balance is its account's after the transfer\n"
        << cardBalance;
    EXPECT_NE(readText(pictures / "20-card-to-card-confirmation.txt")
                  .find("controller=BKTransferCardToCardStepTwoViewController"),
              std::string::npos)
        << "the card-to-card inquiry leads to its confirmation";
    EXPECT_NE(readText(pictures / "21-card-to-card-receipt.txt")
                  .find("controller=BKTransferReceiptTableViewController"),
              std::string::npos)
        << "the card-to-card transfer ends on the receipt";
    const std::string billReceipt = readText(pictures / "25-bill-receipt.txt");
    EXPECT_NE(billReceipt.find("controller=BKBillPaymentViewController"), std::string::npos)
        << "the payment's text shows over the bill form\n"
        << billReceipt;
    EXPECT_NE(billReceipt.find("880,000"), std::string::npos) << billReceipt;
    EXPECT_NE(billReceipt.find("5512345036"), std::string::npos) << "the text names the bill\n"
                                                                 << billReceipt;
    EXPECT_NE(readText(pictures / "27-mobile-transfer-step-two.txt").find("Reza Karimi"), std::string::npos)
        << "the second step names the number's owner";
    const std::string mobileReceipt = readText(pictures / "31-mobile-transfer-receipt.txt");
    EXPECT_NE(mobileReceipt.find("controller=BKTransferReceiptTableViewController"), std::string::npos)
        << "the transfer to a mobile number ends on the receipt\n"
        << mobileReceipt;
    const std::string chargeCode = readText(pictures / "33-charge-code.txt");
    EXPECT_NE(chargeCode.find("controller=BKSIMChargeViewController"), std::string::npos)
        << "the code bought shows over the purchase screen\n"
        << chargeCode;
    EXPECT_NE(chargeCode.find("50,000"), std::string::npos) << chargeCode;
    const std::string cheque = readText(pictures / "36-cheque-amount-registered.txt");
    EXPECT_NE(cheque.find("controller=BKChequeAmountViewController"), std::string::npos)
        << "the bank's text shows over the cheque form\n"
        << cheque;
    const std::string loanDetails = readText(pictures / "40-loan-details.txt");
    EXPECT_NE(loanDetails.find("controller=BKGeneralFacilityInfoController"), std::string::npos)
        << loanDetails;
    EXPECT_NE(loanDetails.find("\"6200001004008\""), std::string::npos) << "the details name the loan\n"
                                                                        << loanDetails;
    const std::string loanPaid = readText(pictures / "42-loan-paid.txt");
    EXPECT_NE(loanPaid.find("controller=BKFacilitiesPaymentInViewController"), std::string::npos)
        << "the payment's text shows over the first step\n"
        << loanPaid;
    EXPECT_NE(loanPaid.find("120,000"), std::string::npos) << loanPaid;
    // The inbox's rows show titles and dates only: the loan and the amount come from the reading panel,
    // which shows the payment's reply again.
    const std::string inboxMessage = readText(pictures / "44-inbox-message.txt");
    EXPECT_NE(inboxMessage.find("controller=BKMessageViewController"), std::string::npos) << inboxMessage;
    const auto panelText = inboxMessage.find("TextView (");
    ASSERT_NE(panelText, std::string::npos) << "the reading panel is open\n" << inboxMessage;
    EXPECT_NE(inboxMessage.find("6200001004008", panelText), std::string::npos) << inboxMessage;
    EXPECT_NE(inboxMessage.find("120,000", panelText), std::string::npos) << inboxMessage;
    // The euro's three rates over the exchange screen: the latest first, then the oldest before the
    // middle one, in the alert's order.
    const std::string rates = readText(pictures / "47-euro-rates.txt");
    EXPECT_NE(rates.find("controller=BKExchangeViewController"), std::string::npos) << rates;
    const auto latest = rates.find("640,000");
    const auto oldest = rates.find("645,000");
    const auto middle = rates.find("637,500");
    ASSERT_NE(latest, std::string::npos) << rates;
    ASSERT_NE(middle, std::string::npos) << rates;
    EXPECT_LT(latest, oldest) << rates;
    EXPECT_LT(oldest, middle) << rates;
    // Nava's loan at another bank: the confirmation names her, the bank's text over the confirmation
    // names the loan and the amount, and the tour ends on the settings.
    const std::string otherLoanConfirmation = readText(pictures / "50-other-bank-loan-confirmation.txt");
    EXPECT_NE(otherLoanConfirmation.find("controller=BKFacilitiesPaymentOutStepTwoViewController"),
              std::string::npos)
        << otherLoanConfirmation;
    EXPECT_NE(otherLoanConfirmation.find("Nava Tehrani"), std::string::npos) << otherLoanConfirmation;
    const std::string otherLoanPaid = readText(pictures / "51-other-bank-loan-paid.txt");
    EXPECT_NE(otherLoanPaid.find("080900000000007711223340"), std::string::npos) << otherLoanPaid;
    EXPECT_NE(otherLoanPaid.find("750,000"), std::string::npos) << otherLoanPaid;
    // The branch of code 12 found on the map, its address and telephone under it.
    const std::string branch = readText(pictures / "52-branch-finder.txt");
    EXPECT_NE(branch.find("controller=BKMapViewController"), std::string::npos) << branch;
    EXPECT_NE(branch.find("021-33901201"), std::string::npos) << branch;
    EXPECT_NE(branch.find("PinAnnotationView"), std::string::npos) << branch;
    std::vector<std::filesystem::path> pictureFiles;
    for (const auto& picture : std::filesystem::directory_iterator(pictures))
        if (picture.path().extension() == ".png")
            pictureFiles.push_back(picture.path().filename());
    std::sort(pictureFiles.begin(), pictureFiles.end());
    ASSERT_FALSE(pictureFiles.empty());
    EXPECT_EQ(pictureFiles.back(), "53-settings.png") << "the settings are the last picture";
    const std::string settings = readText(pictures / "53-settings.txt");
    EXPECT_NE(settings.find("controller=BKSettingViewController"), std::string::npos) << settings;
    for (const auto& picture : std::filesystem::directory_iterator(pictures)) {
        EXPECT_EQ(readText(picture.path()).find("Sara5820x"), std::string::npos) << picture.path();
        EXPECT_EQ(readText(picture.path()).find("84625"), std::string::npos) << picture.path();
        EXPECT_EQ(readText(picture.path()).find("730428"), std::string::npos) << picture.path();
    }
    EXPECT_EQ(readText(log).find("Sara5820x"), std::string::npos) << "the log names no passcode";
    EXPECT_EQ(readText(log).find("7391"), std::string::npos) << "the log names no account password";
    EXPECT_EQ(readText(log).find("84625"), std::string::npos) << "the log names no card password";
    EXPECT_EQ(readText(log).find("730428"), std::string::npos) << "the log names no token password";

    std::vector<std::string> commands;
    for (const auto& request : bank.bank().requests()) {
        const auto message = request.find("&msg=");
        const std::string text = message == std::string::npos ? request : request.substr(message + 5);
        commands.push_back(text.substr(0, text.find_first_of(" +|")));
    }
    EXPECT_EQ(commands,
              (std::vector<std::string>{"register", "confirm", "save", "lif", "bal", "tn1", "tn2",
                                        "blc",      "ct3",     "ct4",  "pg4", "pg5", "tm1", "tm2",
                                        "sca",      "caa",     "il1",  "il2", "cur", "ln1", "lon"}));

    // Every payment was booked from Sara's account: 2,500,000 rials to Reza's account, 1,000,000 from her
    // card's account (the same one) to another bank's card, the 880,000-rial bill, 3,000,000 to Reza's
    // mobile number, which he receives on the same account as the first transfer, the 50,000-rial
    // charge code, the 120,000-rial instalment, which lowers the loan's debt, and the 750,000 rials paid
    // to the loan at another bank.
    const auto data = bank.bank().data();
    const auto* from = data.findAccount("0100123456000");
    const auto* to = data.findAccount("6100555001006");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(from->balance, 125000000 - 2500000 - 1000000 - 880000 - 3000000 - 50000 - 120000 - 750000);
    EXPECT_EQ(to->balance, 40000000 + 2500000 + 3000000);
    ASSERT_EQ(data.registeredCheques.size(), 1u);
    EXPECT_EQ(data.registeredCheques.front().chequeNumber, "0000004521");
    EXPECT_EQ(data.registeredCheques.front().amount, 12'500'000);
    auto loans = bank.bank().data();
    const auto* loan = loans.findLoan("6200001004008");
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->debt, 1'500'000 - 120'000);

    // The user code the bank gave the device went out with every request from "lif" on, yet no file of
    // the data folder holds it in the clear: a copy of the folder does not carry it.
    const auto* sara = data.findCustomer("989121110001");
    ASSERT_NE(sara, nullptr);
    ASSERT_FALSE(sara->userCode.empty());
    EXPECT_NE(bank.bank().requests().back().find("&user=" + sara->userCode + "&"), std::string::npos);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path() / "data")) {
        if (file.is_regular_file()) {
            EXPECT_EQ(readText(file.path()).find(sara->userCode), std::string::npos) << file.path();
        }
    }
}

} // namespace
} // namespace scripted_tour_test
