#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/gl/objects.h"

namespace sudsway::platform::gl {

/// What a variant of a shader does. Each is a macro of the same name in its source.
enum Feature : unsigned {
    kLit = 1 << 0,
    kShadowed = 1 << 1,
    kTextured = 1 << 2,
    kRelief = 1 << 3,
    kCutout = 1 << 4,
    kBlended = 1 << 5,
    kAdditive = 1 << 6,
    kDoubleSided = 1 << 7,
};

/// The binding point of the uniform block in frame.glsl.
inline constexpr GLuint kFrameBinding = 0;

/// A linked pair of shaders. A uniform that it does not have is ignored.
class Program {
public:
    /// Throws when a file is missing or does not compile.
    Program(std::string_view vertexName, std::string_view fragmentName, unsigned features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

/// The programs of assets/shaders/, each variant compiled when it is first used.
class Shaders {
public:
    /// A fragment shader always goes with the same vertex shader.
    const Program& Use(std::string_view vertexName, std::string_view fragmentName, unsigned features = 0);

private:
    std::map<std::string, std::map<unsigned, Program>, std::less<>> programs_;
};

}  // namespace sudsway::platform::gl
