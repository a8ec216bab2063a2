#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    /// Lit and with a highlight; a matte surface carries no normal to the pixels.
    kGlossy = 1 << 8,
};

/// The binding point of the uniform block in frame.glsl.
inline constexpr GLuint kFrameBinding = 0;

/// A linked pair of shaders. A uniform that it does not have is ignored, and one that already has the value is left
/// alone: software GL copies all of a program's uniforms again for a draw after any of them changed.
class Program {
public:
    /// Throws when a file is missing or does not compile.
    Program(std::string_view vertexName, std::string_view fragmentName, unsigned features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    void Set(const char* uniform, float value) const { Store(uniform, {value, 0, 0, 0}); }
    void Set(const char* uniform, Vec2 value) const { Store(uniform, {value.x, value.y, 0, 0}); }
    void Set(const char* uniform, Vec3 value) const { Store(uniform, {value.x, value.y, value.z, 0}); }
    void Set(const char* uniform, Vec4 value) const { Store(uniform, {value.x, value.y, value.z, value.w}); }

private:
    /// A float or vector uniform outside the uniform block, and what it holds.
    struct Uniform {
        std::string name;
        GLint location;
        int size;
        std::array<float, 4> value{};
    };

    GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }
    void FindUniforms();
    void Store(const char* uniform, const std::array<float, 4>& value) const;

    GLuint name_;
    /// Found once, since looking one up by name costs as much as setting it.
    mutable std::vector<Uniform> uniforms_;
};

/// The programs of assets/shaders/, each variant compiled when it is first used.
class Shaders {
public:
    /// A fragment shader always goes with the same vertex shader.
    const Program& Use(std::string_view vertexName, std::string_view fragmentName, unsigned features = 0);
    /// For when something else may have bound a program.
    void ForgetCurrent() { current_ = nullptr; }

private:
    std::map<std::string, std::map<unsigned, Program>, std::less<>> programs_;
    const Program* current_ = nullptr;
};

}  // namespace sudsway::platform::gl
