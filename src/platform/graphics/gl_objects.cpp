/*
 * Wraps the OpenGL ES calls that the renderers share: building a program from two sources, setting
 * its uniforms, describing vertex records and filling textures. Most of it acts on what is bound
 * at the time. A program must be in use before Set(), the vertex array and buffer bound before
 * DeclareVec4s(), and the texture bound before Upload().
 */
#include "platform/graphics/gl_objects.h"

#include <stdexcept>
#include <string>

#include "platform/graphics/bitmap.h"

namespace Platform {

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : name_(glCreateProgram()) {
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
    // The version has to be the very first line of a shader, so the sources are written without
    // one. Fragment shaders also have no default precision for floats.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(GLenum(kind));
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    // An attached shader is only marked here; it goes away together with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A shader that did not compile cannot be linked either, so this one check covers both stages.
  if (!linked) {
    char reason[200] = "";
    glGetProgramInfoLog(name_, sizeof reason, nullptr, reason);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
  }
}

void GlProgram::Set(const char* uniform, Engine::Vec2 value) const {
  glUniform2f(glGetUniformLocation(name_, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Engine::Color value) const {
  glUniform3f(glGetUniformLocation(name_, uniform), value.R, value.G, value.B);
}

void GlProgram::Set(const char* uniform, const Engine::Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0][0]);
}

void DeclareVec4s(GLuint first, GLuint count, GLuint divisor) {
  constexpr std::size_t kSize = sizeof(Engine::Vec4);
  for (GLuint i = 0; i < count; ++i) {
    glEnableVertexAttribArray(first + i);
    // With a count of 3, each record is 48 bytes long and its attributes start at bytes 0, 16 and
    // 32. A divisor of 0 moves on with each vertex, 1 with each instance.
    glVertexAttribPointer(first + i, 4, GL_FLOAT, GL_FALSE, GLsizei(count * kSize),
                          reinterpret_cast<const void*>(i * kSize));
    glVertexAttribDivisor(first + i, divisor);
  }
}

GlTexture NewTexture(int size, int levels) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage can never be resized; a larger size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Upload(const Bitmap& bitmap, int x, int y, int level) {
  glTexSubImage2D(GL_TEXTURE_2D, level, x, y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.Pixels());
}

}  // namespace Platform
