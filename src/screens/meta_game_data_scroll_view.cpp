/*
 * Lists a mode's earlier games in rows that are recycled while scrolling. Entries are kept in the
 * parameters, turned into models with a position, icon and texts, and copied from there into a row
 * whenever one is filled. The model store exists only from the first frame on; entries set before
 * that wait in the parameters for the first, delayed fill. A hidden prefab row decides which
 * columns show and how large their text is.
 */
#include "screens/meta_game_data_scroll_view.h"

#include <cstdlib>

#include "engine/world/material.h"
#include "framework/icons_dictionary.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using Common::IconsDictionary;
using Row = MetaGameDataScrollViewEntryViewsHolder;

namespace {

constexpr float kFirstFillDelay = 0.5f;  // Seconds.
constexpr float kScrollSecondsPerRow = 0.0175f;

// A content's icon is four tiles, too fine for a row, so a row takes the first one's picture. A playing
// card keeps its tile, without which its ink would be lost on the background.
Sprite RowIcon(const std::string& content) {
  // A missing dictionary, a missing entry and an empty icon all end at the general icon below.
  if (IconsDictionary::Instance) {
    const auto& icons = IconsDictionary::Instance->Entries;
    if (const auto found = icons.find(content); found != icons.end() && !found->second.IsEmpty()) {
      const Sprite& icon = found->second;
      // An icon without faces is used whole, and the check also guards the call to front() below.
      if (icon.Faces.empty()) return icon;
      const Face& face = *icon.Faces.front();
      return face.Index.empty() ? Sprite::Glyph(face.Picture) : Sprite::Tile(face);
    }
  }
  return Sprite::Icon("apps");
}

// The parent is the column and follows the prefab's own flag, which can be on even though the
// prefab row is hidden. An empty text switches off just the label, so the column itself stays.
void FillColumn(Label& label, const Label& prefab, const std::string& text) {
  label.Owner().Parent()->SetActive(prefab.Owner().Parent()->IsActiveSelf());
  label.Owner().SetActive(!text.empty());
  label.SetText(text);
}

}  // namespace

void Row::CollectViews() {
  selected = Root->Find("Selected")->Get<Image>();
  number = Root->Find("Number")->Get<Label>();
  icon = Root->Find("Icon")->Get<Image>();
  time = Root->Find("Values/Time/Text")->Get<Label>();
  score = Root->Find("Values/Score/Text")->Get<Label>();
}

// The prefab's views are collected by hand, and its root must be set before that. Rows copy from
// it, so this has to precede the first fill.
void MetaGameDataScrollView::OnFirstFrame() {
  data_.emplace(*this);
  prefab_.Root = Params.ItemPrefab;
  prefab_.CollectViews();
  After(kFirstFillDelay, &MetaGameDataScrollView::ShowFirstEntries);
}

// It replaces rather than appends, since rows that were handed over during the wait are already there.
void MetaGameDataScrollView::ShowFirstEntries() {
  SetItems(MakeModels());
  Loops = false;
}

// Safe to call before the first frame: the entries are stored and the notice updated, while
// SetItems does nothing yet.
void MetaGameDataScrollView::SetEntries(MetaGameDataScrollViewEntries entries) {
  Params.Entries = std::move(entries);
  Params.EmptyNotice->SetActive(Params.Entries.Data.empty());
  SetItems(MakeModels());
  JumpTo(0);
}

std::vector<MetaGameDataScrollView::Model> MetaGameDataScrollView::MakeModels() const {
  std::vector<Model> models;
  for (const MetaGameDataScrollViewEntry& game : Params.Entries.Data) {
    // The entry's number marks the latest game with 0 and is not what the row displays. That comes
    // from the count of models so far, so the first row reads 1 in whatever order the entries
    // arrive.
    models.push_back({.isSelected = game.number == 0,
                      .number = std::to_string(models.size() + 1),
                      .iconSprite = RowIcon(game.iconKey),
                      .time = game.timeString,
                      .score = game.scoreString});
  }
  return models;
}

// The time grows with the distance: 40 rows take 40 * 0.0175 = 0.7 s. A list that is already
// gliding is left alone.
void MetaGameDataScrollView::GoToThisGame() {
  const std::optional<int> firstVisible = FirstVisibleItem();
  if (!firstVisible) return;
  for (int i = 0; i < data_->Count(); ++i) {
    if ((*data_)[i].isSelected && !IsGliding()) {
      SmoothScrollTo(i, kScrollSecondsPerRow * float(std::abs(i - *firstVisible)));
    }
  }
}

// Changes the models but not the stored entries, so the next SetEntries, or the delayed first
// fill, replaces what was added.
void MetaGameDataScrollView::AddItemsAt(int index, const std::vector<Model>& items) {
  if (data_) data_->InsertItems(index, items);
}

void MetaGameDataScrollView::RemoveItemsFrom(int index, int count) {
  if (data_) data_->RemoveItems(index, count);
}

void MetaGameDataScrollView::SetItems(std::vector<Model> items) {
  if (data_) data_->ResetItems(std::move(items));
}

// Text sizes are copied once, when the row is made, so a later change to the prefab does not reach
// existing rows.
std::unique_ptr<ViewsHolder> MetaGameDataScrollView::CreateViewsHolder(int itemIndex) {
  auto row = MakeHolder<Row>(itemIndex);
  for (auto label : {&Row::number, &Row::time, &Row::score}) {
    ((*row).*label)->Style.Size = (prefab_.*label)->Style.Size;
  }
  return row;
}

// A recycled row still holds its previous game, so every view is set, including the ones to be
// switched off. The cast holds because CreateViewsHolder makes no other type.
void MetaGameDataScrollView::UpdateViewsHolder(ViewsHolder& holder) {
  auto& row = static_cast<Row&>(holder);
  const Model& game = (*data_)[row.ItemIndex];
  row.selected->Owner().SetActive(game.isSelected && tintSelected);
  row.number->SetText(game.number);
  row.icon->Picture = game.iconSprite;
  FillColumn(*row.time, *prefab_.time, game.time);
  FillColumn(*row.score, *prefab_.score, game.score);
}

}  // namespace Brevmoor::Velkos
