#pragma once

#include "platform/view/SearchBar.h"
#include "platform/view/TableViewController.h"
#include "ui/BKMeasureSetting.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class ManagedObject;
class TextField;
} // namespace platform

// The saved-entry search list: a search bar above a table of the saved entries (`NumberStorage`) of
// one kind, filtered while the user types. The user picks an entry or types a value and confirms it
// with OK; the value goes into the caller's text field and to the delegate, and the list dismisses
// itself. Cancel dismisses it and changes nothing.
//
// Callers make it from their storyboard under "searchTableViewController", set textField, delegate,
// autocompleteType and, where wanted, showRegisteredOrNo, wrap it in a navigation controller and
// present that modally. The search bar takes the focus when the list first appears, starting from
// the field's text, while the table lists every entry of the kind until the text changes. The bar's
// title names the kind, the search bar says what it searches, the rows read from the language's side,
// and an empty list says that nothing is saved and that a typed number goes with OK. A row shows an
// entry's name and number on one line, shrunk as far as the smallest size offered; where that is not
// enough, the number stands whole on a line of its own below the name and the row grows to hold both.
// Every key lists the entries again: the table asks a row's height only as the row comes into view,
// and a named entry's row is measured once for its name and number in the setting in force
// (BKMeasureSetting: the table's width, the language, the text size, the device and the text metric),
// and kept while the list lives.
//
// Typed text is held below a length per kind and regrouped as it is typed: card numbers with "-" and
// IBANs as printed ("IR07 0900 ...", BKIBAN::groupedText), which is also how the rows show an IBAN. Card
// numbers are compared without those marks, since cards are saved without them, and IBANs in the form
// they are saved in (BKStoredIBANForm), or as printed or as bare digits where an entry keeps a form of an
// earlier version; the IBAN entries are settled as the list opens (BKSavedEntries::settleSavedIBANs, by
// the rule of core/BKSavedIBANForms.h). A row's number is tested before its name. The list is read again
// from the store on every change, so entries saved or deleted meanwhile show at the next change. Main
// thread only.
class BKSearchTableViewController : public platform::TableViewController, public platform::SearchBarDelegate {
public:
    // The kinds of saved entries (`NumberStorage` types) by autocompleteType.
    static constexpr std::int32_t kTypeCard = 0;
    static constexpr std::int32_t kTypeAccount = 1;
    static constexpr std::int32_t kTypeIBAN = 2;
    static constexpr std::int32_t kTypeLoan = 3;
    static constexpr std::int32_t kTypeBill = 4;
    // showRegisteredOrNo: also list every registered account.
    static constexpr std::int32_t kShowRegisteredAccounts = 1;
    static constexpr std::string_view kStoryboardIdentifier = "searchTableViewController";
    static constexpr std::string_view kCellIdentifier = "Cell";

    BKSearchTableViewController() : platform::TableViewController(platform::TableViewStyle::Plain) {}
    std::string className() const override { return "BKSearchTableViewController"; }

