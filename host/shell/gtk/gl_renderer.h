#pragma once
// The name of the GL renderer this machine offers a program (`GL_RENDERER` of an OpenGL ES
// context on a display of no window), or nothing when it offers none. Without a GPU device node
// GL can only rasterise in software, and loading it to ask would cost the program about 50 MB and
// half a second: then nothing is asked and nothing is answered.

#include <optional>
#include <string>

namespace mg::host::shell {

std::optional<std::string> offered_gl_renderer();

}  // namespace mg::host::shell
