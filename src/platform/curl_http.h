#pragma once

#include <memory>

#include "engine/services/http.h"

namespace Platform {

// Downloads through libcurl. Most runs never download anything, so the library and its certificates are
// only set up for the first request.
class CurlHttp final : public Engine::Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void Fetch(Request request, Completion completion) override;
  void Poll() override;
  bool IsBusy() const override;
  void CancelAll() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Platform
