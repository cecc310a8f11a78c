/*
 * Runs another program with its input on a socket and its output and errors captured in memory.
 * The constructor forks and starts it; reading goes through ReadFrom, with outputRead_ marking how
 * far ReadLine has come. HasEnded collects the exit status once and keeps it in exitCode_, which
 * Signal checks before using the process number. ReadLine and ExitCode poll through Eventually,
 * for about 90 seconds at most.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kCannotStart = 127;

// Unlike a pipe, a file in memory never fills up and stops a program that nobody is listening to.
int MakeCapture() {
  const int file = memfd_create("capture", MFD_CLOEXEC);
  if (file < 0 || fcntl(file, F_SETFL, O_APPEND) != 0) throw std::runtime_error("No capture could be made.");
  return file;
}

std::string ReadFrom(int file, std::size_t offset) {
  std::string text;
  char buffer[16384];
  // pread takes its own offset, so Output can return everything from 0 however far ReadLine has
  // come.
  for (ssize_t size; (size = pread(file, buffer, sizeof buffer, off_t(offset + text.size()))) > 0;) {
    text.append(buffer, std::size_t(size));
  }
  return text;
}

std::vector<std::string> EnvironmentWith(const Process::Environment& changes) {
  std::vector<std::string> entries;
  for (char** own = environ; *own; ++own) {
    const std::string entry = *own;
    // Entries that are about to change are left out first, so no name appears twice and an empty
    // value really removes one.
    if (!changes.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  return entries;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 90s;
  // The pauses grow by a quarter, from 100 to 125 to 156 microseconds and on up to 50
  // milliseconds. A condition that already holds costs no sleep.
  for (auto pause = 100us; !condition(); pause = std::min<decltype(pause)>(pause * 5 / 4, 50ms)) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

Process::Process(const std::vector<std::string>& command, const Environment& changes)
    : output_(MakeCapture()), errors_(MakeCapture()) {
  // Prepared before the fork, so the child need not allocate memory, which could hang if another
  // thread held the allocator's lock.
  std::vector<std::string> words = command, entries = EnvironmentWith(changes);
  const std::vector<char*> arguments = Pointers(words), environment = Pointers(entries);
  // A socket, so that writing to a program that has died raises no SIGPIPE here.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
    throw std::runtime_error(command[0] + " could not be started.");

  if (id_ == 0) {
    // The kernel sends this when the thread that forked ends, so that thread must live as long as
    // the program is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // Tests that run in a shell's background inherit it as ignored.
    // The copies made by dup2 lose the close-on-exec flag, so these three stay open in the new
    // program while the originals close.
    dup2(ends[1], STDIN_FILENO);
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), environment.data());
    // Leaves without running the exit handlers or flushing the buffers copied from the test.
    _exit(kCannotStart);
  }
  close(ends[1]);
  input_ = ends[0];
}

Process::~Process() {
  Signal(SIGTERM);
  if (!ExitCode()) {
    Signal(SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  for (const int file : {input_, output_, errors_}) close(file);
}

void Process::WriteLine(const std::string& line) const {
  send(input_, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
  std::string unread;
  Eventually([&] {
    // Asked before reading: the other way round, a last line written between the two would be
    // missed.
    const bool ended = HasEnded();
    unread = ReadFrom(output_, outputRead_);
    return ended || unread.find('\n') != unread.npos;
  });
  const std::size_t length = unread.find('\n');
  // An unfinished last line is not returned, but Output still shows it.
  if (length == unread.npos) return {};
  outputRead_ += length + 1;
  return unread.substr(0, length);
}

std::string Process::Output() const { return ReadFrom(output_, 0); }
std::string Process::Errors() const { return ReadFrom(errors_, 0); }

void Process::Signal(int signal) const {
  // Once it has been waited for, its number may be another's.
  if (!exitCode_) kill(id_, signal);
}

bool Process::HasEnded() {
  // WNOHANG makes waitpid return 0 while the program runs on. A program killed by SIGKILL yields
  // -9.
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return exitCode_.has_value();
}

std::optional<int> Process::ExitCode() {
  Eventually([this] { return HasEnded(); });
  return exitCode_;
}

}  // namespace Testing
