#pragma once
// The one include of the OpenGL ES 3.0 API in the front end.

#include <GLES3/gl3.h>
