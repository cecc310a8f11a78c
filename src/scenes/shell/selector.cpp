/*
 * Builds the home screen: a title, a music toggle and a scrolling list of contents, laid out once
 * for portrait and once for landscape. The catalogue is first read for the icons and for the
 * landscape height, and only then moved into the list. The list is a single object that changes
 * parent when the orientation changes. Each of its items is made by a template that wires a button
 * to the launcher component beside it.
 */
#include "scenes/shell/selector.h"

#include "engine/ui/view.h"
#include "framework/icons_dictionary.h"
#include "scenes/content.h"
#include "scenes/shell/catalogue.h"
#include "shell/app_ui.h"
#include "shell/content_selector.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kItemHeight = 164;
constexpr float kItemGap = 16;
constexpr float kItemPadding = 18;
// What is left of the item's height after the padding above and below: 164 - 2 * 18 = 128.
constexpr float kIconSize = kItemHeight - 2 * kItemPadding;
constexpr float kListWidth = 560;
constexpr float kHeaderHeight = 148;

// Fades an item as it slides out of the list, so that the list has no hard edge.
class FadesAtTheEdge final : public Widget {
 public:
  explicit FadesAtTheEdge(const ScrollView& list) : list_(list) {}

 private:
  void Arrange() override {
    // The share of the item's height that lies within the list. The factor 1.25 keeps an item
    // opaque until less than 80% of it shows: with 82 of 164 units in view the alpha is 0.5 * 1.25
    // = 0.625.
    const float inView = Area().Bounds().Intersection(list_.Area().Bounds()).Height / kItemHeight;
    Area().Alpha = std::min(inView * 1.25f, 1.f);
  }

  const ScrollView& list_;
};

void AddIcons(Object& systems, const ContentSelectorData& catalogue) {
  auto& icons = systems.AddChild("IconsDictionary").Add<IconsDictionary>();
  for (const ContentButtonData& entry : catalogue.Data) {
    // A name that yields no shipped content gets no entry, so whoever looks up an icon must allow
    // for a missing one.
    if (const auto content = Content::Shipped(entry.contentName))
      icons.Entries[entry.contentName] = content->Icon();
  }
}

Node Badge(Node button, std::string name, Text text, Paint fill, Paint ink) {
  const Node badge = button.Row().Named(std::move(name)).Padding(14, 5).Fill(fill, Image::kRound);
  badge.Label(std::move(text), Style::kCaption).Ink(ink).OneLine();
  return badge.At(Style::kTopRight, {kItemPadding, kItemPadding});
}

// The fade sits on the item itself, while the button, launcher and pictures sit on the face, one
// level below. Icon, caption and badge text start out empty here.
void BuildItem(Node item, ContentListScrollView& list) {
  item.Object().Add<FadesAtTheEdge>(list);
  const Node face = item.Group("Button").Fill(Style::kPanelFill, Style::kPanelRadius);
  auto& button = face.Object().Add<Button>();
  face.Picture({}, kIconSize).Named("Icon").At(Style::kLeft, {kItemPadding, 0});
  // The icon ends at 18 + 128 = 146 and the caption starts at 168, which leaves a gap of 22
  // between them.
  button.Caption = face.Label({}, Style::kTitle)
                       .Aligned(Align::Start)
                       .OneLine()
                       .Inset(kItemHeight + 4, 0, kItemPadding, 0);

  auto& launcher = face.Object().Add<ContentListButton>();
  launcher.parentScrollView = list;
  launcher.newUpdated = Badge(face, "NewUpdated", {}, Style::kAccent, Style::kOnAccent).Object();
  // It says why its button is dimmed, so it is not dimmed with it.
  Badge(face, "ComingSoon", Term{"shell.comingSoon"}, Style::kButtonFill, Style::kInk).Area().Alpha =
      1 / Selectable::kDisabledAlpha;
  face.Calls(launcher, &ContentListButton::LaunchContent);
}

