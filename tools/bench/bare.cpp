// The yardstick: the game's window with only a gradient and 216 textured cubes in one instanced draw.
// `velkos-bare` draws until it is ended; `velkos-bare FRAMES` prints the median frame in milliseconds.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 800, kAtlasSize = 1024;

// Both stages get the same header as a first source string, because #version has to stand before
// any other GLSL code.
GLuint Program(const std::string& vertex, const std::string& fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, body] : {std::pair(GL_VERTEX_SHADER, vertex), {GL_FRAGMENT_SHADER, fragment}}) {
    const char* source[] = {"#version 300 es\nprecision highp float;\n", body.c_str()};
    const GLuint shader = glCreateShader(GLenum(kind));
    glShaderSource(shader, 2, source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

// Leaves the vertex attributes set and the texture bound on the context's default objects. The
// draw loop relies on that and binds neither again; the atlas sampler keeps its default, unit 0.
void MakeCubeAndAtlas() {
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  std::vector<float> mesh;
  // Each pair spans one face, and right x up points out of the cube: x and y give +z, z and y give
  // -x. A new pair must keep that order, or the face lands on the opposite side.
  for (const auto& [right, up] : {std::pair(x, y), {z, y}, {-x, y}, {-z, y}, {x, z}, {x, -z}}) {
    for (const glm::vec2 at : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      // Half the normal moves the face out from the centre. For x and y at (0, 0) the corner is
      // (-0.5, -0.5, 0.5). Seen from outside, the corners run counterclockwise, which face culling
      // takes as the front.
      const glm::vec3 p = glm::cross(right, up) / 2.f + right * (at.x - 0.5f) + up * (at.y - 0.5f);
      mesh.insert(mesh.end(), {p.x, p.y, p.z, at.x, at.y});
    }
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.size() * sizeof(float)), mesh.data(), GL_STATIC_DRAW);
  // A vertex is five floats, 20 bytes: the position first, then the texture coordinates from byte
  // 12.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);

  std::vector<unsigned> texels(std::size_t{kAtlasSize} * kAtlasSize);
  // Runs of 32 texels share one colour, so a row of 1024 has 32 runs. The unsigned product wraps
  // round, which is well defined.
  for (unsigned i = 0; i < texels.size(); ++i) texels[i] = i / 32 * 2654435761u;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument this is 0, which stands for drawing until the user quits.
  const std::size_t frames = argc > 1 ? std::stoul(argv[1]) : 0;
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_Init(SDL_INIT_VIDEO);
  // The attributes must be set before the window is made, since SDL picks its pixel format from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_Window* window =
      SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;

  // Needs no vertex data: vertices 0 to 3 become the corners (-1, -1), (1, -1), (-1, 1) and (1,
  // 1). dot(p, p) / 2 runs from 0 in the middle to 1 in the corners.
  const GLuint gradient = Program(
      "out vec2 p; void main() { p = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2. - 1.; gl_Position = "
      "vec4(p, 0, 1); }",
      "in vec2 p; out vec4 c; void main() { c = mix(vec4(.2, .17, .48, 1), vec4(.07, .06, .16, 1), dot(p, p) "
      "/ 2.); }");
  // Instances 0 to 215 fill a block of 6 by 6 by 6 centred on the origin. Instance 43 sits at (1,
  // 1, 1) - 2.5 and shows the atlas tile in column 3, row 5 of 8 by 8.
  const GLuint cubes = Program(
      R"(layout(location = 0) in vec3 corner; layout(location = 1) in vec2 uv; uniform mat4 camera; out vec2 t;
         void main() {
           int i = gl_InstanceID;
           t = (uv + vec2(i % 8, i / 8 % 8)) / 8.;
           gl_Position = camera * vec4(corner + vec3(i % 6, i / 6 % 6, i / 36) - 2.5, 1);
         })",
      "in vec2 t; uniform sampler2D atlas; out vec4 c; void main() { c = texture(atlas, t); }");
  MakeCubeAndAtlas();

  const glm::mat4 lens = glm::perspective(glm::radians(42.f), float(kWidth) / kHeight, 0.3f, 100.f);
  const glm::mat4 view = glm::translate(lens, {0, 0, -14.5f});
  std::vector<double> times;
  while (frames ? times.size() < frames : !SDL_QuitRequested()) {
    const auto start = std::chrono::steady_clock::now();
    // The colour needs no clearing, as the gradient covers the whole picture. It is drawn with the
    // depth test off, which also stops depth writes, so it never hides a cube.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(gradient);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glUseProgram(cubes);
    // Once round in 360 frames, so that no side of the block is favoured.
    const glm::mat4 camera = glm::rotate(view, glm::radians(float(times.size())), {0, 1, 0});
    glUniformMatrix4fv(glGetUniformLocation(cubes, "camera"), 1, GL_FALSE, &camera[0][0]);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 36, 216);
    // When counting, glFinish makes the time include the GPU's work, and without a swap the
    // display's refresh rate cannot hold the frame back.
    frames ? glFinish() : SDL_GL_SwapWindow(window);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // For an even count this is the upper of the two middle values: with 360 frames, index 180.
  if (frames) std::printf("%.3f\n", times[times.size() / 2]);
  SDL_Quit();
}
