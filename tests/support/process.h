#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// Polls in real time, and answers whether the condition came to hold. The limit is there for a test that
// has failed, so it is long enough for the slowest machine.
bool Eventually(const std::function<bool()>& condition);

// Another program. It never outlives this object, nor a test that crashes.
class Process {
 public:
  // Changes to the test's own environment. An empty value removes the variable.
  using Environment = std::map<std::string, std::string>;

  explicit Process(const std::vector<std::string>& command, const Environment& changes = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void WriteLine(const std::string& line) const;
  // Waits for the next whole line of its output. Nothing if it ends first, or never writes one.
  std::optional<std::string> ReadLine();
  // All that it has written so far.
  std::string Output() const;
  std::string Errors() const;

  void Signal(int signal) const;
  bool HasEnded();
  // Waits for its exit code, which is minus the signal's number if one killed it. Nothing if it runs on.
  std::optional<int> ExitCode();

 private:
  int id_ = -1;
  int input_ = -1, output_ = -1, errors_ = -1;
  std::size_t outputRead_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace Testing
