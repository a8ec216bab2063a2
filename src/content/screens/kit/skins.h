#pragma once

#include "platform/ui/sprite.h"

/// The pictures that the kit's pieces are made of, each in any colour. All but the round ones, the rays and the arrow
/// are sliced.
namespace sudsway::content::skin {

inline constexpr float kPanelCorner = 64;
/// The height of a button's darker lower edge.
inline constexpr float kButtonLip = 16;
inline constexpr float kCardHeaderHeight = 76;

Sprite Button(Color color);
Sprite RoundButton(Color color);
Sprite Panel();
Sprite Card(Color header);
/// A card without a header.
Sprite Tile(Color color);
/// A hollow in a panel.
Sprite Well(Color color);
Sprite Ribbon(Color color);
Sprite BarTrack();
Sprite BarFill(Color color);
Sprite Dot(Color color);
/// Points down from the lower edge of a tile.
Sprite TileArrow(Color color);

// These are white, for an image to tint.
Sprite Rounded(float radius);
Sprite Rays();

}  // namespace sudsway::content::skin
