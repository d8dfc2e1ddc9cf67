#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class View;
} // namespace platform

// One action of a receipt's footer: a round VXButton tile with an image and a title.
struct BKActionTile {
    std::string imageName;
    // Localised when the footer is made.
    std::string titleKey;
    // Run on touch-up-inside.
    std::function<void()> action;
    // On a tablet the title stands 20 points higher in twice its height (for the middle tile, whose
    // title would otherwise meet the row of values above the footer).
    bool tallTitleOnTablet = false;
};

// Tiles 100 wide and 120 high.
inline constexpr double kBKActionTileWidth = 100;
inline constexpr double kBKActionTileHeight = 120;
// The footer view's height; the tiles' centres stand on its bottom edge.
inline constexpr double kBKActionTileFooterHeight = 80;

// The footer of the receipts: a view `width` wide and 80 high with three tiles, their centres at one
// fifth, one half and four fifths of the width and at the footer's height. Each tile's image well
// takes the menu colour; its title the language font at the settings' size, her text colour as it reads on
// her background and two lines, in a label 40 wider (20 to each side) and 30 higher than the tile's own; its
// tag is 1.
std::shared_ptr<platform::View> BKMakeActionTileFooter(double width, std::array<BKActionTile, 3> tiles);

// Where the two tiles of a footer for share and SMS alone stand.
enum class BKTilePairPlacement {
    // Centres at one quarter and three quarters of the width, 10 above the footer's bottom edge.
    Quarters,
    // Where the outer two of three tiles stand: one fifth and four fifths, on the bottom edge.
    OuterFifths,
};

// The footer with two tiles placed as `placement` says: for a receipt whose actions are share and
// SMS alone.
std::shared_ptr<platform::View>
BKMakeActionTilePairFooter(double width, std::array<BKActionTile, 2> tiles,
                           BKTilePairPlacement placement = BKTilePairPlacement::Quarters);

// The same footer with a single tile, its centre at half the width: for a screen whose only action
// is one of the receipts'.
std::shared_ptr<platform::View> BKMakeSingleActionTileFooter(double width, BKActionTile tile);
