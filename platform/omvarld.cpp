/*
 * Supplies the game with the real clock, random numbers and sleep as replaceable functions.
 */
#include "platform/omvarld.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <thread>

namespace {

using std::chrono::system_clock;

double sekunderSedanMidnatt() {
    const auto nu = system_clock::now();
    // The system clock counts from a midnight in UTC, so rounding down to whole days gives the
    // latest midnight.
    return std::chrono::duration<double>(nu - std::chrono::floor<std::chrono::days>(nu)).count();
}

std::uint64_t froFranKlockan() {
    return static_cast<std::uint64_t>(system_clock::now().time_since_epoch().count());
}

// Some libraries' uniform_real_distribution can round up to 1. The bits that fit a double cannot.
double tillBrakdel(std::uint64_t slumpbitar) {
    constexpr int bitar = std::numeric_limits<double>::digits;
    // Keeps the top 53 bits and divides by 2 to the 53rd, so the largest result is still just
    // below 1.
    return std::ldexp(static_cast<double>(slumpbitar >> (64 - bitar)), -bitar);
}

} // namespace

Omvarld verkligOmvarld() {
    // Shared, so that seeding through one function, or through a copy of the struct, reaches the
    // generator that slumptal draws from.
    const auto generator = std::make_shared<std::mt19937_64>();
    return {
        .tidPaDygnet = sekunderSedanMidnatt,
        .nyttSlumpfro = [generator] { generator->seed(froFranKlockan()); },
        .slumptal = [generator] { return tillBrakdel((*generator)()); },
        .Sleep = [](std::chrono::milliseconds tid) { std::this_thread::sleep_for(tid); },
    };
}
