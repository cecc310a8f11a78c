/*
 * Turns colours into the bytes of a 3D texture and adds ever smaller levels, each averaged from
 * the one before, down to a single texel: a Size of 4 gives edges of 4, 2 and 1.
 */
#include "engine/world/material.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t kChannels = 3;

// Each texel is the mean of the eight that it replaces.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& level, std::size_t size) {
  const std::size_t half = size / 2;
  std::vector<std::uint8_t> smaller(half * half * half * kChannels);
  for (std::size_t i = 0; i < smaller.size(); ++i) {
    const std::size_t texel = i / kChannels;
    unsigned sum = 0;
    for (std::size_t corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the near or far texel along x, y and z. At a half edge
      // of 2, texel 1 reads x from 2 to 3, and y and z from 0 to 1.
      const std::size_t x = texel % half * 2 + (corner & 1);
      const std::size_t y = texel / half % half * 2 + (corner >> 1 & 1);
      const std::size_t z = texel / half / half * 2 + (corner >> 2);
      sum += level[(x + size * (y + size * z)) * kChannels + i % kChannels];
    }
    // Adding 4 rounds to the nearest value instead of down.
    smaller[i] = std::uint8_t((sum + 4) / 8);
  }
  return smaller;
}

}  // namespace

void Texture3D::SetColors(const std::vector<Color>& colors) {
  Levels.assign(1, {});
  for (const Color& color : colors) {
    for (const float channel : {color.R, color.G, color.B}) {
      Levels[0].push_back(std::uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255)));
    }
  }
  for (auto size = std::size_t(Size); size > 1; size /= 2) Levels.push_back(Halved(Levels.back(), size));
}

}  // namespace Engine
