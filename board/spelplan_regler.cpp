// The rules of the game: what a press, a click and a tick of the clock do.

#include "board/spelplan.h"

#include "board/core/nivaer.h"
#include "board/core/speltid.h"
#include "board/texter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr int poangForRuta = 5;
constexpr int poangForFlagga = -5;
constexpr int poangForTick = -1;
// The score stays within a signed 16-bit number at the low end: -32768.
constexpr int lagstaPoang = std::numeric_limits<std::int16_t>::min();

constexpr std::chrono::milliseconds flodpaus{15};
constexpr std::chrono::milliseconds avtackningspaus{10};

} // namespace

// Input --------------------------------------------------------------------------------------

void Spelplan::taEmot(Dragko::Drag drag) {
    // Yay lasts from the last free cell until nivaKlar has finished its reveal. The pauses there
    // still handle events, so input is dropped here instead of being kept for the next level.
    if (Tidtagare.geFas() != Fas::Yay) {
        dragko.spela(std::move(drag));
    }
}

// After a lost game or the last level, one press does two things: it starts a new game and is also
// that game's first move.
void Spelplan::klickytaTryck(Qt::MouseButton musknapp, QPoint plats) {
    if (Tidtagare.geFas() == Fas::NastaNiva) {
        return;
    }
    if (Tidtagare.geFas() == Fas::SpelaIgen) {
        // spelSlut has already zeroed the points after a loss, but after a win on the last level
        // they are still there.
        poang = 0;
        startaNiva();
    }

    // Looked up only after startaNiva, which may have put another grid under the same position.
    const int ruta = rostaRuta(plats.x(), plats.y());
    // The first press starts the clock and lays the mines whichever button it is, and even if it
    // hits no cell. In that case no cell is kept free of mines.
    if (!spelPagar) {
        startaSpel(ruta);
    }
    if (ruta == ingenRuta) {
        return;
    }
    if (musknapp == Qt::LeftButton) {
        oppnaRuta(ruta);
    } else if (musknapp == Qt::RightButton) {
        flaggaRuta(ruta);
    }
}

void Spelplan::tidtagareKlick() {
    // Only the step to the next level carries the points over; nivaKlar has already moved niva on
    // by then. In the middle of a game the same click restarts the current level from zero points.
    if (Tidtagare.geFas() != Fas::NastaNiva) {
        poang = 0;
    }
    startaNiva();
}

void Spelplan::timer1Tick() {
    // The time is worked out from startTid at each tick, not counted up, so a late tick does not
    // make the clock lag. The points, by contrast, fall by one per tick handled.
    Klocka.setText(texter::klocka(speltid::geSekunder(startTid, omvarld.tidPaDygnet())));
    andraPoang(poangForTick);
}

void Spelplan::rojKlick() {
    // The score comes from senastePoang because spelSlut has already zeroed poang. The entry goes
    // in before the list is shown, so the player sees it there.
    laggTillTopplista(Namninmatning.text(), senastePoang);
    doljNamninmatning();
    visaTopplista();
}

// Starting and stopping ----------------------------------------------------------------------

void Spelplan::initieraTabeller() {
    topplista = {};
    niva = 0;
    poang = 0;
}

// Prepares the level in niva without starting it: the clock stands still and no mines are laid
// until the first press calls startaSpel. The points are left as they are, so the caller zeroes
// them when a new game is meant.
void Spelplan::startaNiva() {
    stoppaSpel();
    doljTopplista();
    doljNamninmatning();

    // laddaNiva sets rutnat, which the lines below use for the number of cells.
    laddaNiva(niva);
    aterstallRutor(rutnat.antalRutor());
    antalMinor = nivaer.at(niva).geAntalMinor();
    antalOppnade = 0;
    antalFlaggor = 0;

    Bakgrund.show();
    Klocka.setText(texter::klocka(0));
    // This label shows the number of mines until the first change of score, when andraPoang writes
    // the points over it.
    Points.setText(texter::antalMinor(antalMinor));
    KnapparKvar.setText(texter::antalRutor(rutnat.antalRutor()));
    Tidtagare.sattFas(Fas::MorVask);
}

void Spelplan::aterstallRutor(int antal) {
    // One entry extra lets the cell number serve as index; entry 0 stands for no cell. Mines,
    // flags and opened marks from the last game are wiped here.
    rutor.assign(antal + 1, {});
    for (int ruta = 1; ruta <= antal; ++ruta) {
        Knapp.visa(ruta, Knappbild::Tackt);
    }
}

void Spelplan::startaSpel(int friRuta) {
    startTid = speltid::avrunda(omvarld.tidPaDygnet());
    Timer1.start();
    // Mines are laid only now, when the first cell is known, so the first press cannot hit one.
    laggUtMinor(friRuta, antalMinor);
    spelPagar = true;
    KnapparKvar.setNum(rutnat.antalRutor());
}

void Spelplan::stoppaSpel() {
    Timer1.stop();
    spelPagar = false;
    // Moves held during a flood were meant for the game that ends here.
    dragko.rensa();
}

// Draws cells until `antal` of them have received a mine; a draw that hits `ruta` or a mined cell
// is simply repeated. The loop ends only if that many other cells exist, so `antal` must be lower
// than the number of cells.
void Spelplan::laggUtMinor(int ruta, int antal) {
    omvarld.nyttSlumpfro();
    for (int lagda = 0; lagda < antal;) {
        const int dragen = slumpaRuta();
        if (dragen != ruta && !rutor[dragen].mina) {
            rutor[dragen].mina = true;
            ++lagda;
        }
    }
}

// Flagging and opening -----------------------------------------------------------------------

