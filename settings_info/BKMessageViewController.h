#pragma once

#include "platform/view/IndexPath.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Message;
class BKService;

namespace platform {
class Button;
} // namespace platform

// The inbox (storyboard identifier "messageViewController"): the stored server replies, newest
// first, narrowed by one of six filters; a row can be deleted, and a tapped row's reply is read again
// by a fresh command of the class that first received it, whose text shows in a reading panel that
// can be shared as a picture. Reading again never asks the server and changes nothing stored.
//
// The toolbar switches the delete mode (its button reads "Done" while the mode is on) and opens the
// filter menu, which slides up from below the screen over a dimming layer, on the toolbar's colour; the
// menu's titles start where the language's lines start, the chosen one in orange, and the menu's
// button names the chosen type while the list shows one type. Main thread only.
//
// The list may hold a great many rows, so the screen counts them and reads only the pages of rows the
// table asks for, keeping the first page and a few others; a change of filter, a deletion and a
// return to the screen count again and drop the pages. A page is read from the last row of the page
// before it, not by its position, so a reply stored while the list is shown (the drop-down menu's
// version check stores one) shifts no page: it shows from the next count on.
class BKMessageViewController : public BKTableViewController {
public:
    static constexpr const char* kIdentifier = "messageViewController";
    static constexpr double kRowHeight = 86;
    static constexpr double kFilterSlideDuration = 0.4;
    // Filters, by index: every row, then the four kinds, then every row of none of the four kinds.
    enum Filter : std::int32_t {
        kAll = 0,
        kBalance = 1,
        kBills = 2,
        kTransfers = 3,
        kCharges = 4,
        kOthers = 5
    };

    BKMessageViewController() = default;
    std::string className() const override { return "BKMessageViewController"; }

    // --- State ---------------------------------------------------------------------------------------
    // Every listed row, in display order (row i of the table is element i), read from the store at
    // the call: the table itself reads only the pages it shows.
    std::vector<std::shared_ptr<Message>> allMessages() const;
    std::int32_t selectedMessageType() const { return selectedMessageType_; }
    // The six filter titles, in filter order.
    const std::vector<std::string>& filters() const { return filters_; }
    // The filter menu, built on first use; its dimming layer while it is open.
    const std::shared_ptr<platform::View>& filterview() const { return filterview_; }
    const std::shared_ptr<platform::View>& overlyView() const { return overlyView_; }
    // Flips when a slide of the filter menu starts.
    bool showfilter() const { return showfilter_; }
    const BKScreenSharing& sharing() const { return sharing_; }

    // --- Life cycle ----------------------------------------------------------------------------------
    void viewDidLoad() override;
    // A return to the screen counts the rows again.
    void viewWillAppear(bool animated) override;
    // Hides the toolbar and takes the filter menu off the screen (the menu itself is kept).
    void viewWillDisappear(bool animated) override;

    // Counts the rows of the active filter, whose pages are then read newest first as the table
    // asks for them; an unreadable store lists none.
    void loadData();

    // --- Toolbar and filters -------------------------------------------------------------------------
    void btnEdit_tap();
    // Opens the filter menu, or closes it without a change of filter.
    void btnSearch_tap();
    // Applies the filter of the tapped menu button (its tag) and closes the menu.
    void filterbutton_tap(platform::Button& sender);
    void toggleFilterView();
    // For a tab bar of filters: item tag 0 lists every row, 1 the charges, 2 the transfers, any
    // other the bills.
    void tabBarDidSelectItem(std::int64_t itemTag);

    // --- Reading panel -------------------------------------------------------------------------------
    // Shows the panel with `text` and returns it.
    std::shared_ptr<platform::View> createAlertView(const std::string& text);
    void close();
    void share();
    // The tap sound, then the panel's picture (without the lower part of its buttons) to the share
    // sheet.
    void btn_share();
    // The JPEG of the shown panel less its lower part; empty without a panel.
    std::vector<std::uint8_t> geImage();

    // The command that reads `message` again: the class its row names (a destination owner's name
    // after "+destName=" goes to the command), made only through the registry; null for a name the
    // registry does not know.
    static std::shared_ptr<BKService> replayCommandFor(const Message& message);

    // --- Table ---------------------------------------------------------------------------------------
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;
    std::optional<std::string>
    tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(platform::TableView& tableView,
                                                      platform::TableViewCellEditingStyle style,
                                                      platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKMessageViewController> self();
    void buildToolbar();
    void buildFilterView();
    std::shared_ptr<Message> messageAt(platform::IndexPath indexPath);
    // `limit` rows of the active filter, newest first (limit 0: all of them), from the top or from
    // just after `after`, skipping `offset` rows.
    std::vector<std::shared_ptr<Message>> fetchRows(const std::shared_ptr<Message>& after, std::size_t offset,
                                                    std::size_t limit) const;
    // Page `index`, read after the nearest page before it whose last row is known.
    std::vector<std::shared_ptr<Message>> readPage(std::size_t index);
    // The view the panel and its dimming view go into.
    std::shared_ptr<platform::View> panelContainer();

    // Enough rows for a screen and a half, in pages of which only the last few used are kept.
    static constexpr std::size_t kPageRows = 20;
    static constexpr std::size_t kKeptPages = 4;
    struct Page {
        std::size_t index;
        std::vector<std::shared_ptr<Message>> rows;
    };
    std::size_t rowCount_ = 0;
    std::vector<Page> pages_; // the most recently used last
    // The last row of every full page read since the count, by page.
    std::map<std::size_t, std::shared_ptr<Message>> pageEnds_;
    bool hasAppeared_ = false;
    std::int32_t selectedMessageType_ = kAll;
    std::vector<std::string> filters_;
    std::shared_ptr<platform::View> filterview_;
    std::shared_ptr<platform::View> overlyView_;
    bool showfilter_ = false;
    BKScreenSharing sharing_{*this};
};
