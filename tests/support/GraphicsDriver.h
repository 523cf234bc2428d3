#pragma once

// The OpenGL driver the display loads while a window is open.
namespace GraphicsDriver {

// Keeps the driver in memory until the process ends. Shutting SDL down
// unloads it, and the leak checker at exit cannot tell the driver's own
// leftovers apart once their code is gone; kept loaded, they are still
// reachable from it (or named by the suppressions). Call it while a window
// is open; it does nothing when no driver is loaded.
void keepLoaded();

}  // namespace GraphicsDriver
