#pragma once
#include <string>

// A vertex and fragment shader pair written once for GL 3.3 core, GL ES 3.0 and WebGL 2:
// the sources have no #version line; the one the context takes goes in front.
class ShaderProgram {
public:
    ShaderProgram(const char* vertex, const char* fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return id_; }
    int uniform(const char* name) const;
    void use() const;

private:
    unsigned id_ = 0;
};
