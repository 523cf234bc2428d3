#pragma once

#include <cstdint>

// An integer rectangle: four values kept in the order given.
class ShpRect {
public:
    ShpRect() = default;
    ShpRect(int32_t a, int32_t b, int32_t c, int32_t d) : values{a, b, c, d} {}
    ShpRect(const ShpRect&) = default;
    ShpRect& operator=(const ShpRect&) = default;
    virtual ~ShpRect() = default;

    int32_t get(int index) const { return values[index]; }

private:
    static constexpr int kValueCount = 4;
    int32_t values[kValueCount] = {0, 0, 0, 0};
};
