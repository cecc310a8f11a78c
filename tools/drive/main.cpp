// velkos-drive: reads one command a line, and answers each with one line of JSON.

#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"

namespace {

using namespace Drive;
using Json = nlohmann::ordered_json;

// The words of one command.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips leading blanks and reads one value. A missing or unreadable one throws Failure, which
  // main() turns into an error answer.
  template <class T>
  T Next(const char* what) {
    T value{};
    if (!(stream_ >> value)) throw Failure(std::string("expected ") + what);
    return value;
  }
  std::string Rest() {
    std::string rest;
    // Drops the single blank after the command, so further blanks belong to the text: "type  a"
    // types a blank and an a. When nothing follows, the result is empty.
    stream_.get();
    std::getline(stream_, rest);
    return rest;
  }
  Point NextPoint() {
    const auto x = Next<float>("a point");
    return {x, Next<float>("a point")};
  }
  template <class T>
  T OneOf(const std::map<std::string, T>& choices, const char* what) {
    const auto found = choices.find(Next<std::string>(what));
    if (found == choices.end()) throw Failure(std::string("expected ") + what);
    return found->second;
  }
  Motion NextMotion() {
    return OneOf<Motion>({{"down", Motion::Down}, {"move", Motion::Move}, {"up", Motion::Up}},
                         "down, move or up");
  }

 private:
  std::istringstream stream_;
};

// The braces make a JSON array, so (12.5, 7.2) becomes [13, 7].
Json Whole(Point point) { return {std::lround(point.x), std::lround(point.y)}; }

Json Whole(const Engine::Rect& r) {
  return {std::lround(r.X), std::lround(r.Y), std::lround(r.Width), std::lround(r.Height)};
}

void Look(Driver& app, Json& answer) {
  // Rounded to milliseconds: 1.23456 becomes 1.235.
  answer["time"] = std::round(app.Time() * 1000) / 1000;
  answer["size"] = Whole(app.Size());
  answer["views"] = app.Views();
  // Set up beforehand so that a list with nothing in it is still answered, as [].
  for (const char* list : {"controls", "labels", "cubes"}) answer[list] = Json::array();
  for (const SeenControl& c : app.Controls()) {
    answer["controls"].push_back({{"kind", c.Kind}, {"name", c.Name}, {"rect", Whole(c.Area)}});
  }
  for (const SeenLabel& l : app.Labels()) {
    answer["labels"].push_back({{"text", l.Text}, {"rect", Whole(l.Area)}, {"fits", l.Fits}});
  }
  for (const SeenCube& c : app.Cubes()) {
    answer["cubes"].push_back(
        {{"slot", c.Slot}, {"type", c.Type}, {"camera", c.Camera}, {"at", Whole(c.At)}});
  }
  // Taking empties the lists, so each sound or address is reported by one look and not by the
  // next.
  answer["sounds"] = app.TakeSounds();
  answer["opened"] = app.TakeOpened();
}

// A key's name may have blanks in it, as "Left Shift" has.
void Key(Driver& app, const std::string& words) {
  // "Left Shift down" holds that key, while plain "Left Shift" presses and releases it. The blank
  // belongs to the ending, so a key whose whole name is "down" is not cut.
  for (const auto& [ending, motion] : {std::pair(std::string(" down"), Motion::Down), {" up", Motion::Up}}) {
    if (words.ends_with(ending)) return app.Key(words.substr(0, words.size() - ending.size()), motion);
  }
  app.Key(words);
}

// Carries out one command and adds to the answer where there is something to tell. Commands such
// as mouse, key and type only queue their input, so a wait or another command that runs frames has
// to follow before the app reacts.
void Run(Driver& app, Words words, Json& answer) {
  const auto command = words.Next<std::string>("a command");
  if (command == "wait") {
    app.Wait(words.Next<float>("seconds"));
  } else if (command == "press") {
    app.Press(words.Rest());
  } else if (command == "click") {
    app.Click(words.NextPoint());
  } else if (command == "mouse") {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated and the words must be taken from left to right. The other commands
    // with several values do the same.
    const Motion motion = words.NextMotion();
    app.Mouse(motion, words.NextPoint());
  } else if (command == "wheel") {
    const Point at = words.NextPoint();
    app.Wheel(at, words.Next<float>("steps"));
  } else if (command == "touch") {
    const auto id = words.Next<int>("a touch's number");
    const Motion motion = words.NextMotion();
    app.Touch(id, motion, words.NextPoint());
  } else if (command == "key") {
    Key(app, words.Rest());
  } else if (command == "type") {
    app.Type(words.Rest());
  } else if (command == "focus") {
    app.Focus(words.OneOf<bool>({{"on", true}, {"off", false}}, "on or off"));
  } else if (command == "resize") {
    const auto width = words.Next<int>("a width");
    app.Resize(width, words.Next<int>("a height"));
  } else if (command == "activate") {
    app.Activate(words.Rest());
  } else if (command == "shot") {
    app.Shot(words.Rest());
  } else if (command == "bench") {
    const BenchResult result = app.Bench(words.Next<int>("a number of frames"));
    // update() merges these into the answer and so keeps its "ok".
    answer.update({{"median_ms", result.MedianMs}, {"p99_ms", result.P99Ms}, {"samples", result.Samples}});
  } else if (command == "look") {
    Look(app, answer);
  } else {
    throw Failure("unknown command \"" + command + "\"");
  }
}

// Called inside main()'s outer try, so a bad argument ends the program with its message and status
// 1.
Driver::Options ReadOptions(int argc, char** argv) {
  if (argc == 1) return {};
  if (argc != 3 || std::string_view(argv[1]) != "--seed") throw Failure("usage: velkos-drive [--seed N]");
  return {.Seed = Words(argv[2]).Next<std::uint64_t>("a seed")};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Driver app(ReadOptions(argc, argv));
    // Quitting is tested before reading, so that the loop does not block on a further line once
    // the app has quit. The end of the input ends it too.
    for (std::string line; !app.HasQuit() && std::getline(std::cin, line);) {
      Json answer = {{"ok", true}};
      try {
        Run(app, Words(line), answer);
      } catch (const Failure& failure) {
        // Replaces the whole answer, so nothing half filled in is sent. The app lives on and the
        // next line is read; exceptions of other kinds reach the outer catch and end the program.
        answer = {{"ok", false}, {"error", failure.what()}};
      }
      // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced where dump()
      // would otherwise throw. endl flushes, so a caller that waits for the answer gets it at
      // once.
      std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
  } catch (const std::exception& fault) {
    std::cerr << "velkos-drive cannot run: " << fault.what() << ".\n";
    return 1;
  }
}
