/*
 * Queues named events and reports them one at a time. Each Add method stores a name with a type,
 * and the type decides which of the shared values DescribeValues puts in the log line.
 * DoSubmitEvents walks the queue with a pause after each event, then calls PostSubmitEvents to
 * zero the values. Since the values are read during the walk and not when an event is queued, they
 * must stay unchanged until it ends.
 */
#include "records/velkos_plus_stats_and_events_base.h"

#include <fmt/core.h>

#include "framework/editor_debug.h"

namespace Brevmoor::VelkosPlus {
namespace {

using namespace Engine;
using Base = VelkosPlusStatsAndEventsBase;
using enum Base::VelkosPlusEventType;

void Queue(std::string name, Base::VelkosPlusEventType type) {
  Base::eventsToSubmit->push_back({std::move(name), type});
}

std::string DescribeValues(Base::VelkosPlusEventType type) {
  const std::string xp = fmt::format(". Xp: {}", *Base::xpToSubmit);
  const std::string time = fmt::format(". Time: {}", *Base::timeToSubmit);
  const std::string points = fmt::format(" Points: {}", *Base::pointsToSubmit);
  const std::string matches = fmt::format(" Matches: {}", *Base::matchesToSubmit);
  switch (type) {
    case XpPointsAndMatches:
    case GameXpPointsAndMatches: return xp + points + matches;
    // The clear count is fixed text, while the points and matches come from the shared values.
    case GameClearsPointsAndMatches: return ". Clears: 1" + points + matches;
    case GameTimePointsAndMatches: return time + points + matches;
    case GameTimeAndPoints: return time + points;
    case GamePointsAndMatches: return "." + points + matches;
    case GameAndTime: return time;
    case GameAndPoints: return points;
    case GameAndMatches: return matches;
    // There is no default case, so a compiler can warn when a new event type is not handled here.
    case GameOnly: break;
  }
  return {};
}

}  // namespace

Global<std::vector<Base::StatToSubmit>> Base::statsToSubmit;
Global<std::vector<Base::VelkosPlusEventData>> Base::eventsToSubmit;
Global<Base::StatToSubmit> Base::statToSubmit;
Global<Base::VelkosPlusEventData> Base::eventToSubmitData;

// A time is scaled before the cast, so 12.5 seconds become 1250. Any other value loses its
// fraction: 12.9 becomes 12.
Base::StatToSubmit::StatToSubmit(std::string name, float value, bool valueIsTime, bool submitGameName)
    : Name(std::move(name)),
      Value(static_cast<std::int64_t>(valueIsTime ? value * 100 : value)),
      ValueIsTime(valueIsTime),
      SubmitGameName(submitGameName) {}

void Base::AddXpPointsAndMatchesEvent(std::string name) { Queue(std::move(name), XpPointsAndMatches); }
void Base::AddGameXpPointsAndMatchesEvent(std::string name) {
  Queue(std::move(name), GameXpPointsAndMatches);
}
void Base::AddGameClearPointsAndMatchesEvent(std::string name) {
  Queue(std::move(name), GameClearsPointsAndMatches);
}
void Base::AddGameTimePointsAndMatchesEvent(std::string name) {
  Queue(std::move(name), GameTimePointsAndMatches);
}
void Base::AddGameTimeAndPointsEvent(std::string name) { Queue(std::move(name), GameTimeAndPoints); }
void Base::AddGamePointsAndMatchesEvent(std::string name) { Queue(std::move(name), GamePointsAndMatches); }
void Base::AddGameAndTimeEvent(std::string name) { Queue(std::move(name), GameAndTime); }
void Base::AddGameAndPointsEvent(std::string name) { Queue(std::move(name), GameAndPoints); }
void Base::AddGameAndMatchesEvent(std::string name) { Queue(std::move(name), GameAndMatches); }
void Base::AddGameOnlyEvent(std::string name) { Queue(std::move(name), GameOnly); }

Routine Base::DoSubmitEvents() {
  // By index, since a game that ends during a wait replaces the queue.
  for (std::size_t i = 0; i < eventsToSubmit->size(); ++i) {
    // Copied, so that the current event outlives a change to the queue during the wait. If the
    // queue is emptied meanwhile, the next size check ends the loop.
    eventToSubmitData = (*eventsToSubmit)[i];
    Common::EditorDebug::Log("Submitting " + eventToSubmitData->Name +
                             DescribeValues(eventToSubmitData->EventType));
    co_await Seconds{kSubmitInterval};
  }
  co_await Seconds{kSubmitEndDelay};
  // Comes after the last event, since zeroing the values earlier would make the remaining events
  // report 0. The call is virtual, so an override runs instead.
  PostSubmitEvents();
}

// Leaves the queue itself filled; ResetEventsToSubmit empties it.
void Base::PostSubmitEvents() {
  xpToSubmit = 0;
  timeToSubmit = 0;
  pointsToSubmit = 0;
  matchesToSubmit = 0;
}

}  // namespace Brevmoor::VelkosPlus
