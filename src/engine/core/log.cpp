/*
 * Passes each log line to the platform's sink, if one is set, and then to the listeners of the
 * event.
 */
#include "engine/core/log.h"

#include "engine/core/global.h"

namespace Engine::Log {
namespace {

Global<Event<const Line&>> written;
void (*lineSink)(const Line&) = nullptr;

}  // namespace

void Write(Type type, std::string message) {
  const Line line{std::move(message), type};
  if (lineSink) lineSink(line);
  written->Invoke(line);
}

Event<const Line&>& Written() { return *written; }

void SetSink(void (*sink)(const Line&)) { lineSink = sink; }

}  // namespace Engine::Log
