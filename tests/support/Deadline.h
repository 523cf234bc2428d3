#pragma once

#include <chrono>

// The moment a wait gives up: a time from now, on the steady clock.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds fromNow)
        : at(std::chrono::steady_clock::now() + fromNow) {}

    bool hasPassed() const { return std::chrono::steady_clock::now() >= at; }
    // The milliseconds left, 0 once it has passed.
    int millisecondsLeft() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            at - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

private:
    std::chrono::steady_clock::time_point at;
};
