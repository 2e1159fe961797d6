/*
 * Compiles a vertex and a fragment source under the same defines, links them into one OpenGL ES
 * program and feeds that program its uniforms. The Set overloads find their uniform through
 * Location, but glUniform calls write to whichever program is current, so Use has to come first.
 */
#include "platform/render/shader_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <array>

#include "platform/core/errors.h"

namespace tevra::platform {
namespace {

// The version line must open the source, and the defines must precede the body whose #ifdef lines
// test them.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw FatalError(fmt::format("OpenGL ES 3 refused a shader: {}", message.data()));
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion: while attached, it lives on until the program is deleted.
  glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : program_(glCreateProgram()) {
  Attach(program_, GL_VERTEX_SHADER, defines, vertex);
  Attach(program_, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(program_);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) throw FatalError("OpenGL ES 3 could not link a shader");
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* name) {
  for (const auto& [known, location] : locations_) {
    // Compares addresses, not text, so a name built in a reused buffer could get another uniform's
    // location.
    if (known == name) return location;
  }
  // A name that the program does not use gives -1, which is remembered too and which glUniform
  // calls ignore.
  return locations_.emplace_back(name, glGetUniformLocation(program_, name)).second;
}

void ShaderProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void ShaderProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void ShaderProgram::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void ShaderProgram::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }

void ShaderProgram::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// Needs at least one value, since front() is read. The values fill the uniform array from its
// first element.
void ShaderProgram::Set(const char* name, std::span<const Vec4> values) {
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace tevra::platform
