#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace Testing {

// Serves on a free port of 127.0.0.1 for as long as it lives. Handlers run on the server's threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server& server)
      : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
    // A connection that is kept open would hold up the stop for seconds.
    server.set_keep_alive_max_count(1);
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    while (port_ > 0 && !server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server& server_;
  int port_;
  std::thread thread_;
};

}  // namespace Testing
