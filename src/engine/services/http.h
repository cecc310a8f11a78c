#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace Engine {

// Downloads over HTTP and HTTPS only, without ever blocking a frame.
class Http : public Service<Http> {
 public:
  struct Request {
    std::string Url;
    float TimeoutSeconds = 15;
    std::size_t MaxBytes = std::size_t{8} << 20;
  };
  // Gets the whole body of a successful answer, or nothing.
  using Completion = std::function<void(std::optional<std::string> body)>;

  virtual ~Http() = default;

  // The completion is called from a later Poll(), never from here.
  virtual void Fetch(Request request, Completion completion) = 0;
  virtual void Poll() = 0;
  virtual bool IsBusy() const = 0;
  // Drops every download under way, with no completion.
  virtual void CancelAll() = 0;
};

}  // namespace Engine