void Spelplan::flaggaRuta(int ruta) {
    RutaData& data = rutor[ruta];
    if (data.oppnad) {
        return;
    }
    // Setting a flag costs five points and removing it gives nothing back, so on, off and on again
    // costs ten.
    data.flagga = !data.flagga;
    if (data.flagga) {
        Knapp.visa(ruta, Knappbild::Flagga);
        ++antalFlaggor;
        andraPoang(poangForFlagga);
    } else {
        Knapp.visa(ruta, Knappbild::Tackt);
        --antalFlaggor;
    }
    visaRutorKvar();
}

void Spelplan::oppnaRuta(int ruta) {
    RutaData& data = rutor[ruta];
    if (data.oppnad || data.flagga) {
        return;
    }
    // Marked before the flood, which is what ends the recursion: a neighbour that looks back finds
    // this cell open and returns at once.
    data.oppnad = true;
    ++antalOppnade;
    visaRutorKvar();
    if (data.mina) {
        spelSlut(ruta);
        return;
    }

    // Decided before the flood, so that of all its nested calls only one can win the level.
    const bool sistaFriaRutan = antalOppnade == rutnat.antalRutor() - antalMinor;

    andraPoang(poangForRuta);
    if (const int minor = geMinor(ruta); minor > 0) {
        Knapp.visa(ruta, geSiffra(minor));
    } else {
        Knapp.visa(ruta, Knappbild::Oppnad);
        // Shows this cell before the flood goes deeper. Input handled meanwhile ends up in dragko
        // by way of taEmot.
        pausa(flodpaus);
        oppnaGrannar(ruta);
    }

    // Reached after this call's own flood. Outer calls still running then find no closed free cell
    // left, and an empty cell has no mines beside it, so they unwind without effect.
    if (sistaFriaRutan) {
        Tidtagare.sattFas(Fas::Yay);
        // The clock stops before the reveal, whose pauses would otherwise cost points.
        stoppaSpel();
        nivaKlar();
    }
}

void Spelplan::oppnaGrannar(int ruta) {
    for (const Riktning riktning : riktningar) {
        if (const int granne = geGranne(ruta, riktning); granne != ingenRuta) {
            oppnaRuta(granne);
        }
    }
}

// Winning and losing -------------------------------------------------------------------------

void Spelplan::nivaKlar() {
    visaMinor();
    if (omvarld.slumptal() < 0.5) {
        avtackSlingrande();
    } else {
        avtackSlumpvis();
    }
    // Wraps to 0 after the last level: with three levels, 1 follows 0 and 0 follows 2. The phase
    // is set after the reveal, and taEmot lets input through again from then on.
    niva = (niva + 1) % static_cast<int>(nivaer.size());
    Tidtagare.sattFas(niva == 0 ? Fas::SpelaIgen : Fas::NastaNiva);
}

void Spelplan::avtackSlingrande() {
    for (int rad = 0; rad < rutnat.antalRader; ++rad) {
        for (int steg = 0; steg < rutnat.antalKolumner; ++steg) {
            // Even rows run from right to left and odd ones back again: with four columns, row 0
            // takes 3, 2, 1, 0 and row 1 takes 0, 1, 2, 3.
            const int kolumn = rad % 2 == 0 ? rutnat.antalKolumner - 1 - steg : steg;
            pausa(avtackningspaus);
            Knapp.dolj(geRuta(kolumn, rad));
        }
    }
}

void Spelplan::avtackSlumpvis() {
    for (int steg = 0; steg < rutnat.antalRutor(); ++steg) {
        pausa(avtackningspaus);
        int ruta = slumpaRuta();
        // Draws again until it hits a button still showing. Each step hides one and there are as
        // many steps as cells, so one is left to find each time, though the last steps may need
        // many draws.
        while (!Knapp[ruta].synlig) {
            ruta = slumpaRuta();
        }
        Knapp.dolj(ruta);
    }
}

void Spelplan::spelSlut(int ruta) {
    stoppaSpel();
    visaMinor();
    // Comes after visaMinor, which would otherwise paint the plain mine over the red one.
    Knapp.visa(ruta, Knappbild::RodMina);
    Bakgrund.hide();
    niva = 0;
    Tidtagare.sattFas(Fas::SpelaIgen);

    if (const auto plats = topplista.gePlats(poang)) {
        visaNamninmatning(*plats);
    }
    // Zeroed last, because the place in the list and the message in visaNamninmatning are both
    // worked out from poang. The label goes on showing the final score.
    senastePoang = std::exchange(poang, 0);
}

void Spelplan::laggTillTopplista(const QString& namn, int postensPoang) {
    topplista.laggTill({namn.toStdString(), postensPoang});
}

// Shared steps -------------------------------------------------------------------------------

void Spelplan::visaMinor() {
    for (int ruta = 1; ruta <= rutnat.antalRutor(); ++ruta) {
        if (rutor[ruta].mina) {
            Knapp.visa(ruta, Knappbild::Mina);
        }
    }
}

void Spelplan::andraPoang(int andring) {
    // A score of -32766 less 5 stops at -32768, and the next opened cell brings it to -32763.
    poang = std::max(poang + andring, lagstaPoang);
    Points.setNum(poang);
}

int Spelplan::slumpaRuta() const {
    // The random number is below 1, so the result lies between 1 and the number of cells: with 168
    // cells, 0 gives 1, 0.5 gives 85 and 0.999 gives 168.
    return static_cast<int>(omvarld.slumptal() * rutnat.antalRutor()) + 1;
}

void Spelplan::pausa(std::chrono::milliseconds tid) const {
    // Paints what has just changed before the thread sleeps; otherwise the player would not see it
    // until after the pause.
    QCoreApplication::processEvents();
    omvarld.Sleep(tid);
    // Input from this pause belongs to this flood or reveal, even if the pause was its last.
    QCoreApplication::processEvents();
}
