#pragma once

#include "ui/BKTileGrid.h"
#include "ui/BKViewController.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class BKMenuItem;

namespace platform {
class Control;
class GestureRecognizer;
class ScrollView;
class SoundPlayer;
} // namespace platform

// One tile as a menu's table describes it: its tag, the key of its title and the format of its
// image name (one argument, an empty text on every device).
struct BKTileSpec {
    std::int64_t tag;
    std::string_view titleKey;
    std::string_view imageNameFormat;
};

// The base of every tile menu: a plain screen that owns one tile grid, feeds it the menu's tiles in
// the current language and forwards the grid's taps and the drop-down menu's slide to it. A menu
// says which tiles it has and which screen a tag opens; the grid pushes that screen 1.0 s after the
// first tap, and a tag without a screen leaves the tiles usable. Made with make(); main thread only.
class BKTileMenuViewController : public BKViewController {
public:
    // When the menu lays its grid: at every appearance (so a language, font size or colour chosen
    // elsewhere shows on return), or once when the view loads.
    enum class GridBuild { EveryAppearance, OnceAtLoad };

    // The grid and its state (see BKTileGrid).
    const std::shared_ptr<BKTileGrid>& tileGrid() const { return tileGrid_; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return tileGrid_->scrollView(); }
    const std::vector<std::shared_ptr<BKMenuItem>>& menuitems() const { return tileGrid_->menuitems(); }
    bool isPushed() const { return tileGrid_->isPushed(); }
    const std::shared_ptr<platform::SoundPlayer>& player() const { return tileGrid_->player(); }

    void viewDidLoad() override;
    // Lets a tile tap open a screen again and, for menus built at every appearance, lays a new grid.
    void viewWillAppear(bool animated) override;
    // Builds the tile table in the current language and lays a new grid of it.
    void initIcon();
    // A tile's touch-up-inside: the tap sound, then the tile's screen 1.0 s after the first tap.
    void btn_tap(platform::Control& sender) { tileGrid_->btn_tap(sender); }
    void pushView(std::int64_t tag) { tileGrid_->pushView(tag); }
    // The drop-down menu opens or closes: the tiles slide below it and are covered while it is open.
    void menuAnimated(bool opening) override { tileGrid_->menuAnimated(opening); }
    // The cover's tap: the cover goes and the drop-down menu closes.
    void overalView_tap(platform::GestureRecognizer& recognizer) { tileGrid_->overalView_tap(recognizer); }

    // The screen a tap on the tile of `tag` opens, made as the tap makes it (with what the tile sets on
    // it), or null for a tag that opens none itself (a tile that sends a command or shows a sheet). Only
    // makes the screen: it sends, shows and pushes nothing.
    virtual std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const = 0;
    // Every screen the menu leads to, each made as the menu makes it, in the menu's order: by default the
    // screens of its tiles; a menu adds those the buttons of a tile's sheet open and those of tags it
    // opens that no tile carries. Sends, shows and pushes nothing: a walk through the menus reads it.
    virtual std::vector<std::shared_ptr<platform::ViewController>> reachableScreens() const;

protected:
    BKTileMenuViewController(GridBuild build, BKTileGrid::ShortScreenRule shortScreenRule)
        : build_(build), shortScreenRule_(shortScreenRule) {}
    void didMake() override;

    // The menu's tiles in grid order, two a row.
    virtual std::vector<BKTileSpec> tileSpecs() const = 0;
    // What a tap on the tile of `tag` does: it opens screenOfTile(tag), or null when that is none. A
    // menu whose tiles also send commands or show sheets does that here, and opens nothing for them.
    virtual std::shared_ptr<platform::ViewController> screenForTile(std::int64_t tag) {
        return screenOfTile(tag);
    }

    // The tiles of a menu table whose rows have the fields of BKTileSpec (and maybe more).
    template <class Table> static std::vector<BKTileSpec> tileSpecsOf(const Table& table) {
        std::vector<BKTileSpec> tiles;
        for (const auto& row : table)
            tiles.push_back({row.tag, row.titleKey, row.imageNameFormat});
        return tiles;
    }

private:
    GridBuild build_;
    BKTileGrid::ShortScreenRule shortScreenRule_;
    std::shared_ptr<BKTileGrid> tileGrid_;
};