    // --- Set by the caller before presenting ------------------------------------------------------
    // The field that receives the chosen value; its text is the first search text. Kept alive.
    const std::shared_ptr<platform::TextField>& textField() const { return textField_; }
    void setTextField(std::shared_ptr<platform::TextField> field) { textField_ = std::move(field); }
    std::shared_ptr<BKSearchTableViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<BKSearchTableViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }
    // The kind of saved entries listed: 0 card, 1 account, 2 IBAN, 3 loan, 4 bill identifier.
    std::int32_t autocompleteType() const { return autocompleteType_; }
    void setAutocompleteType(std::int32_t type) { autocompleteType_ = type; }
    // kShowRegisteredAccounts also lists every registered account after the saved entries, whatever
    // the text; any other value lists saved entries only.
    std::int32_t showRegisteredOrNo() const { return showRegisteredOrNo_; }
    void setShowRegisteredOrNo(std::int32_t show) { showRegisteredOrNo_ = show; }
    // The search field, made with the view; the view tree owns it.
    std::shared_ptr<platform::SearchBar> searchBar() const { return searchBar_.lock(); }
    void setSearchBar(const std::shared_ptr<platform::SearchBar>& bar) { searchBar_ = bar; }

    // --- Actions ------------------------------------------------------------------------------------
    // Rebuilds the list from the store and reloads the table: the saved entries of the kind whose
    // number or name begins with the text (ignoring case and diacritics), "*" meaning all of them,
    // then the registered accounts when asked for. A store that cannot be read gives an empty list.
    void searchString(std::string_view text);
    // OK: screens the typed text (blanks aside) and, when it passes, hands it over as shown (an IBAN in
    // the form it is saved in, as a picked one goes) and dismisses the list; otherwise shows
    // "APPLICATION_UI_NONASCII" and stays.
    void btnOK_tap();
    // Cancel: dismisses the list; the field and the delegate are left alone.
    void btnCancel_tap();

    // The longest text the search bar takes for the kind, in UTF-16 code units.
    static std::size_t longestSearchText(std::int32_t type);
    // A typed text regrouped for the kind: cards with "-" and IBANs as printed, account, loan and bill
    // numbers as typed, "" for an unknown kind.
    static std::string regroupedSearchText(std::int32_t type, std::string_view text);

    // --- Screen -------------------------------------------------------------------------------------
    // The table, with the search bar at its top.
    void loadView() override;
    void viewDidLoad() override;
    // The first appearance gives the search bar the focus (it can only take it on screen).
    void viewDidAppear(bool animated) override;

    // --- Table ----------------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // A row whose name and number do not share a line grows to hold the two.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // The room above the rows where the search bar sits.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    // While nothing matches, a note under the search bar says so and how to go on.
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;
    // A drag of the table ends editing, so the keyboard goes away.
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

    // --- Search bar -----------------------------------------------------------------------------------
    bool searchBarShouldChangeTextInRangeReplacementText(platform::SearchBar& searchBar, std::size_t location,
                                                         std::size_t length,
                                                         const std::string& text) override;
    void searchBarTextDidChange(platform::SearchBar& searchBar, const std::string& searchText) override;

private:
    // How a named entry's row is laid out: the text it shows and, where the name stands above the
    // number, the height of those lines and the size they are shown at: the settings' size, or less where
    // the number's line needs it to fit the row on one line.
    struct RowLayout {
        std::string text;
        std::optional<double> twoLinesHeight;
        double pointSize = 0;
    };
    // The entry's name ("" for none) and its number as the row shows them; nothing for a row out of range.
    std::optional<std::pair<std::string, std::string>> rowNameAndNumber(int row) const;
    // The layout of a row that shows an entry's name in a table `tableWidth` wide, measured only the first
    // time for its texts in the setting in force (BKMeasureSetting); null for any other row.
    const RowLayout* namedRowLayout(int row, double tableWidth);
    static RowLayout measuredRowLayout(const std::string& name, const std::string& number, double tableWidth);
    // The value a row hands over when chosen; nothing for a row out of range.
    std::optional<std::string> rowValue(int row) const;
    // Puts `value` into the field, tells the delegate and dismisses the list.
    void finishWithValue(const std::string& value);
    void dismissList();

    std::shared_ptr<platform::TextField> textField_;
    std::weak_ptr<BKSearchTableViewControllerDelegate> delegate_;
    std::int32_t autocompleteType_ = kTypeCard;
    std::int32_t showRegisteredOrNo_ = 0;
    std::weak_ptr<platform::SearchBar> searchBar_;
    // Saved entries (`NumberStorage`), then registered accounts (`Account`) in that mode.
    std::vector<std::shared_ptr<platform::ManagedObject>> list_;
    // The layouts of named entries' rows measured so far, by setting and then by the entry's texts; the
    // setting of the last row asked and its layouts.
    std::map<BKMeasureSetting, std::unordered_map<std::string, RowLayout>> rowLayouts_;
    std::optional<BKMeasureSetting> lastRowSetting_;
    std::unordered_map<std::string, RowLayout>* lastRowLayouts_ = nullptr;
    bool hasAppeared_ = false;
};
