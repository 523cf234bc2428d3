#pragma once

// The medal of one chapter, kept in memory as this enumeration and saved as
// its plain int. A chapter counts as finished when its medal is not None.
enum class MedalKind : int {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};
