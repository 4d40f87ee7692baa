#pragma once
#include <string>

// SDL's video and the GL driver, started once and kept for the process: a driver unloaded
// with one window and loaded again with the next leaves its allocations behind each time,
// and one unloaded at exit leaves the leak checker frames it cannot name.
namespace sdlVideo {
// True when started (now or before); otherwise false with the reason in `why`.
bool start(std::string& why);
}  // namespace sdlVideo
