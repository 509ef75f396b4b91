#pragma once

#include "board/core/nivaer.h"
#include "board/core/rutmatt.h"
#include "platform/fonster.h"

#include <QRect>

/// Where everything stands in the game window, in pixels of its client area.
namespace matt {

/// The size at which the window is centred, before the first level resizes it.
inline constexpr QSize utgangsstorlek{403, 436};

inline constexpr QRect klocka{0, 0, 73, 25};
inline constexpr QRect points{88, 0, 81, 25};
inline constexpr QRect knapparKvar{168, 0, 81, 25};

/// The top list is centred when it is shown, and the name entry centred sideways.
inline constexpr QRect utbox{88, 88, 217, 257};
inline constexpr QRect enterName{104, 24, 185, 129};

/// The list's shadow lies a pixel down and to the right, and spreads from there until it reaches
/// two pixels beyond the letters on every side. The text is inset to leave room for that.
inline constexpr QPoint skugga{1, 1};
inline constexpr QMargins skuggspridning{3, 3, 1, 1};

/// Within the name entry.
inline constexpr QRect grattis{8, 1, 169, 15};
inline constexpr QRect grattisMsg{8, 16, 169, 65};
inline constexpr QRect namninmatning{8, 96, 129, 25};
inline constexpr QRect roj{144, 96, 33, 25};

constexpr QRect geBrade(const NivaData& niva) {
    return {2, 32, niva.bredd, niva.hojd};
}

constexpr QRect geTidtagare(const NivaData& niva) {
    return {niva.bredd - 78, 2, 73, 33};
}

/// A cell's picture, counted from the board's top-left corner.
constexpr QRect geKnapp(const Rutnat& rutnat, int ruta) {
    const int rad = rutnat.geRad(ruta);
    return {rutnat.geKolumn(ruta) * rutmatt::kolumnsteg + rad % 2 * rutmatt::halvsteg,
            rad * rutmatt::radsteg, rutmatt::bredd, rutmatt::hojd};
}

/// The frame may hide the picture's edges, but not the button, which reaches furthest right, nor
/// the last row of cells.
constexpr Fonstermatt geFonster(const NivaData& niva) {
    const Rutnat rutnat = niva.geRutnat();
    const QRect sista = geKnapp(rutnat, rutnat.antalRutor()).translated(geBrade(niva).topLeft());
    return {.yttre = {niva.bredd + 4, niva.hojd + 50},
            .minstaInre = {geTidtagare(niva).right() + 1, sista.bottom() + 1}};
}

} // namespace matt
