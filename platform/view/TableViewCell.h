#pragma once

#include "platform/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class ImageView;
class Label;
class TableView;
class TableViewCellEditControl;

enum class TableViewCellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
// How far the built-in labels keep off the content's sides (and an image off the leading side).
inline constexpr double kTableCellMargin = 15;
enum class TableViewCellAccessoryType {
    None = 0,
    DisclosureIndicator = 1,
    DetailDisclosureButton = 2,
    Checkmark = 3
};
enum class TableViewCellSelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };
enum class TableViewCellEditingStyle { None = 0, Delete = 1, Insert = 2 };

// One row of a table. A cell is made by a data source (directly, or by the table's factory for its
// reuse identifier) and owned by the table while it shows a row; when its row leaves the screen the
// table keeps it for reuse under its reuse identifier and calls prepareForReuse before handing it
// out again.
//
// The text label, detail label and image view are made on first use and live in the content view;
// the detail label exists only in the styles that show one (not in Default). A cell that is a
// visible row of a table turns taps into that table's row selection.
class TableViewCell : public View {
public:
    static constexpr double kDefaultWidth = 320;
    static constexpr double kDefaultHeight = 44;

    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});
    std::string className() const override { return "TableViewCell"; }
    std::string dumpAttributes() const override;

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    // Subviews a screen adds to a cell belong in the content view, which the accessory narrows.
    const std::shared_ptr<View>& contentView();
    const std::shared_ptr<Label>& textLabel();
    // Null in the Default style, which has no detail text.
    std::shared_ptr<Label> detailTextLabel();
    const std::shared_ptr<ImageView>& imageView();

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    // A view shown in place of the accessory type (the cell keeps it alive).
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);

    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; }

    bool isSelected() const { return selected_; }
    // Called by the table whenever the row's selection changes (by a tap or from code); subclasses
    // that show their selection themselves override it and call the base.
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    // Called while a finger is down on the row (only when the cell's selection style is not None).
    virtual void setHighlighted(bool highlighted, bool animated = false);
    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);
    // The delete control a table in editing mode gives a row it lets be deleted (the content moves
    // right to make room for it); null when the row shows none.
    std::shared_ptr<TableViewCellEditControl> editControl() const;

    // Called by the table just before dequeueReusableCellWithIdentifier hands a recycled cell out
    // again. The base clears the highlighted and selected state; overrides call the base.
    virtual void prepareForReuse();
    // Called once by the table right after its factory made the cell, before the data source sees
    // it: the place for a prototype's own set-up. A height the cell gives itself here is kept (see
    // TableView for the rule).
    virtual void awakeFromNib() {}

    void layoutSubviews() override;
    // The selection highlight, the accessory of the type (when there is no accessory view) and the
    // separator below the row.
    void drawRect(GraphicsContext& context, Rect rect) override;

    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

protected:
    void didMake() override;

private:
    friend class TableView;

    // The table this cell is a row of (its superview), or null.
    std::shared_ptr<TableView> owningTable() const;
    double accessoryWidth() const;
    // Set by the table: whether the row shows the delete control (in editing mode), and the width of
    // the delete confirmation button at its right end while it shows (the content narrows beside it).
    void setShowsDeleteControl(bool shows);
    void setDeleteConfirmationWidth(double width);
    double editControlWidth() const;

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    std::shared_ptr<View> accessoryView_;
    std::shared_ptr<TableViewCellEditControl> editControl_;
    double deleteConfirmationWidth_ = 0;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    // The height the cell gave itself in awakeFromNib, recorded by the table's factory path.
    std::optional<double> ownHeight_;
};

} // namespace platform
