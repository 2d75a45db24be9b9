#pragma once
// A linked GLSL ES 3.00 program; compile and link errors throw with the driver's log. Sources
// without a #version line get "#version 300 es" and the given defines in front.

#include "frontend/gl/Gl.h"

#include <glm/glm.hpp>
#include <string>

namespace frontend {

class GlProgram {
public:
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource,
              const std::string& defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    void Set(GLint location, float value) const { glUniform1f(location, value); }
    void Set(GLint location, int value) const { glUniform1i(location, value); }
    void Set(GLint location, glm::vec2 value) const { glUniform2f(location, value.x, value.y); }
    void Set(GLint location, glm::vec3 value) const { glUniform3f(location, value.x, value.y, value.z); }
    void Set(GLint location, glm::vec4 value) const {
        glUniform4f(location, value.x, value.y, value.z, value.w);
    }
    void Set(GLint location, const glm::mat4& value) const;

private:
    GLuint program = 0;
};

} // namespace frontend
