#pragma once

#include "banking/BKGetInsuranceListServiceDelegate.h"
#include "platform/view/ActionSheetDelegate.h"
#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The account services menu: eight tiles that open the account forms (balance, statement, total
// balance, customer number), the account-paid charge and bill payments, and two sheets whose buttons
// open the loan screens and the transfer screens. The main menu makes it in code and pushes it; every
// screen it opens comes from the language's storyboard. It owns its tile grid and rebuilds it every
// time it appears, as the main menu does; a tile whose screen cannot be made opens nothing and leaves
// the tiles usable. The insurance premium (action 10, which no tile carries) fetches the insurance
// types ("gil") first and opens the payment form with them. Made with make(); main thread only.
class BKAccountServicesViewController : public BKTileMenuViewController,
                                        public platform::ActionSheetDelegate,
                                        public BKGetInsuranceListServiceDelegate {
public:
    // The tiles that show a sheet instead of a screen, and the sheets' tags.
    static constexpr std::int64_t kLoansTag = 3;
    static constexpr std::int64_t kTransfersTag = 4;
    static constexpr std::int64_t kLoansSheetTag = 1;
    static constexpr std::int64_t kTransfersSheetTag = 2;
    // The action that pays an insurance premium.
    static constexpr std::int64_t kInsuranceAction = 10;
    // A sheet's buttons take the language font this much smaller than the settings' size, and their
    // titles this much taller.
    static constexpr double kSheetButtonFontReduction = 2;
    static constexpr double kSheetButtonExtraHeight = 20;

    BKAccountServicesViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKAccountServicesViewController"; }

    // isPushed (see BKTileGrid) is also set while a sheet is up.
    void viewDidLoad() override;

    // Shows the loans sheet (kLoansTag) or the transfers sheet (kTransfersTag).
    void showSheet(std::int64_t tileTag);

    // --- Sheets --------------------------------------------------------------------------------------
    // Labels take the language font at the settings' size; buttons that font kSheetButtonFontReduction
    // smaller, with titles kSheetButtonExtraHeight taller.
    void willPresentActionSheet(platform::ActionSheet& actionSheet) override;
    // The sheet is up: the tiles stay blocked until it is answered.
    void didPresentActionSheet(platform::ActionSheet& actionSheet) override;
    // Pushes the button's screen, if any; then the tiles are free again.
    void actionSheetClickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void actionSheetCancel(platform::ActionSheet& actionSheet) override;

    // A new screen for a tile's tag that opens one (0 balance, 1 total balance, 2 mini statement,
    // 5 charge paid from an account, 6 bill paid from an account, 7 customer number), or null for any
    // other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }
    // The screens of the tiles and those the buttons of the two sheets open.
    std::vector<std::shared_ptr<platform::ViewController>> reachableScreens() const override;
    // The storyboard identifier behind a sheet's button, or "" for the cancel button and any index the
    // sheet does not have.
    static std::string sheetTarget(std::int64_t sheetTag, int buttonIndex);

    // --- Insurance ------------------------------------------------------------------------------
    // The command of the last kInsuranceAction; null before one.
    const std::shared_ptr<BKGetInsuranceListService>& getInsuranceListService() const {
        return getInsuranceListService_;
    }
    // Pushes the payment form ("insurancePayoutViewController") with the types, also when there are none.
    void getInsuranceListServiceSuccessWithInsurances(BKGetInsuranceListService& service,
                                                      const BKInsuranceList& insurances) override;
    // The bank's text in place of the list, under "APPLICATION_UI_ATTENTION".
    void getInsuranceListServiceWithString(BKGetInsuranceListService& service,
                                           const std::string& text) override;
    // The tiles are free again once "gil" has ended, however it ended.
    void serviceWillReportOutcome(BKService& service) override;

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
    // The loans and transfers tiles show their sheet and kInsuranceAction sends "gil"; they open no
    // screen themselves.
    std::shared_ptr<platform::ViewController> screenForTile(std::int64_t tag) override;

private:
    void sendInsuranceList();

    std::shared_ptr<BKGetInsuranceListService> getInsuranceListService_;
};
