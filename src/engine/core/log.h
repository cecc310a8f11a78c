#pragma once

#include <string>

#include "engine/core/event.h"

// The platform log.
namespace Engine::Log {

enum class Type { Error, Assert, Warning, Log, Exception };

struct Line {
  std::string Message;
  Type Kind = Type::Log;
};

void Write(Type type, std::string message);
inline void Info(std::string message) { Write(Type::Log, std::move(message)); }
inline void Warning(std::string message) { Write(Type::Warning, std::move(message)); }
inline void Error(std::string message) { Write(Type::Error, std::move(message)); }

// Raised for every line. Its listeners go with the engine.
Event<const Line&>& Written();
// Where the platform puts the lines; null discards them.
void SetSink(void (*sink)(const Line&));

}  // namespace Engine::Log
