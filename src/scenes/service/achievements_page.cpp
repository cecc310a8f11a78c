/*
 * Fills a page with the achievements of the catalogue: a progress line on top, then a scrolling
 * list of cards in one or two columns. The catalogue gives the texts and icons, while the game
 * service is asked by key whether each one is unlocked. That state is read while building and not
 * followed later, so a page has to be built again to show a new unlock.
 */
#include "scenes/service/achievements_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/game_service.h"
#include "scenes/service/service_catalogue.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;
using ServiceCatalogue::Achievement;

namespace {

constexpr Paint kLockedInk{Color::Hex(0xffffff, 0.55f)};

bool IsUnlocked(const Achievement& achievement) { return GameService::Get().IsUnlocked(achievement.Key); }

void AddProgress(Node page, const std::vector<Achievement>& all) {
  const auto unlocked = std::ranges::count_if(all, IsUnlocked);
  Node row = page.Row(16).Height(48).Padding(8, 0);
  row.Icon("emoji_events", 32, Style::kAccent);
  Node track = row.Group("Progress").Flex().Height(12).Fill(Style::kButtonFill, Image::kRound);
  // Skips the bar at zero, where its minimum width of 12 would still show a dot; this also avoids
  // dividing by zero for an empty catalogue. With 3 of 12 unlocked the bar ends at 0.25 of the
  // track.
  if (unlocked > 0) {
    track.Box(Style::kAccent, Image::kRound)
        .Anchors({0, 0}, {float(unlocked) / float(all.size()), 1})
        .Area()
        .MinSize.x = 12;
  }
  row.Label(fmt::format("{} / {}", unlocked, all.size()), Style::kStrong).OneLine();
}

void AddCard(Node row, const Achievement& achievement) {
  const bool unlocked = IsUnlocked(achievement);
  Node card = row.Row(16).Named(achievement.Key).Flex().Padding(16, 14);
  card.Fill(unlocked ? Style::kButtonFill : Paint{Color::Hex(0xffffff, 0.05f)});
  AddMedal(card, achievement.Icon, unlocked, 60);
  Node words = card.Column(2).Flex().Along(Align::Center);
  words.Label(achievement.Name, Style::kStrong)
      .Aligned(Align::Start)
      .Ink(unlocked ? Style::kInk : Style::kSoftInk);
  words.Label(achievement.Description, Style::kDetail).Aligned(Align::Start);
  card.Icon(unlocked ? "check_circle" : "lock", 24, unlocked ? Style::kAccent : kLockedInk);
}

}  // namespace

Node AddMedal(Node parent, const std::string& icon, bool unlocked, float size) {
  Node disc = parent.Group("Medal")
                  .Size(size, size)
                  .Fill(unlocked ? Style::kAccent : Style::kPanelFill, Image::kRound);
  disc.Icon(icon, size * 0.55f, unlocked ? Style::kOnAccent : kLockedInk).At(Style::kMiddle);
  return disc;
}

void BuildAchievementsPage(Node page) {
  const std::vector<Achievement>& all = ServiceCatalogue::Achievements();
  AddProgress(page, all);
  Node list = page.Scroll();
  const std::size_t columns = page.Pick(1, 2);
  for (std::size_t first = 0; first < all.size(); first += columns) {
    Node row = list.Row();
    for (std::size_t i = first; i < first + columns; ++i) {
      if (i < all.size()) {
        AddCard(row, all[i]);
      } else {
        // The spring takes the missing card's place: with five cards in two columns, the last one
        // keeps half the width instead of filling the row.
        row.Spring();
      }
    }
  }
}

}  // namespace Brevmoor::Velkos
