#pragma once

#include "platform/view/Control.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextStyle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A button on a bar: shows a bar button item (or the back button) and runs its action on a tap.
class BarItemView : public Control {
public:
    BarItemView(std::shared_ptr<BarButtonItem> item, std::string title, std::function<void()> onTap);
    std::string className() const override { return isBackButton() ? "BackButton" : "BarButton"; }

    const std::shared_ptr<BarButtonItem>& item() const { return item_; }
    const std::string& title() const { return title_; }
    bool isBackButton() const { return !item_; }
    void touchesEnded(const Touch& touch) override;
    std::string dumpAttributes() const override { return "text=\"" + title_ + "\""; }
    void drawRect(GraphicsContext& context, Rect rect) override;

    // How drawRect draws the title: the words it shows (the item's title, or the word of its system
    // item; "" for an item that draws its image), where in the bounds (beside the back button's chevron)
    // and in what style (the bars' shared button font as it is now, on one line, shrunk a little and
    // then truncated).
    std::string shownTitle() const;
    Rect titleRect() const;
    TextStyle titleStyle() const;

private:
    std::shared_ptr<BarButtonItem> item_;
    std::string title_;
    std::function<void()> onTap_;
};

// The least part of its size a bar title shrinks to on one line before it takes a second.
inline constexpr double kBarTitleOneLineScale = 0.75;

// The title shown in the middle of a navigation bar when the item has no title view.
class BarTitleView : public View {
public:
    explicit BarTitleView(std::string text) : text_(std::move(text)) {}
    std::string className() const override { return "BarTitle"; }
    const std::string& text() const { return text_; }
    std::string dumpAttributes() const override { return "text=\"" + text_ + "\""; }
    void drawRect(GraphicsContext& context, Rect rect) override;
    // How drawRect draws the text in the bounds: the bar's title attributes, on one line shrunk to fit
    // down to kBarTitleOneLineScale of their size, or on two when that is still too wide for one.
    TextStyle textStyle() const;

private:
    std::string text_;
};

enum class BarStyle { Default, Black };

// The bar at the top of a navigation controller. It shows the top navigation item (title, left and
// right items) and a back button titled after the item below it; it lays its buttons out as views
// so that taps reach them.
class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;
    static constexpr double kStatusBarHeight = 20;

    std::string className() const override { return "NavigationBar"; }

    const ColorRef& barTintColor() const { return barTintColor_; }
    void setBarTintColor(ColorRef color) { barTintColor_ = std::move(color); }
    const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(TextAttributes attributes);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle style) { barStyle_ = style; }

    // The items, bottom to top, as the navigation controller's stack holds them.
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;
    // Called when the back button is tapped.
    void setBackHandler(std::function<void()> handler) { onBack_ = std::move(handler); }

    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, Rect rect) override;

protected:
    void didMake() override;

private:
    void rebuild();

    ColorRef barTintColor_;
    TextAttributes titleAttributes_;
    bool translucent_ = true;
    BarStyle barStyle_ = BarStyle::Default;
    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::function<void()> onBack_;
    std::vector<std::shared_ptr<View>> itemViews_;
};

// The bar at the bottom of a navigation controller, showing the top screen's toolbar items;
// flexible spaces share the room left over.
class Toolbar : public View {
public:
    static constexpr double kHeight = 44;

    std::string className() const override { return "Toolbar"; }
    const ColorRef& barTintColor() const { return barTintColor_; }
    void setBarTintColor(ColorRef color) { barTintColor_ = std::move(color); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, Rect rect) override;

protected:
    void didMake() override;

private:
    ColorRef barTintColor_;
    bool translucent_ = true;
    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_;
};

} // namespace platform
