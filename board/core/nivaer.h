#pragma once

#include "board/core/rutmatt.h"
#include "board/core/rutnat.h"

#include <array>

/// One level.
struct NivaData {
    int bredd;      ///< The width of the board in pixels.
    int hojd;       ///< Its height. A taller picture is cut off.
    int minProcent; ///< The share of the cells that hold a mine.
    int bild;       ///< The number of its picture.

    constexpr Rutnat geRutnat() const {
        return {.antalKolumner = bredd / rutmatt::kolumnsteg - 1,
                .antalRader = hojd / rutmatt::radsteg - 1};
    }

    /// `minProcent` of the cells, to the nearest whole mine.
    constexpr int geAntalMinor() const { return (minProcent * geRutnat().antalRutor() + 50) / 100; }
};

/// The levels, in the order in which they are played.
inline constexpr std::array<NivaData, 16> nivaer{{
    {400, 315, 10, 0},
    {316, 568, 10, 6},
    {353, 550, 11, 9},
    {360, 500, 11, 7},
    {600, 268, 12, 5},
    {274, 550, 12, 4},
    {500, 263, 13, 1},
    {450, 325, 14, 10},
    {454, 550, 15, 11},
    {450, 481, 16, 12},
    {213, 600, 17, 3},
    {429, 280, 18, 2},
    {303, 400, 19, 13},
    {231, 500, 20, 15},
    {293, 500, 21, 14},
    {404, 500, 22, 8},
}};
