/*
 * Builds a GL program from two sources: each is compiled behind a version line picked from the
 * running context, then both are linked. Compile and link failures are only printed to stderr, and
 * the constructor still finishes. The GL context must be current from construction to destruction.
 */
#include "render/ShaderProgram.h"

#include <cstdio>
#include <cstring>

#include "render/Gl.h"

namespace {
const char* versionLine() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    bool es = version && std::strstr(version, "OpenGL ES");
    return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

unsigned compile(GLenum kind, const char* source) {
    unsigned shader = glCreateShader(kind);
    // GLSL wants #version ahead of any other code, so that line goes in as the first string.
    const char* parts[] = {versionLine(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
    }
    return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* vertex, const char* fragment) {
    unsigned vs = compile(GL_VERTEX_SHADER, vertex);
    unsigned fs = compile(GL_FRAGMENT_SHADER, fragment);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    int ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader link: %s\n", log);
    }
    // Still attached, the shaders are only marked here; GL frees them with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

void ShaderProgram::use() const { glUseProgram(id_); }
