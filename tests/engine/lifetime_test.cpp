/*
 * Checks when components are created, enabled, updated and destroyed, and what becomes of
 * routines, references and listeners when their target goes. Probe writes each callback into a
 * shared trace, which is compared as a sequence. Worker counts the steps of a routine and the
 * calls it receives. Take empties the trace as it returns it, so each check sees only what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "engine/services/scenes.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Probe final : Component {
  Probe(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

  void Note(const std::string& what) { trace.push_back(name + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Each wait resumes in another phase of the frame, so the notes show where each phase falls
  // among the callbacks.
  Routine EveryKindOfWait() {
    Note("began");
    co_await NextFrame{};
    Note("next");
    co_await EndOfFrame{};
    Note("end");
    co_await PhysicsStep{};
    Note("step");
  }

  // Held by reference, so the trace must outlive the probe. Lifetime therefore restarts in its
  // destructor body, while its trace member still exists.
  Trace& trace;
  std::string name;
};

struct Worker final : Component {
  // The midway action may end this very routine. Code already running still goes on to its next
  // wait, so the first step is counted in any case and only the second can be lost.
  Routine Count(Action midway) {
    co_await NextFrame{};
    if (midway) midway();
    ++steps;
    co_await Seconds{0.5f};
    ++steps;
  }
  void Call() { ++calls; }

  // Static, so the counts can still be read after the worker is destroyed. They outlast a test
  // too, so Lifetime clears them.
  static inline int steps = 0, calls = 0;
};

class Lifetime : public Testing::Stage {
 protected:
  Lifetime() { Worker::steps = Worker::calls = 0; }
  ~Lifetime() override { Restart(); }  // The probes write to the trace as they go.
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(Lifetime, ASceneIsBuiltWholeAndThenStartsInItsOrder) {
  Ref<Object> late;
  Load([&](Object& scene) {
    scene.AddChild("A").Add<Probe>(trace, "a.");
    scene.AddChild("B").Add<Probe>(trace, "b.").SetEnabled(false);
    late = scene.AddChild("C", false);
    late->Add<Probe>(trace, "c.");
    EXPECT_THAT(trace, IsEmpty());
  });
  // A disabled component is created but not enabled, and one on an inactive object gets neither
  // callback until the object is activated.
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "b.create"));

  late->SetActive(true);
  late->SetActive(false);
  late->SetActive(true);
  late->Destroy();
  EXPECT_THAT(Take(), ElementsAre("c.create", "c.enable", "c.disable", "c.enable", "c.disable", "c.destroy"));
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrder) {
  Probe& probe = Load([](Object&) {}).AddChild("Probe").Add<Probe>(trace, "");
  // Drops the create and enable notes.
  Take();
  probe.Start(probe.EveryKindOfWait());
  EXPECT_THAT(Take(), ElementsAre("began")) << "Starting a routine runs it up to its first wait.";
  Frame(0.01f);
  EXPECT_THAT(Take(), ElementsAre("first", "frame", "next", "after", "end"));
  Frame(0.03f);
  // This frame holds two physics steps, and the routine resumes after the first of them, not after
  // both.
  EXPECT_THAT(Take(), ElementsAre("physics", "step", "physics", "frame", "after"));

  Frame(60);
  // However long a frame took, the time it reports is capped at a quarter of a second.
  EXPECT_EQ(Time::Delta(), 0.25f);
}

TEST_F(Lifetime, ARoutineEndsWithItsObjectEvenFromInside) {
  // Two steps mean that the routine outlived its half-second wait, one that it ended there. The
  // action runs before the delayed call is due at 0.25, so calls shows whether that survived.
  // Deactivating ends the routine but not the call, and destroying ends both.
  const struct {
    const char* what;
    std::function<void(Worker&)> act;
    int steps, calls;
  } cases[] = {
      {"nothing", [](Worker&) {}, 2, 1},
      {"disable", [](Worker& w) { w.SetEnabled(false); }, 2, 1},
      {"deactivate", [](Worker& w) { w.Owner().SetActive(false); }, 1, 1},
      {"off and on", [](Worker& w) { w.Owner().SetActive(false), w.Owner().SetActive(true); }, 1, 1},
      {"destroy the component", [](Worker& w) { w.Destroy(); }, 1, 0},
      {"destroy the object", [](Worker& w) { w.Owner().Destroy(); }, 1, 0},
      {"destroy the scene", [](Worker& w) { SceneOf(w.Owner()).Destroy(); }, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Worker::steps = Worker::calls = 0;
    Worker& worker = Make<Worker>();
    worker.After(0.25f, &Worker::Call);
    worker.Start(worker.Count([&] { c.act(worker); }));
    Wait(1);
    EXPECT_EQ(Worker::steps, c.steps);
    EXPECT_EQ(Worker::calls, c.calls);
  }
}

TEST_F(Lifetime, AWaitEndsInTheFrameThatReachesItUnlessItsRoutineIsStopped) {
  Worker& worker = Make<Worker>();
  worker.Start(worker.Count({}));
  // Stopped before its first step. Were it still running, the count below would be 2.
  worker.Stop(worker.Start(worker.Count({})));
  // The half second begins only when the first frame resumes the routine, so this wait ends one
  // frame too early for the second step.
  Wait(0.5f);
  EXPECT_EQ(Worker::steps, 1);
  Frame();
  EXPECT_EQ(Worker::steps, 2);
}

TEST_F(Lifetime, RefsAndListenersGoWithTheirTarget) {
  Event<> event;
  const Ref<Worker> first = Make<Worker>();
  const Ref<Worker> second = Make<Worker>();
  event.Add([&] { second->Owner().Destroy(); });
  event.Add(*first, &Worker::Call);
  event.Add(*second, &Worker::Call);
  event.Invoke();
  // The first listener destroys the second worker during the call, so the second worker's own
  // listener is skipped.
  EXPECT_EQ(Worker::calls, 1);
  EXPECT_FALSE(second);

  Frame();
  for (int i = 0; i < 8; ++i) Make<Worker>();  // One of these takes the freed slot.
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
}

TEST_F(Lifetime, NothingIsLeftForTheNextRun) {
  static Global<int> age{-1};
  // Counted before the worker exists, so an equal count after the restart shows that neither it
  // nor its unfinished routine is left.
  const std::size_t alive = Referable::AliveCount();
  const Ref<Worker> instance = Make<Worker>();
  instance->Start(instance->Count({}));
  age = 30;
  Restart();
  EXPECT_FALSE(instance);
  EXPECT_EQ(*age, -1);
  EXPECT_EQ(Referable::AliveCount(), alive);
}

}  // namespace
