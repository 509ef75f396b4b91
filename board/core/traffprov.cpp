#include "board/core/traffprov.h"

#include "board/core/rutmatt.h"

namespace {

using rutmatt::halvsteg;
using rutmatt::radsteg;

constexpr int forskjutning = 8;
constexpr int provavstand = 2;

/// A corner of the lattice. It is the centre of a cell where `a` and `b` have the same parity.
struct Horn {
    int a;
    int b;

    int kvadratavstand(int x, int y) const {
        const int dx = x - a * halvsteg;
        const int dy = y - b * radsteg;
        return dx * dx + dy * dy;
    }
};

int delaNedat(int taljare, int namnare) {
    return taljare / namnare - (taljare % namnare < 0 ? 1 : 0);
}

} // namespace

int traffprov::rostaRuta(const Rutnat& rutnat, int x, int y) {
    const auto prov = [&](int steg) {
        return klickadRuta(rutnat, x + steg, y + forskjutning + steg);
    };
    const int ovre = prov(-provavstand);
    const int mitten = prov(0);
    const int nedre = prov(provavstand);
    return ovre == nedre ? ovre : mitten;
}

int traffprov::klickadRuta(const Rutnat& rutnat, int x, int y) {
    const int a = delaNedat(x, halvsteg);
    const int b = y / radsteg;

    // Two of the four corners around the sample are centres, and they lie on a diagonal.
    const bool fallande = a % 2 == b % 2;
    const Horn ovre{fallande ? a : a + 1, b};
    const Horn nedre{fallande ? a + 1 : a, b + 1};
    const Horn narmast = ovre.kvadratavstand(x, y) > nedre.kvadratavstand(x, y) ? nedre : ovre;

    // Left of the board, the corner on the board's edge stands for the first cell of its row.
    const int kolumn = a < 0 ? narmast.a : delaNedat(narmast.a - 1, 2);
    return rutnat.geRutaEllerIngen(kolumn, narmast.b - 1);
}
