#pragma once

#include <memory>

#include "Base/Gph/GphWindow.h"

// The game's window for a benchmark, opened as the game opens it (800 by
// 600, orthographic), with SDL's video started; null, with the reason on
// the error output, when there is no display.
std::unique_ptr<GphWindow> openBenchWindow();