ContentListScrollView& BuildList(Node area, ContentSelectorData catalogue) {
  auto& list = area.Object().Add<ContentListScrollView>();
  list.ItemSize = kItemHeight;
  list.Gap = kItemGap;
  // Captures the list by reference, which holds because the list itself stores this function.
  list.ItemTemplate = [&list](Object& item) { BuildItem(Node(item), list); };
  list.newString = {"shell.new"};
  list.updatedString = {"shell.updated"};
  list.Params = {.comingSoonColor = kWhite.WithAlpha(0.35f),
                 .neutralIcon = Content().Icon(),
                 .contentButtonsData = std::move(catalogue)};
  return list;
}

// Called once for each page, so there are two toggles, both bound to the same selector. Switching
// one saves the preference as well as starting or stopping the music.
Node MusicToggle(Node page, ContentSelector& selector) {
  const Node music = page.IconToggle(Term{"shell.music"}, "music_note", "music_off");
  music.As<Toggle>().TurnedOn.Add(selector, &ContentSelector::SavePrefAndTurnOnBgm);
  music.As<Toggle>().TurnedOff.Add(selector, &ContentSelector::SavePrefAndTurnOffBgm);
  return music.Into(selector.PlayBgmToggle);
}

}  // namespace

ContentListScrollView& BuildSelector(Object& systems, Node ui, ContentSelectorData catalogue) {
  AddIcons(systems, catalogue);
  auto& selector = systems.AddChild("ContentSelector").Add<ContentSelector>();

  // Filled in by the page builder below and dereferenced right after it, so both layouts must have
  // been built by the time View returns.
  Ref<Object> portraitSlot, landscapeSlot;
  const Node view = ui.View(
      AppUI::SHARED, AppUI::CONTENT_SELECTOR,
      [&](Node page) {
        if (page.IsPortrait()) {
          page.Label(kAppName, Style::kLogo).At(Style::kTop, {0, 10}).Size(320, kHeaderHeight - 10);
          MusicToggle(page, selector).At(Style::kTopRight, {Style::kMargin, 50});
          portraitSlot = page.Group("ListPlace")
                             .Inset(Style::kMargin, kHeaderHeight, Style::kMargin, 0)
                             .MaxWidth(kListWidth)
                             .Object();
        } else {
          const Node side = page.Group("Title").Anchors({0, 0}, {0.46f, 1});
          const Node title = side.Column(8).At(Style::kMiddle).Width(Style::kMenuWidth);
          title.Label(kAppName, Style::kLogo).FontSize(104);
          title.Label(Term{"shell.choose"}).FontSize(26).Ink(Style::kSoftInk);
          MusicToggle(page, selector).At(Style::kTopLeft, {Style::kMargin, Style::kMargin});
          // With four contents the height limit is 4 * (164 + 16) - 16 = 704, as the last item
          // needs no gap after it. The catalogue must not have been moved from yet.
          const Node place = page.Group("ListPlace").Anchors({0.46f, 0}, {0.96f, 1});
          // No longer than one lap of the loop, which then stands whole in the middle.
          place.Area().MaxSize = {kListWidth,
                                  float(catalogue.Data.size()) * (kItemHeight + kItemGap) - kItemGap};
          landscapeSlot = place.Object();
        }
      },
      Motion::Fade);
  // A content leaves its own colours behind.
  view.As<View>().Showing.Add([] { Theme::Get().ActivateDefault(); });

  // One list moves between the two pages, so that a badge cleared in one layout is cleared in the other.
  auto& list = BuildList(Node(*portraitSlot).Group("List"), std::move(catalogue));
  // This outlives the function as a subscriber, so it copies the two slots, which are locals. The
  // list can be held by reference because it is a component and not a local.
  const auto place = [&list, portraitSlot, landscapeSlot](UiOrientation layout) {
    list.Owner().SetParent(layout == UiOrientation::Landscape ? *landscapeSlot : *portraitSlot);
  };
  // The list was built under the portrait slot, so it is placed once by hand for the present
  // layout. The subscription then deals with later changes.
  place(OrientationDetector::Get().Current());
  OrientationDetector::Get().Changed.Add(list, place);
  return list;
}

}  // namespace Brevmoor::Velkos
