#pragma once

#include "board/core/dragko.h"
#include "board/core/rutnat.h"
#include "board/core/topplista.h"
#include "board/core/traffprov.h"
#include "board/knappar.h"
#include "board/kontroller.h"
#include "platform/bilder.h"
#include "platform/fonster.h"
#include "platform/omvarld.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <span>
#include <vector>

/// The game window. It owns all game state, and its handlers are the rules of the game.
class Spelplan : public Fonster {
public:
    /// Loads the game: the window is ready to be shown, with the first level set up.
    explicit Spelplan(Omvarld omvarld);

    // The grid and the hit test of the current level.
    int geMinor(int ruta) const { return rutnat.geMinor(ruta, rutor); }
    int geGranne(int ruta, Riktning riktning) const { return rutnat.geGranne(ruta, riktning); }
    int geRad(int ruta) const { return rutnat.geRad(ruta); }
    int geKolumn(int ruta) const { return rutnat.geKolumn(ruta); }
    int geRuta(int kolumn, int rad) const { return rutnat.geRuta(kolumn, rad); }
    int rostaRuta(int x, int y) const { return traffprov::rostaRuta(rutnat, x, y); }
    int klickadRuta(int x, int y) const { return traffprov::klickadRuta(rutnat, x, y); }

    /// The cells of the current level, indexed by cell number.
    std::span<const RutaData> geRutor() const { return rutor; }

private:
    // The rules: spelplan_regler.cpp.
    void taEmot(Dragko::Drag drag);
    void klickytaTryck(Qt::MouseButton musknapp, QPoint plats);
    void tidtagareKlick();
    void timer1Tick();
    void rojKlick();

    void initieraTabeller();
    void startaNiva();
    void aterstallRutor(int antal);
    void startaSpel(int friRuta);
    void stoppaSpel();
    void laggUtMinor(int ruta, int antal);
    void flaggaRuta(int ruta);
    void oppnaRuta(int ruta);
    void oppnaGrannar(int ruta);
    void nivaKlar();
    void avtackSlingrande();
    void avtackSlumpvis();
    void spelSlut(int ruta);
    void laggTillTopplista(const QString& namn, int postensPoang);

    void visaMinor();
    void andraPoang(int andring);
    int slumpaRuta() const;
    void pausa(std::chrono::milliseconds tid) const;

    // Building and placing the controls: spelplan_layout.cpp.
    void byggEtiketter();
    void byggBrade();
    void byggNamninmatning();
    void kopplaHandelser();
    void skapaKnappar();
    void laddaNiva(int n);
    void placeraKnappar(int antal);
    void visaRutorKvar();
    void visaNamninmatning(int plats);
    void doljNamninmatning();
    void visaTopplista();
    void doljTopplista();

    Omvarld omvarld;
    Dragko dragko;

    int niva = 0;
    Rutnat rutnat;
    std::vector<RutaData> rutor;
    int antalMinor = 0;
    int antalOppnade = 0;
    int antalFlaggor = 0;
    bool spelPagar = false; ///< The mines are laid and the clock runs.
    int startTid = 0;
    int poang = 0;
    int senastePoang = 0; ///< The points of the game last lost, waiting for a name.
    Topplista topplista;

    std::vector<QImage> BakgrundsBild = bilder::laddaBakgrundsbilder();
    QTimer Timer1{this};

    // The controls. Their order here is their stacking, from the bottom up, and their tab order.
    Smaletikett Klocka{this};
    QLabel Points{this};
    QLabel KnapparKvar{this};
    Bildyta Bakgrund{this};
    Knappar Knapp{this};
    Tryckyta Klickyta{this};
    Radetikett UtboxSkugga{this};
    Radetikett Utbox{this};
    Fasknapp Tidtagare{this};
    QFrame EnterName{this};
    QLabel Grattis{&EnterName};
    QLabel GrattisMsg{&EnterName};
    QLineEdit Namninmatning{&EnterName};
    Enterknapp Röj{&EnterName};
};
