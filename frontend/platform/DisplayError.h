#pragma once
// Raised when the window cannot be opened: no display, no OpenGL ES 3.0, no font. The message
// is one line that says what to do.

#include <stdexcept>

namespace frontend {

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace frontend
