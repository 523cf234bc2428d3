#pragma once

// A flat shape's face normal, kept until the shape changes and worked out
// again from it the first time it is read after that (by the shape's
// drawing or by a caller).
class GphFaceNormal {
public:
    static constexpr int kAxes = 3;

    // The shape changed: the next read works the normal out again.
    void markStale() { stale = true; }
    // The normal; `workOut` fills in its three axes first when the shape
    // changed since the last read.
    template <typename WorkOut>
    const float* read(WorkOut workOut) const {
        if (stale) {
            workOut(axes);
            stale = false;
        }
        return axes;
    }

private:
    // A cache, brought up to date by a reader of a const shape as well.
    mutable float axes[kAxes] = {0, 0, 0};
    mutable bool stale = true;
};
