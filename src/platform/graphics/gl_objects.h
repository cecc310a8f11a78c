#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/core/math.h"

namespace Platform {

class Bitmap;

// Owns one of the context's named objects.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Generate(1, &name_); }
  ~GlName() { Delete(1, &name_); }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
 public:
  // Throws when the driver refuses the sources.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(name_); }
  void Set(const char* uniform, Engine::Vec2 value) const;
  void Set(const char* uniform, Engine::Color value) const;
  void Set(const char* uniform, const Engine::Mat4& value) const;

 private:
  GLuint name_;
};

// Declares the bound buffer's records as `count` attributes of four floats each, from location `first`.
void DeclareVec4s(GLuint first, GLuint count, GLuint divisor);
// A square, bound texture whose pixels are not set yet.
GlTexture NewTexture(int size, int levels);
// Into the bound texture. The shaders undo the bitmap's order of colours.
void Upload(const Bitmap& bitmap, int x, int y, int level = 0);

}  // namespace Platform
