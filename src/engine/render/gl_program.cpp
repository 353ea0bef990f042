/*
 * Builds a shader program from two sources and turns a failed compile or link into an exception
 * that carries the driver's log. Attach compiles each stage and hands it to the program, which is
 * linked once both are in.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  // GLSL wants the version line before all else, so the prelude can only follow it.
  std::string source = "#version 300 es\nprecision highp float;\n";
  source.append(prelude).append("\n").append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so that an empty log still reads as an empty string.
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked here; GL frees it once the program lets go.
  glDeleteShader(shader);
  if (compiled == GL_FALSE) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, prelude, vertex);
  Attach(id_, GL_FRAGMENT_SHADER, prelude, fragment);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine
