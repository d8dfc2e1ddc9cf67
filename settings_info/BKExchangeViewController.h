#pragma once

#include "settings_info/BKExchangeRateServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Button;
class Label;
} // namespace platform

class BKExchangeRateService;

// The exchange rates ("exchangeViewController", the other-services menu's tile): the currency's code,
// typed (kept as typed: no case change, no filter, no limit) or put in by one of the 28 currency buttons,
// the currency's name under the code once the string tables know it, and "cur" sent for the code; the
// rates (or the server's text) come in an alert and the screen stays for another request. A code with a
// blank, a character outside printable ASCII or one of the request line's separators is refused with
// "APPLICATION_UI_NONASCII", an empty one with "APPLICATION_UI_ENTERCURRENCYCODE". Main thread only.
class BKExchangeViewController : public BKFormTableViewController, public BKExchangeRateServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "exchangeViewController";
    enum Section : int { kCodeSection = 0, kCurrencySection = 1, kSendSection = 2 };
    static constexpr int kCodeTag = 0;
    static constexpr double kCurrencyRowHeight = 176;
    static constexpr double kCurrencyHeaderHeight = 30;
    static inline const std::string kCurrencyCellIdentifier = "exchangeCell";

    BKExchangeViewController();
    std::string className() const override { return "BKExchangeViewController"; }

    // The code "cur" would send: as typed or chosen.
    const std::string& exchangecode() const { return exchangecode_; }
    // The label above the currency buttons naming the chosen currency; null before the table asks for
    // its header.
    std::shared_ptr<platform::Label> exchangeLable() const { return exchangeLable_; }
    const std::shared_ptr<BKExchangeRateService>& exchangeRateService() const { return exchangeRateService_; }

    void viewDidLoad() override;
    // The drop-down menu opening closes the keyboard.
    void menuAnimated(bool opening) override;

    // A currency button: its title becomes the code, in the field and in the label's name.
    void btnExchange_tap(platform::Button& sender);

    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // The tap sound, and editing begins.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // Every change is taken; the code and the label follow it.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // The return key acts as a tap on the send row.
    bool textFieldShouldReturn(platform::TextField& field) override;

    // The rates, or the server's text, in an alert.
    void exchangeRateServiceSeccessWithString(BKExchangeRateService& service,
                                              const std::string& text) override;

protected:
    void sendForm() override;
    std::string_view formHeaderKey() const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    // Shows the name the string tables give `code`; a typed code they hold no name for shows nothing.
    void showCurrencyName(const std::string& code, bool blankWhenUnknown);

    std::string exchangecode_;
    std::shared_ptr<platform::Label> exchangeLable_;
    std::shared_ptr<BKExchangeRateService> exchangeRateService_;

    static const BKFormRow kFieldRows[];
};
