#pragma once

#include <array>
#include <optional>
#include <string>

struct ToppPost {
    std::string namn; ///< UTF-8, exactly as typed.
    int poang = 0;
};

/// The ten best scores, highest first. Places count from 1.
class Topplista {
public:
    static constexpr int antalPlatser = 10;

    /// Ten placeholders of 0 points.
    Topplista();

    const ToppPost& operator[](int plats) const { return poster.at(plats); }

    /// The place that a new entry would take, behind all with as many points, if it takes any.
    std::optional<int> gePlats(int poang) const;

    /// Puts the entry at `gePlats`. Below it, the first of each run of equal points ends up last.
    void laggTill(ToppPost post);

private:
    /// Index 0 is unused; the place after the last holds the newcomer, then whoever dropped off.
    std::array<ToppPost, antalPlatser + 2> poster;
};
