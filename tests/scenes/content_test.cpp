/*
 * Checks that the content files in the assets are complete and that Content::Parse() turns down a
 * file with a single bad entry.
 */
#include "scenes/content.h"

#include <nlohmann/json.hpp>
#include <set>

#include "support/stage.h"

namespace {

using Brevmoor::Velkos::Content;
using Contents = Testing::Stage;
using Json = nlohmann::json;

TEST_F(Contents, EveryShippedOneHas54DifferentFaces) {
  const auto files = system.ListAssets("contents");
  ASSERT_GE(files.size(), 4);
  for (const std::string& file : files) {
    const auto content = Content::Parse(*system.ReadAsset("contents/" + file));
    ASSERT_TRUE(content) << file;
    EXPECT_EQ(content->Name + ".json", file);
    std::set<std::string> faces;
    // Index and picture together identify a face, so two entries that agree in both would leave
    // the set short of 54.
    for (const Engine::Face& face : content->Sheet->Faces) faces.insert(face.Index + face.Picture);
    EXPECT_EQ(faces.size(), 54) << file;
  }
}

TEST_F(Contents, OneUnsoundEntryRefusesTheWholeFile) {
  const Json sound = Json::parse(*system.ReadAsset("contents/Food.json"));
  // Each fault is put into a fresh copy of a sound file. Face indexes run from 0 to 53, so 54 and
  // -1 lie just outside.
  const std::pair<const char*, Json> faults[] = {
      {"/name", "a;b"},
      {"/sound/instrument", "../../etc"},
      {"/icon/0", 54},
      {"/icon/0", -1},
      {"/theme/glow", "#12345g"},
      {"/theme", 3},
      {"/faces/54", sound["faces"][0]},
      {"/faces/3/picture", std::string(10'000, 'x')},
      {"/faces/3/suit", "Cups"},
  };
  for (const auto& [path, value] : faults) {
    Json file = sound;
    file[Json::json_pointer(path)] = value;
    EXPECT_FALSE(Content::Parse(file.dump())) << path;
  }
  EXPECT_FALSE(Content::Parse(std::string(1'000'000, '[')));
}

}  // namespace
