#pragma once

// Where a text box places its line. Scoped by the struct so the names do not
// meet the sprite anchors (Center) or the special keys.
struct UiTextAlignment {
    enum Value {
        Left = 0,    // starts at the left edge plus the text margin
        Right = 1,   // ends at the right edge minus the text margin
        Center = 2,  // centred on the box's x
    };
};
