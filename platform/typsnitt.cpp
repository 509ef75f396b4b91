/*
 * Creates fonts with sizes fixed in pixels, and falls back on one known family when the wanted one
 * is not installed.
 */
#include "platform/typsnitt.h"

#include <QFontDatabase>

namespace {

constexpr auto ersattare = "Liberation Sans";

QFont skapa(const QString& familj, double punkter, QFont::Weight vikt) {
    QFont font(familj);
    // 9.75 points become 13 pixels, 12 become 16 and 18 become 24.
    font.setPixelSize(qRound(punkter * 4 / 3));
    font.setWeight(vikt);
    return font;
}

// Left to itself the system picks a wider stand-in, which the labels would cut off.
QFont skapaEllerErsatt(const QString& familj, double punkter, QFont::Weight vikt) {
    return QFontDatabase::hasFamily(familj) ? skapa(familj, punkter, vikt)
                                            : skapa(ersattare, punkter, QFont::Bold);
}

} // namespace

QFont typsnitt::arialBlack(double punkter) {
    return skapaEllerErsatt("Arial Black", punkter, QFont::Normal);
}

QFont typsnitt::fetSansSerif(double punkter) {
    return skapaEllerErsatt("MS Sans Serif", punkter, QFont::Bold);
}

QFont typsnitt::standard() {
    return skapa(ersattare, 9, QFont::Normal);
}
