/*
 * Computes gradient noise on a lattice that repeats every 256 cells, blends it into a seamless
 * pattern, and bakes that into a cubic grey texture. Noise3D samples the summed octaves once for
 * each texel, with the texture's width as the period, so that its repeats join up. SharedNoise3D
 * does this once on creation and hands the same texture to its materials.
 */
#include "framework/decoration/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// The first value comes again at the end, so that the last cell has a neighbour.
constexpr std::array<std::uint8_t, 257> perm{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180, 151};

// The slope is 0 at both 0 and 1, so neighbouring cells join without a crease; 0.5 gives 0.5.
float Fade(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

float Lerp(float t, float a, float b) { return a + t * (b - a); }

float Grad(int hash, float x, float y, float z) {
  // The low four bits choose the gradient: two of the three coordinates, each with its own sign.
  // Hash 5 takes x and z and gives z - x.
  const int h = hash & 15;
  const float u = h < 8 ? x : y;
  const float v = h < 4 ? y : h == 12 || h == 14 ? x : z;
  return (h & 1 ? -u : u) + (h & 2 ? -v : v);
}

// Leaves the coordinate's fraction and answers with its cell of the lattice.
int TakeCell(float& coordinate) {
  const float whole = std::floor(coordinate);
  coordinate -= whole;
  // The mask also wraps negative cells: -0.25 becomes cell 255 with the fraction 0.75.
  return int(whole) & 255;
}

}  // namespace

float Perlin::Noise(float x, float y, float z) {
  // TakeCell reduces x, y and z to fractions, so the corners and fades below must come after it.
  const int cellX = TakeCell(x), cellY = TakeCell(y), cellZ = TakeCell(z);
  const auto corner = [&](int i, int j, int k) {
    // The masks keep row and column at 255 or less, so adding 1 reaches at most the table's last
    // entry, 256.
    const int row = (perm[cellX + i] + cellY) & 255;
    const int column = (perm[row + j] + cellZ) & 255;
    return Grad(perm[column + k], x - float(i), y - float(j), z - float(k));
  };
  const float u = Fade(x), v = Fade(y);
  const auto edge = [&](int j, int k) { return Lerp(u, corner(0, j, k), corner(1, j, k)); };
  const auto side = [&](int k) { return Lerp(v, edge(0, k), edge(1, k)); };
  return Lerp(Fade(z), side(0), side(1));
}

// Across a period the noise gives way to its copy from one period earlier, so it ends as it began.
float Perlin::TileableNoise3(float x, float y, float z, float w, float h, float d) {
  const auto alongX = [&](float atY, float atZ) {
    // At x = 0 this is the noise at 0, and at x = w it is the noise at w - w, the same value, so
    // the ends meet.
    return Lerp(x / w, Noise(x, atY, atZ), Noise(x - w, atY, atZ));
  };
  const auto alongY = [&](float atZ) { return Lerp(y / h, alongX(y, atZ), alongX(y - h, atZ)); };
  return Lerp(z / d, alongY(z), alongY(z - d));
}

float Perlin::TileableTurbulence3(float x, float y, float z, float w, float h, float d, float freq) {
  float sum = 0;
  do {
    // The periods scale with the coordinates, so each octave still closes at w, h and d. A start
    // of 2 gives passes at 2 and 1, weighted 1/2 and 1.
    sum += TileableNoise3(freq * x, freq * y, freq * z, freq * w, freq * h, freq * d) / freq;
    freq /= 2;
  } while (freq >= 1);
  return sum;
}

void Noise3D::Create(int size, int smoothness) {
  constexpr float kStep = 0.1f;  // Lattice cells to a texel.
  const float period = kStep * float(size);
  std::vector<Color> colors;
  colors.reserve(std::size_t(size) * size * size);
  for (int z = 0; z < size; ++z) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Vec3 at = kStep * Vec3(x, y, z);
        const float value =
            Perlin::TileableTurbulence3(at.x, at.y, at.z, period, period, period, float(smoothness));
        // Centres the noise on mid-grey: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1.
        const float grey = 0.5f * value + 0.5f;
        colors.push_back({grey, grey, grey, 1});
      }
    }
  }
  m_3DTex = std::make_shared<Texture3D>(Texture3D{.Name = "3DNoiseTexture",
                                                  .Size = size,
                                                  .WrapMode = Texture3D::Wrap::Repeat,
                                                  .FilterMode = Texture3D::Filter::Bilinear});
  m_3DTex->SetColors(colors);
}

void SharedNoise3D::OnCreate() {
  // This makes 262,144 texels with 16 noise samples each, from two octaves of eight. The work
  // grows with the cube of the size.
  noise.Create(64, 2);
  for (const auto& material : Materials) material->Textures["_NoiseTex3D"] = noise.Get();
}

}  // namespace Brevmoor::Common
