#pragma once
// OpenGL for the draw code: the desktop's through epoxy, the browser's WebGL 2 as OpenGL ES 3.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
