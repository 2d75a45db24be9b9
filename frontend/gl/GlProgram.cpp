/*
 * Builds a GL program from two shader sources and reports failure by exception. The constructor
 * puts a header on each source, compiles both, fixes the vertex attribute locations, links, and
 * then drops the shader objects.
 */
#include "frontend/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace frontend {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so data() is a valid empty string even when the driver reports no
    // log.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before the shader is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

// GLSL wants #version ahead of other code, so the defines go after it. A source that starts with
// its own #version is used unchanged and gets none of the defines.
std::string WithHeader(const std::string& source, const std::string& defines) {
    return source.starts_with("#version") ? source : "#version 300 es\n" + defines + source;
}

} // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, WithHeader(vertexSource, defines));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, WithHeader(fragmentSource, defines));
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at link time, so they are bound before glLinkProgram. They match the
    // attributes 0, 1 and 2 that GlMesh sets up.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aUv");
    glLinkProgram(program);
    // Still attached, the shaders are just marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

// GL_FALSE because glm already stores columns first. Like the other setters it writes to the
// program in use, so call Use() first.
void GlProgram::Set(GLint location, const glm::mat4& value) const {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace frontend
