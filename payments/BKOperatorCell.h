#pragma once

#include "payments/BKOperatorCellDelegate.h"
#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class GestureRecognizer;
class ImageView;
class Label;
} // namespace platform

// The form row in which the user picks the operator of a mobile line: the operators' logos side by
// side, each above its caption. A tap on a logo tells the delegate the operator's index (the logo's
// tag) and frames that logo and its caption; the cell keeps no selection of its own, only the frame.
//
// The prototype that makes the cell puts the eight views into it and links them here; the cell
// holds them weakly and owns nothing but the tap recognisers it attaches to the logos when loaded.
class BKOperatorCell : public platform::TableViewCell {
public:
    static inline const std::string kReuseIdentifier = "operatorCell";
    static constexpr double kPrototypeHeight = 90;

    explicit BKOperatorCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                            std::string reuseIdentifier = {});
    std::string className() const override { return "BKOperatorCell"; }

    // The forms' "operatorCell" prototype, as wide as the screen: MCI, Irancell and Rightel in three
    // equal columns, each logo (tagged with its operator index, see BKOperatorIndex) above its
    // caption; Talia's logo and caption are there without room of their own. Not loaded yet: the
    // table calls awakeFromNib when it makes a cell from this prototype.
    static std::shared_ptr<BKOperatorCell> makePrototype();

    std::shared_ptr<BKOperatorCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<BKOperatorCellDelegate>& delegate) { delegate_ = delegate; }

    std::shared_ptr<platform::Label> lblIranCell() const { return lblIranCell_.lock(); }
    void setLblIranCell(const std::shared_ptr<platform::Label>& label) { lblIranCell_ = label; }
    std::shared_ptr<platform::Label> lblMCI() const { return lblMCI_.lock(); }
    void setLblMCI(const std::shared_ptr<platform::Label>& label) { lblMCI_ = label; }
    std::shared_ptr<platform::Label> lblTalyia() const { return lblTalyia_.lock(); }
    void setLblTalyia(const std::shared_ptr<platform::Label>& label) { lblTalyia_ = label; }
    std::shared_ptr<platform::Label> lblRightell() const { return lblRightell_.lock(); }
    void setLblRightell(const std::shared_ptr<platform::Label>& label) { lblRightell_ = label; }
    std::shared_ptr<platform::ImageView> imgRightel() const { return imgRightel_.lock(); }
    void setImgRightel(const std::shared_ptr<platform::ImageView>& view) { imgRightel_ = view; }
    std::shared_ptr<platform::ImageView> imgTalyia() const { return imgTalyia_.lock(); }
    void setImgTalyia(const std::shared_ptr<platform::ImageView>& view) { imgTalyia_ = view; }
    std::shared_ptr<platform::ImageView> imgMCI() const { return imgMCI_.lock(); }
    void setImgMCI(const std::shared_ptr<platform::ImageView>& view) { imgMCI_ = view; }
    std::shared_ptr<platform::ImageView> imgIrancell() const { return imgIrancell_.lock(); }
    void setImgIrancell(const std::shared_ptr<platform::ImageView>& view) { imgIrancell_ = view; }

    // Hides Talia's logo and caption and collapses them to an empty rectangle, gives the four
    // captions the language font at the settings' size and her text colour (BKThemeTextColor; their
    // alignment stays the prototype's), and
    // makes the MCI, Irancell and Rightel logos answer taps.
    void awakeFromNib() override;

    // The logos' tap action. Tells the delegate, while it lives, the tapped logo's tag as the
    // operator index; then frames the tapped logo and the caption of that index, and no other.
    void tapimage_tap(platform::GestureRecognizer& recognizer);

private:
    std::shared_ptr<platform::Label> captionOfOperator(std::int64_t operatorIndex) const;

    std::weak_ptr<BKOperatorCellDelegate> delegate_;
    std::weak_ptr<platform::Label> lblIranCell_;
    std::weak_ptr<platform::Label> lblMCI_;
    std::weak_ptr<platform::Label> lblTalyia_;
    std::weak_ptr<platform::Label> lblRightell_;
    std::weak_ptr<platform::ImageView> imgRightel_;
    std::weak_ptr<platform::ImageView> imgTalyia_;
    std::weak_ptr<platform::ImageView> imgMCI_;
    std::weak_ptr<platform::ImageView> imgIrancell_;
};
