#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The platform's durable tables, each of keys and values.
class Store {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  struct Row {
    std::string Key;
    Value Content;
  };
  struct Change {
    std::string Table;
    std::string Key;
    std::optional<Value> Content;  // Nothing removes the key.
  };

  virtual ~Store() = default;
  // A table that was never written is empty.
  virtual std::vector<Row> Read(const std::string& table) = 0;
  // Makes all the changes durable, or none of them and answers false.
  virtual bool Write(std::span<const Change> changes) = 0;
};

}  // namespace Engine
