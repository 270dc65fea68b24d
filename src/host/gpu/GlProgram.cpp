#include "host/gpu/GlProgram.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace host::gpu {
namespace {

// `tint` must be declared before `uv`: the other way round, the fast path of Mesa 22's software driver mixes them up.
constexpr const char* vertexSource = R"(
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    uniform vec2 toClip;
    varying vec4 tint;
    varying vec2 uv;
    void main() {
        gl_Position = vec4(position * toClip + vec2(-1.0, 1.0), 0.0, 1.0);
        uv = texCoord;
        tint = color;
    })";

// Medium precision cannot tell apart the pixels of a large atlas, and a software driver emulates it slowly.
constexpr const char* fragmentSource = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D page;
    varying vec4 tint;
    varying vec2 uv;
    void main() {{ gl_FragColor = {}; }})";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(std::string_view color) : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, vertexSource);
    attach(_id, GL_FRAGMENT_SHADER, fmt::format(fragmentSource, color).c_str());
    glBindAttribLocation(_id, positionAttribute, "position");
    glBindAttribLocation(_id, texCoordAttribute, "texCoord");
    glBindAttribLocation(_id, colorAttribute, "color");
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    char log[256] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    destroy();
    throw std::runtime_error(fmt::format("the graphics driver refuses the shaders: {}", log));
}

void GlProgram::use(Size stage) {
    glUseProgram(_id);
    if (std::exchange(_stage, stage) == stage) return;
    glUniform2f(glGetUniformLocation(_id, "toClip"), static_cast<float>(2 / stage.width),
                static_cast<float>(-2 / stage.height));
}

void GlProgram::destroy() const { glDeleteProgram(_id); }

} // namespace host::gpu
