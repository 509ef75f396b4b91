#pragma once

#include <chrono>
#include <functional>

/// Time, chance and the pause: all that makes one game differ from another with the same moves.
struct Omvarld {
    /// Seconds since midnight, with their fraction.
    std::function<double()> tidPaDygnet;
    /// Seeds the generator behind `slumptal` afresh.
    std::function<void()> nyttSlumpfro;
    /// A pseudo-random number in [0, 1).
    std::function<double()> slumptal;
    /// Pauses the thread.
    std::function<void(std::chrono::milliseconds)> Sleep;
};

/// The real ones. The time of day is in UTC, so daylight saving cannot move it.
Omvarld verkligOmvarld();
