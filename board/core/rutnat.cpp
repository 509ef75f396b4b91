/*
 * Finds the up to six neighbours of a cell by row and column and counts the mines among them.
 * Every neighbour passes through geRutaEllerIngen, so the board's edges are handled in one place.
 */
#include "board/core/rutnat.h"

int Rutnat::geMinor(int ruta, std::span<const RutaData> rutor) const {
    int minor = 0;
    for (const Riktning riktning : riktningar) {
        const int granne = geGranne(ruta, riktning);
        if (granne != ingenRuta && rutor[granne].mina) {
            ++minor;
        }
    }
    return minor;
}

int Rutnat::geGranne(int ruta, Riktning riktning) const {
    const int rad = geRad(ruta);
    const int kolumn = geKolumn(ruta);
    // Odd rows sit half a cell to the right, so their diagonal neighbours are one column on.
    const int skift = rad % 2;

    switch (riktning) {
    case Riktning::UppVanster:
        return geRutaEllerIngen(kolumn + skift - 1, rad - 1);
    case Riktning::UppHoger:
        return geRutaEllerIngen(kolumn + skift, rad - 1);
    case Riktning::Hoger:
        return geRutaEllerIngen(kolumn + 1, rad);
    case Riktning::NerHoger:
        return geRutaEllerIngen(kolumn + skift, rad + 1);
    case Riktning::NerVanster:
        return geRutaEllerIngen(kolumn + skift - 1, rad + 1);
    case Riktning::Vanster:
        return geRutaEllerIngen(kolumn - 1, rad);
    }
    return ingenRuta;
}

int Rutnat::geRutaEllerIngen(int kolumn, int rad) const {
    // Checked before numbering, since column -1 of row 1 would otherwise name the last cell of row
    // 0.
    const bool finns = kolumn >= 0 && kolumn < antalKolumner && rad >= 0 && rad < antalRader;
    return finns ? geRuta(kolumn, rad) : ingenRuta;
}
