#pragma once

#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The base of the receipts of one operation: a header text above one section of caption-and-value
// rows ("receiptDataCell" of BKReceiptLook), three action tiles in that section's footer (share a
// picture of the screen, send a prepared text message, and one action of the receipt's own, if it has
// one) and a
// second section without rows. The receipt says what its rows show, its header text, its third tile
// and its message's body; the defaults of the sizes are those of the transfer receipt. Receipts send
// nothing to the server. Main thread only.
class BKReceiptTableViewController : public BKTableViewController,
                                     public platform::MessageComposeViewControllerDelegate {
public:
    // The table scrolls and makes the rows' cells (see receiptCellParts).
    void viewDidLoad() override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // --- The footer's actions -------------------------------------------------------------------
    // A picture of the screen to the share sheet (the height is not used).
    void btn_share(double screenshotHeight = 0);
    // smsBody() to the message composer.
    void btn_sms();
    // The popover of the share sheet or composer on a tablet.
    const std::shared_ptr<platform::PopoverController>& sharingPopover() const { return sharing_.popover(); }

    // The composer closes on cancelled, sent or failed.
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

    // --- Table: section 0 holds the rows, section 1 none -----------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A reused cell of another class than BKTextFieldCell is returned as it is.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    BKReceiptTableViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}

    // --- What a receipt says --------------------------------------------------------------------
    struct ReceiptRow {
        std::string captionKey;
        std::string value;
    };
    virtual int receiptRowCount() const = 0;
    // The string-table key of a row's caption and the value as shown. Every value shows whole: it
    // shrinks to fit its band, then wraps, its row growing for the lines (BKFitReceiptValue).
    virtual ReceiptRow receiptRow(int row) const = 0;
    // What a row's cell shows besides its caption and value, on every fill of a cell that may have
    // shown another row before (the transfer's kind of number and logo); nothing by default.
    virtual void showRowExtras(BKTextFieldCell& cell, int row);
    // The kind of number a row names under its caption (BKShowReceiptKind; none when empty), for which
    // the row grows where both lines would otherwise go below the smallest size offered; none by default.
    virtual std::optional<std::string> rowKindName(int row) const;
    virtual BKReceiptCellParts receiptCellParts() const { return BKReceiptCellParts::CaptionAndValue; }
    virtual double phoneRowHeight() const { return 44; }

    // The header above the rows: the string-table template at receiptHeaderKey filled with the
    // bank's name, in a view headerViewHeight high with the label 10 from its top, in the settings'
    // font size and headerLines lines; the section's header is headerHeight high. The two heights may
    // follow the view's size.
    virtual std::string_view receiptHeaderKey() const = 0;
    virtual double headerHeight() { return 85; }
    virtual double headerViewHeight() { return 80; }
    virtual int headerLines() const { return 2; }
    // The footer under the rows, holding the tiles.
    virtual double footerHeight() const { return 100; }

    // The third tile, after share and SMS: its image and title key; a touch calls ownTileTapped. A
    // receipt with no action of its own answers nothing and shows share and SMS alone, placed as
    // sharingPairPlacement says (at a quarter and three quarters of the width unless it says otherwise).
    struct OwnTile {
        std::string_view imageName;
        std::string_view titleKey;
    };
    virtual std::optional<OwnTile> ownTile() const = 0;
    virtual void ownTileTapped() {}
    virtual BKTilePairPlacement sharingPairPlacement() const { return BKTilePairPlacement::Quarters; }
    // The title keys of the share and SMS tiles.
    struct SharingTitles {
        std::string_view share;
        std::string_view sms;
    };
    virtual SharingTitles sharingTitles() const { return {"APPLICATION_UI_SHARE", "APPLICATION_UI_SMS"}; }
    // The colour of the share sheet's buttons; none keeps the platform's.
    virtual platform::ColorRef shareSheetTint() const { return nullptr; }
    // The text message's body.
    virtual std::string smsBody() const = 0;

private:
    std::weak_ptr<BKReceiptTableViewController> weakSelf();
    double rowHeight() const;
    // The row's height in a table `width` wide: rowHeight, or more for a row naming a kind or a value of
    // several lines.
    double heightOfRow(double width, int row) const;

    BKScreenSharing sharing_{*this};
};
