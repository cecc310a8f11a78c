#include "scenes/game/content_scene.h"

#include "engine/core/log.h"
#include "engine/services/audio.h"
#include "engine/world/box_collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"
#include "framework/effects_manager.h"
#include "framework/objects_manager.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_cube.h"
#include "gameplay/velkos_game.h"
#include "scenes/content.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

Template CubeTemplate(int type, Content::Card card) {
  return [type, card](Object& object) {
    object.Name = "Cube";
    auto& cube = object.Add<VelkosCube>(type, VelkosCube::Suit(card.Suit), card.Value);
    cube.colliderComponent = object.Add<BoxCollider>();
    cube.rendererComponent = object.Add<Renderer>();
    cube.rendererComponent->Frame = type;
  };
}

// Over in a moment and thinly spread, since the player is already looking for the next pair behind it.
void ShapeAsMatch(ParticleSystem& burst) {
  burst.Count = 11;
  burst.StartSize = {0.3f, 0.55f};
  burst.Speed = {6, 12};
  burst.Lifetime = {0.45f, 0.75f};
  burst.Gravity = 8;
}

// Nearly equal speeds open a round shell, wide enough to show around the end screen's panels.
void ShapeAsFirework(ParticleSystem& burst) {
  burst.Count = 16;
  burst.StartSize = {0.35f, 0.6f};
  burst.Speed = {15, 19};
  burst.Lifetime = {0.9f, 1.3f};
  burst.Gravity = 2;
}

void Burst(Object& object) {
  object.Name = "Burst";
  auto& burst = object.Add<ParticleSystem>();
  const bool celebrating = VelkosGame::Instance && VelkosGame::Instance->IsGameOver();
  celebrating ? ShapeAsFirework(burst) : ShapeAsMatch(burst);
}

void AddAudio(Object& scene, const Content::SoundSettings& sound) {
  auto& audio = scene.AddChild("Audio").Add<VelkosAudioManager>();
  // The interface enables it, and so starts the music, when the main menu is about to show.
  audio.SetEnabled(false);
  audio.playFromSharedSounds = sound.PlayFromSharedSounds;
  audio.playAdditionalSounds = sound.PlayAdditionalSounds;
  audio.playBoing = sound.PlayBoing;
  audio.playSelected = sound.PlaySelected;
  audio.playSharedWhenOff = sound.PlaySharedWhenOff;
  Audio::Get().SetInstrument(sound.Instrument);
}

void BuildContentScene(Object& scene, const Content& content) {
  const auto material = std::make_shared<Material>(Material{.Sheet = content.Sheet});

  auto& objects = scene.AddChild("Objects").Add<Common::ObjectsManager>();
  objects.sharedObjectsMaterial = material;
  for (int type = 0; type < Content::kFaceCount; ++type) {
    objects.prefabs.push_back(CubeTemplate(type, content.Cards[type]));
  }

  auto& effects = scene.AddChild("Effects").Add<Common::EffectsManager>();
  effects.sharedParticlesMaterial = material;
  effects.particlesPrefabs = {Burst};

  AddAudio(scene, content.Sound);
  Theme::Get().Define("Velkos", content.Name, content.Colors);
  // A download arrives after the base scene has asked for these colours and found none.
  Theme::Get().Activate("Velkos", content.Name);
  ContentLoaded->Invoke(content);
}

}  // namespace

Template ReadContentScene(const std::string& key, const std::string& text) {
  const std::shared_ptr<const Content> content = Content::Parse(text);
  if (!content) return {};
  if (content->Name != key) {
    Log::Error("The file of the content \"" + key + "\" holds \"" + content->Name + "\".");
    return {};
  }
  return [content](Object& scene) { BuildContentScene(scene, *content); };
}

}  // namespace Brevmoor::Velkos
