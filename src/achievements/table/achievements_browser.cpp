// The browser's half of VelkosPlusAchievements.

#include "achievements/time_ranges.h"
#include "achievements/velkos_plus_achievements.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brevmoor::VelkosPlus {

using namespace Engine;
using Common::AchievementsViewListing;

namespace {

// Sets all six parts on every call, so the result does not depend on which face showed before.
void ShowFace(AchievementsViewListing& listing, bool achieved) {
  SetShown(*listing.AchievedIcon, achieved);
  SetShown(*listing.AchievedName, achieved);
  SetShown(*listing.AchievedDescription, achieved);
  SetShown(*listing.LockedIcon, !achieved);
  SetShown(*listing.LockedName, !achieved);
  SetShown(*listing.LockedDescription, !achieved);
}

}  // namespace

void VelkosPlusAchievements::TurnOffAllViews() {
  Headers.Catagories->SetActive(false);
  Views.Catagories->SetActive(false);
  Views.Achievements->SetActive(false);
  // Each() covers just the twelve category entries, which is why the Catagories objects and the
  // achievements holder are switched off by name above. The Root of a range is not touched here.
  for (ViewPerCatagory* list :
       std::initializer_list<ViewPerCatagory*>{&Headers, &Views.Today, &Views.ThisWeek, &Views.AllTime}) {
    for (Ref<Object>* view : list->Each()) (*view)->SetActive(false);
  }
}

void VelkosPlusAchievements::TurnOn_CatagoriesView() {
  TurnOffAllViews();
  CurrentCatagory = Catagory::All;
  Headers.Catagories->SetActive(true);
  Views.Catagories->SetActive(true);
}

// The category must not be All, which has no entry in the lists indexed below. Everything is
// hidden first, so the header and view of the previous category can't stay on beside the new ones.
void VelkosPlusAchievements::TurnOnView(Catagory catagory) {
  TurnOffAllViews();
  Views.Achievements->SetActive(true);
  TurnOnTimeRangeButtonsBasedOnTimeRange();
  Headers[catagory]->SetActive(true);
  CurrentCatagory = catagory;

  // Must be a reference, so that the lookups below reach the browser's own views. ThisMonth
  // selects the ThisWeek views.
  auto& range = InRange(CurrentTimeRange, Views.Today, Views.ThisWeek, Views.AllTime);
  range.Root->SetActive(true);
  range[catagory]->SetActive(true);
}

void VelkosPlusAchievements::TurnOnTimeRangeButtonsBasedOnTimeRange() {
  TimeRangeButtonsList& buttons = Views.TimeRangeButtons;
  MarkRangeButton(CurrentTimeRange, buttons.Today, buttons.ThisWeek, buttons.AllTime);
}

void VelkosPlusAchievements::Pressed_Today() { SwitchTimeRangeBasedOnCurrentCatagory(StatTimeRange::Today); }
void VelkosPlusAchievements::Pressed_ThisWeek() {
  SwitchTimeRangeBasedOnCurrentCatagory(StatTimeRange::ThisMonth);
}
void VelkosPlusAchievements::Pressed_AllTime() {
  SwitchTimeRangeBasedOnCurrentCatagory(StatTimeRange::AllTime);
}

void VelkosPlusAchievements::SwitchTimeRangeBasedOnCurrentCatagory(StatTimeRange range) {
  CurrentTimeRange = range;
  // On the categories view there is nothing to redraw, so the range is only remembered. The next
  // TurnOnView uses it and marks its button.
  if (CurrentCatagory != Catagory::All) TurnOnView(CurrentCatagory);
}

void VelkosPlusAchievements::BackButtonPressed() {
  // Whether the categories view is on tells the two levels apart: from there Back closes the
  // browser, from a category it goes up one level.
  if (Views.Catagories->IsActiveSelf()) {
    UI->SetActive(false);
  } else {
    TurnOn_CatagoriesView();
  }
}

void VelkosPlusAchievements::SetAchievementListingToAchieved(AchievementsViewListing& listing) {
  ShowFace(listing, true);
}

void VelkosPlusAchievements::SetAchievementListingToLocked(AchievementsViewListing& listing) {
  ShowFace(listing, false);
}

}  // namespace Brevmoor::VelkosPlus
