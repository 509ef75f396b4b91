#pragma once

#include <array>
#include <span>

/// The state of one cell.
struct RutaData {
    bool oppnad = false;
    bool mina = false;
    bool flagga = false;
};

/// The six sides of a cell, clockwise.
enum class Riktning { UppVanster = 1, UppHoger, Hoger, NerHoger, NerVanster, Vanster };

inline constexpr std::array riktningar{Riktning::UppVanster, Riktning::UppHoger,
                                       Riktning::Hoger,      Riktning::NerHoger,
                                       Riktning::NerVanster, Riktning::Vanster};

/// The cell number that stands for no cell.
inline constexpr int ingenRuta = 0;

/// A hexagonal grid whose odd rows sit half a cell to the right. Rows and columns count from 0;
/// cells are numbered from 1, row by row.
struct Rutnat {
    int antalKolumner = 0;
    int antalRader = 0;

    constexpr int antalRutor() const { return antalKolumner * antalRader; }

    /// The number of mines around `ruta`. `rutor` is indexed by cell number.
    int geMinor(int ruta, std::span<const RutaData> rutor) const;

    /// The neighbour of `ruta` in the given direction, or `ingenRuta` where the board ends.
    int geGranne(int ruta, Riktning riktning) const;

    constexpr int geRad(int ruta) const { return (ruta - 1) / antalKolumner; }
    constexpr int geKolumn(int ruta) const { return (ruta - 1) % antalKolumner; }

    /// The cell number of a position, unchecked: beyond the board it may name another cell.
    constexpr int geRuta(int kolumn, int rad) const { return kolumn + antalKolumner * rad + 1; }

    /// The cell at a position, or `ingenRuta` beyond the board.
    int geRutaEllerIngen(int kolumn, int rad) const;
};
