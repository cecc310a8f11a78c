#include "engine/core/ref.h"

#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

// Never destroyed: a static Ref may be read while the process ends. Nor is it reset with the engine, so
// a Ref left over from one run is simply empty in the next.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Referable::Referable() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(std::uint32_t(slots.generations.size()));
    slots.generations.push_back(1);
    Handle::generations_ = slots.generations.data();
  }
  handle_.slot_ = slots.free.back();
  handle_.generation_ = slots.generations[handle_.slot_];
  slots.free.pop_back();
}

Referable::~Referable() { Revoke(); }

void Referable::Revoke() {
  if (!IsAlive()) return;
  Slots& slots = TheSlots();
  ++slots.generations[handle_.slot_];
  slots.free.push_back(handle_.slot_);
}

std::size_t Referable::AliveCount() { return TheSlots().generations.size() - TheSlots().free.size(); }

void FailOnEmptyRef() {
  Log::Write(Log::Type::Assert, "An empty Ref was used.");
  std::abort();
}

void FailOnMissingService() {
  Log::Write(Log::Type::Assert, "A service was used while no engine was running.");
  std::abort();
}

}  // namespace Engine
