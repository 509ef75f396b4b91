#include "board/core/topplista.h"

#include <utility>

Topplista::Topplista() {
    for (int plats = 1; plats <= antalPlatser; ++plats) {
        poster[plats].namn = "Namnet ej röjt";
    }
}

std::optional<int> Topplista::gePlats(int poang) const {
    for (int plats = 1; plats <= antalPlatser; ++plats) {
        if (poster[plats].poang < poang) {
            return plats;
        }
    }
    return std::nullopt;
}

void Topplista::laggTill(ToppPost post) {
    // An exchange sort. The list is in order already, so every exchange is with the extra place.
    ToppPost& utanfor = poster.back();
    utanfor = std::move(post);
    for (int plats = 1; plats <= antalPlatser; ++plats) {
        if (poster[plats].poang < utanfor.poang) {
            std::swap(poster[plats], utanfor);
        }
    }
}
