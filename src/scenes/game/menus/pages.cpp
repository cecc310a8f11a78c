/*
 * Makes the pictures the menus share: an icon on a disc, and tiles cut from the content's own
 * sheet. Tiles can be placed before the content exists, as they start blank and are filled when it
 * loads.
 */
#include "scenes/game/menus/pages.h"

#include "scenes/content.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

Node Emblem(Node parent, std::string icon, float size) {
  Node disc = parent.Box(Style::kPanelFill, Image::kRound).Size(size, size);
  disc.Icon(std::move(icon), size * 0.52f, Style::kAccent).At(Style::kMiddle);
  return disc;
}

Node ContentTile(Node parent, std::size_t index, float size) {
  Node tile = parent.Picture({}, size);
  Image& image = tile.As<Image>();
  ContentLoaded->Add(image, [&image, index](const Content& content) {
    // Without a list of icon faces the index is itself the face. With a list of {5, 2, 9, 1},
    // index 2 gives face 9, so the list must be longer than the highest index asked for.
    const std::size_t face = content.IconFaces.empty() ? index : std::size_t(content.IconFaces[index]);
    image.Picture = Sprite::Tile(content.Sheet->Faces[face]);
  });
  return tile;
}

void TossedTiles(Node parent, float size) {
  constexpr std::array kTilts{8.f, -5.f, 4.f, -8.f};  // Degrees.
  Node row = parent.Row(size * 0.08f).Along(Align::Center).Height(size);
  for (std::size_t i = 0; i < kTilts.size(); ++i) ContentTile(row, i, size).Area().Angle = kTilts[i];
}

}  // namespace Brevmoor::Velkos
