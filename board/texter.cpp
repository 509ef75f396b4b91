/*
 * Puts together the texts that the game shows and takes a line of the top list apart again.
 * topplista and delaIFalt share the two separators below, so a line is split at the same marks
 * that built it.
 */
#include "board/texter.h"

#include <QStringView>

namespace {

constexpr QLatin1String foreNamnet("   ");
constexpr QLatin1String efterNamnet(": ");

QString paEnRad(QString text) {
    // topplista ends its lines with a carriage return, so a break inside a name would split one
    // entry in two.
    for (const QChar brytning : QStringView(u"\n\v\f\r\u0085\u2028\u2029")) {
        text.replace(brytning, u' ');
    }
    return text;
}

} // namespace

QString texter::fonstertitel() {
    return QString("MorVask ") + version;
}

QString texter::antalMinor(int antal) {
    return QString("%1 minor").arg(antal);
}

QString texter::antalRutor(int antal) {
    return QString("av %1").arg(antal);
}

QString texter::klocka(int sekunder) {
    // Two digits are a minimum, not a limit: 75 gives 01:15 and 6000 gives 100:00.
    return QString::asprintf("%02d:%02d", sekunder / 60, sekunder % 60);
}

QString texter::gratulation(int poang, int plats) {
    return QString("Du vet hur man tar fram bomber! Med dina %1 poäng har du nått %2-platsen på "
                   "listan!")
        .arg(poang)
        .arg(plats);
}

QString texter::topplista(const Topplista& lista) {
    QString text = "Toppröjare\r\r";
    for (int plats = 1; plats <= Topplista::antalPlatser; ++plats) {
        const QString namn = paEnRad(QString::fromStdString(lista[plats].namn));
        text += QString::number(plats) + foreNamnet + namn + efterNamnet;
        text += QString::number(lista[plats].poang) + '\r';
    }
    return text;
}

QStringList texter::delaIFalt(const QString& rad) {
    // The last separator counts, since a name may contain one itself: "1   A: B: 50" becomes "1
    // ", "A: B" and ": 50".
    const qsizetype slut = rad.lastIndexOf(efterNamnet);
    if (slut < 0) {
        return {rad};
    }
    const qsizetype borjan = rad.indexOf(foreNamnet) + foreNamnet.size();
    return {rad.left(borjan), rad.mid(borjan, slut - borjan), rad.mid(slut)};
}
