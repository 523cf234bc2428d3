#pragma once

#include <string>
#include <vector>

// The OpenGL driver the display loads while a window is open.
namespace GraphicsDriver {

// Keeps the driver in memory until the process ends. Shutting SDL down
// unloads it, and the leak checker at exit cannot tell the driver's own
// leftovers apart once their code is gone; kept loaded, they are still
// reachable from it (or named by the suppressions). Call it while a window
// is open; it does nothing when no driver is loaded.
void keepLoaded();

// The environment entries that keep the software driver loaded in a child
// program from its start to its exit (preloaded), so that the leak checker
// at the child's exit still names the driver's own leftovers and the
// suppressions apply; with no software driver found, leak checking is
// switched off in the child instead.
std::vector<std::string> childEnvironment();

}  // namespace GraphicsDriver
