#pragma once

#include "board/core/topplista.h"

#include <QString>
#include <QStringList>

/// What the game says.
namespace texter {

inline constexpr auto version = "v0.99 beta";

inline constexpr auto morVask = "MorVask";
inline constexpr auto yay = "Yay!";
inline constexpr auto nastaNiva = "Nästa nivå";
inline constexpr auto spelaIgen = "Spela igen";

inline constexpr auto grattis = "Grattis!";
inline constexpr auto roj = "Röj!";

QString fonstertitel();
QString antalMinor(int antal);
QString antalRutor(int antal);

/// Minutes and seconds, each with at least two digits.
QString klocka(int sekunder);

QString gratulation(int poang, int plats);

/// A heading, an empty line and one line for each place, each ended by a carriage return.
/// Line breaks within a name become blanks.
QString topplista(const Topplista& lista);

/// One such line in three fields: what stands before the name, the name, and what follows it.
/// A line without a name stays whole.
QStringList delaIFalt(const QString& rad);

} // namespace texter
