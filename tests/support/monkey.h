#pragma once

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "drive/driver.h"
#include "engine/core/component.h"

namespace Testing {

// Uses the app at random, without waiting for anything to come to rest, and checks after every frame what
// must hold whatever a player does. When something does not, it throws Drive::Failure with its last steps.
class Monkey {
 public:
  Monkey(Drive::Driver& app, unsigned seed) : app_(app), random_(seed) {}

  void Play(int frames);
  // Lets go of everything and leaves by the controls that a player would try.
  void ReturnToSelector();

  long FramesRun() const { return frame_; }
  // How many frames each view has been shown for.
  const std::map<std::string, int>& ViewsSeen() const { return viewsSeen_; }

 private:
  void Act();
  void PressAControl();
  void MatchPairs();
  void PlayOn();
  void Drag();
  void MoveAPointer();
  void UseKeys();
  void ChangeWindow();

  void Tap(int pointer, Drive::Point at);
  void Move(int pointer, Drive::Motion motion, Drive::Point at);
  int Below(int limit) { return int(random_() % unsigned(limit)); }
  bool OneIn(int times) { return Below(times) == 0; }
  int AnyPointer() { return Below(3) - 1; }
  Drive::Point Within(const Engine::Rect& area);
  Drive::Point Anywhere();

  void Run(int frames);
  void CheckCubes();
  void CheckScreens();
  void Note(std::string step);
  [[noreturn]] void Fail(const std::string& fault) const;

  Drive::Driver& app_;
  std::mt19937 random_;
  long frame_ = 0;
  std::map<int, Drive::Point> held_;  // The pointers that are down.
  Engine::Ref<Engine::Component> watchedTools_;
  // Shared with a listener that may outlive the monkey.
  std::shared_ptr<bool> countIsFalsified_ = std::make_shared<bool>();
  std::deque<std::string> lastSteps_;
  std::map<std::string, int> viewsSeen_;
};

}  // namespace Testing
