#pragma once

// The depth every flat picture of the game is drawn at, in front of the
// camera: sprites, the panels, the menus and their text.
constexpr double kOverlayDepth = -10;
