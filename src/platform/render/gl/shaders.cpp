/*
 * Builds shader programs from text files and keeps one for each pairing of fragment shader and
 * feature bits. A new program is compiled from a generated preamble and the expanded files,
 * linked, and then given its texture units, block binding and list of settable uniforms.
 * Shaders::Use finds or builds a program and leaves it bound. Setting a uniform changes whichever
 * program GL has bound, so a program must be in use first.
 */
#include "platform/render/gl/shaders.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/storage/assets.h"

namespace sudsway::platform::gl {
namespace {

/// By the bit of their Feature.
constexpr std::array kFeatureMacros{"LIT",     "SHADOWED", "TEXTURED",     "RELIEF", "CUTOUT",
                                    "BLENDED", "ADDITIVE", "DOUBLE_SIDED", "GLOSSY"};

/// The text of a file, with its #include lines replaced by the files that they name.
std::string ReadSource(std::string_view file) {
    std::ifstream stream(AssetPath(fmt::format("shaders/{}", file)));
    if (!stream) throw std::runtime_error(fmt::format("Cannot read the shader {}", file));
    constexpr std::string_view kInclude = "#include \"";
    std::string source;
    for (std::string line; std::getline(stream, line);) {
        // Includes may nest, since a named file is read the same way. In #include "frame.glsl" the
        // name starts at 10 and the last quote stands at 20, so ten characters are taken.
        const bool includes = line.starts_with(kInclude);
        source += includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

std::string Preamble(GLenum stage, unsigned features) {
    // GLSL ES wants the version on the first line, so the files cannot carry their own. VARYING
    // lets one declaration be an output of the vertex stage and an input of the fragment stage.
    std::string text =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n#define VARYING {}\n",
                    stage == GL_VERTEX_SHADER ? "out" : "in");
    for (std::size_t bit = 0; bit < kFeatureMacros.size(); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", kFeatureMacros[bit]);
    }
    return text;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // A failed compile does not stop here: it makes the link fail, and the constructor then throws
    // with this log.
    std::array<char, 1024> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // GL only marks the shader while it is attached, and frees it with the program.
    glDeleteShader(shader);
    return complaints.data();
}

}  // namespace

Program::Program(std::string_view vertexName, std::string_view fragmentName, unsigned features) {
    const std::string vertex = Preamble(GL_VERTEX_SHADER, features) + ReadSource(fmt::format("{}.vert", vertexName));
    const std::string fragment =
        Preamble(GL_FRAGMENT_SHADER, features) + ReadSource(fmt::format("{}.frag", fragmentName));
    name_ = glCreateProgram();
    const std::string complaints =
        Attach(name_, GL_VERTEX_SHADER, vertex) + Attach(name_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> linkerComplaints{};
        glGetProgramInfoLog(name_, linkerComplaints.size(), nullptr, linkerComplaints.data());
        // A constructor that throws gets no destructor call, so the program is deleted by hand.
        glDeleteProgram(name_);
        throw std::runtime_error(
            fmt::format("The shader {} does not build: {}{}", fragmentName, complaints, linkerComplaints.data()));
    }

    // Any other sampler reads the first unit, which is kColorUnit.
    Use();
    glUniform1i(Find("uNormalMap"), kNormalMapUnit);
    glUniform1i(Find("uShadowMap"), kShadowMapUnit);
    const GLuint block = glGetUniformBlockIndex(name_, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, kFrameBinding);
    FindUniforms();
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<char, 256> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, name.size(), nullptr, &elements, &type, name.data());
        // Members of the uniform block have no location and are skipped below, as are arrays. A
        // type outside the list, such as a matrix or sampler, gets size 5 and is skipped too.
        const GLint location = glGetUniformLocation(name_, name.data());
        const std::array<GLenum, 4> sizes{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
        const auto size = std::ranges::find(sizes, type) - sizes.begin() + 1;
        if (location < 0 || elements != 1 || size > 4) continue;
        // A uniform starts at zero, so that a zero needs no call either.
        uniforms_.push_back({name.data(), location, static_cast<int>(size)});
    }
}

void Program::Store(const char* uniform, const std::array<float, 4>& value) const {
    const auto found = std::ranges::find(uniforms_, std::string_view(uniform), &Uniform::name);
    if (found == uniforms_.end() || found->value == value) return;
    found->value = value;
    switch (found->size) {
        case 1: glUniform1fv(found->location, 1, value.data()); break;
        case 2: glUniform2fv(found->location, 1, value.data()); break;
        case 3: glUniform3fv(found->location, 1, value.data()); break;
        default: glUniform4fv(found->location, 1, value.data()); break;
    }
}

const Program& Shaders::Use(std::string_view vertexName, std::string_view fragmentName, unsigned features) {
    auto variants = programs_.find(fragmentName);
    if (variants == programs_.end()) variants = programs_.try_emplace(std::string(fragmentName)).first;
    // The vertex name is not part of the key, so it counts only when the variant is built. Map
    // nodes do not move, which keeps current_ and the returned references valid as programs are
    // added.
    const auto [found, isNew] = variants->second.try_emplace(features, vertexName, fragmentName, features);
    const Program& program = found->second;
    // A new one was bound as it was built.
    if (isNew || current_ != &program) program.Use();
    current_ = &program;
    return program;
}

}  // namespace sudsway::platform::gl
