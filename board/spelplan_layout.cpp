// Building and placing the controls of the game window.

#include "board/spelplan.h"

#include "board/core/nivaer.h"
#include "board/matt.h"
#include "board/texter.h"
#include "platform/typsnitt.h"

#include <limits>
#include <utility>

namespace {

// The buttons are made once, in the constructor, and laddaNiva only hides and moves them, so this
// number has to cover the largest level.
constexpr int antalKnappar = 1000;
constexpr std::chrono::seconds tickintervall{1};

/// The name is how tests and accessibility tools find a control.
void bygg(QWidget& kontroll, const char* namn, QRect yta = {}) {
    kontroll.setObjectName(namn);
    kontroll.setGeometry(yta);
}

void byggEtikett(QLabel& etikett, const char* namn, QRect yta, const QFont& font) {
    bygg(etikett, namn, yta);
    etikett.setFont(font);
    etikett.setTextFormat(Qt::PlainText);
    etikett.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

// In this body the name omvarld means the parameter, which has already been moved from; the
// methods called below see the member. The size is set before centrera, which works out the
// window's place from the size it has at that moment.
Spelplan::Spelplan(Omvarld omvarld) : omvarld(std::move(omvarld)) {
    setWindowTitle(texter::fonstertitel());
    setWindowIcon(bilder::laddaIkon());
    setFont(typsnitt::standard());
    resize(matt::utgangsstorlek);
    centrera();

    byggEtiketter();
    byggBrade();
    byggNamninmatning();
    kopplaHandelser();

    // The order matters: startaNiva loads the level that initieraTabeller has set niva to, and
    // places buttons that skapaKnappar must have created.
    initieraTabeller();
    skapaKnappar();
    startaNiva();
}

void Spelplan::byggEtiketter() {
    byggEtikett(Klocka, "Klocka", matt::klocka, typsnitt::fetSansSerif(18));
    const QFont raknarfont = typsnitt::arialBlack(12);
    byggEtikett(Points, "Points", matt::points, raknarfont);
    byggEtikett(KnapparKvar, "KnapparKvar", matt::knapparKvar, raknarfont);
    for (QLabel* etikett : std::initializer_list<QLabel*>{&Klocka, &Points, &KnapparKvar}) {
        etikett->setAutoFillBackground(true);
    }

    const QFont listfont = typsnitt::arialBlack(9.75);
    // The list is drawn twice: a black label lies behind a white one with the same size and font.
    // visaTopplista gives both the same text and shifts the black one to make the shadow.
    byggEtikett(UtboxSkugga, "UtboxSkugga", matt::utbox, listfont);
    byggEtikett(Utbox, "Utbox", matt::utbox, listfont);
    UtboxSkugga.sattStil(Qt::black, matt::skuggspridning);
    Utbox.sattStil(Qt::white);
    for (Radetikett* etikett : {&UtboxSkugga, &Utbox}) {
        // Equal margins keep the two texts at the same spot within their labels, so the shift in
        // visaTopplista is the whole distance between them.
        etikett->setContentsMargins(matt::skuggspridning);
        // A press on the list goes to the control beneath it, so a new game can be started by
        // pressing the board through the list.
        etikett->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// These four get an empty rectangle here, because their place depends on the level and is set by
// laddaNiva.
void Spelplan::byggBrade() {
    bygg(Bakgrund, "Bakgrund");
    bygg(Knapp, "Knapp");
    bygg(Klickyta, "Klickyta");
    bygg(Tidtagare, "Tidtagare");
    Tidtagare.setFocus();

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(tickintervall);
    // The default kind may tick 5 % early, and every tick costs a point.
    Timer1.setTimerType(Qt::PreciseTimer);
}

void Spelplan::byggNamninmatning() {
    bygg(EnterName, "EnterName", matt::enterName);
    EnterName.setFrameStyle(QFrame::Box | QFrame::Sunken);
    EnterName.setAutoFillBackground(true);

    QFont rubrikfont = font();
    rubrikfont.setBold(true);
    byggEtikett(Grattis, "Grattis", matt::grattis, rubrikfont);
    Grattis.setText(texter::grattis);

    byggEtikett(GrattisMsg, "GrattisMsg", matt::grattisMsg, font());
    GrattisMsg.setWordWrap(true);

    bygg(Namninmatning, "Namninmatning", matt::namninmatning);
    // QLineEdit stops at 32767 characters unless told otherwise; this lifts that limit.
    Namninmatning.setMaxLength(std::numeric_limits<int>::max());

    bygg(Röj, "Röj", matt::roj);
    Röj.setText(texter::roj);
}

// Presses on the board and on Tidtagare pass through taEmot, because pausa handles events in the
// middle of a flood and a move must not cut into it. The timer and Röj are connected directly, so
// a tick during a flood costs its point at once.
void Spelplan::kopplaHandelser() {
    Klickyta.vidTryck = [this](Qt::MouseButton musknapp, QPoint plats) {
        // The button and the position are copied into the move, since it may be played after this
        // handler has returned.
        taEmot([=, this] { klickytaTryck(musknapp, plats); });
    };
    connect(&Tidtagare, &QPushButton::clicked, this,
            [this] { taEmot([this] { tidtagareKlick(); }); });
    connect(&Timer1, &QTimer::timeout, this, &Spelplan::timer1Tick);
    // A style may mark the focus only once it knows that the keyboard has moved it.
    connect(&Namninmatning, &QLineEdit::returnPressed, this,
            [this] { Röj.setFocus(Qt::ShortcutFocusReason); });
    connect(&Röj, &QPushButton::clicked, this, &Spelplan::rojKlick);
}

void Spelplan::skapaKnappar() {
    Knapp.skapa(antalKnappar);
}

// Fits the window and the board to level n, counted from 0. The background, the buttons and the
// click area share one rectangle, so a position in Klickyta is also a position on the board. Cell
// states are not touched; startaNiva resets them afterwards through aterstallRutor.
void Spelplan::laddaNiva(int n) {
    const NivaData& data = nivaer.at(n);
    sattMatt(matt::geFonster(data));
    Tidtagare.setGeometry(matt::geTidtagare(data));

    const QRect brade = matt::geBrade(data);
    Bakgrund.setGeometry(brade);
    Knapp.setGeometry(brade);
    Klickyta.setGeometry(brade);
    Bakgrund.sattBild(BakgrundsBild.at(data.bild));

    rutnat = data.geRutnat();
    // Hiding comes first so that buttons left from a larger level do not stay on screen;
    // placeraKnappar moves only as many as the new grid has cells.
    Knapp.doljAlla();
    placeraKnappar(rutnat.antalRutor());
}

void Spelplan::placeraKnappar(int antal) {
    for (int ruta = 1; ruta <= antal; ++ruta) {
        Knapp.flytta(ruta, matt::geKnapp(rutnat, ruta));
    }
}

void Spelplan::visaRutorKvar() {
    // Mines are included in the count. With 100 cells, 12 of them opened and 3 flagged, it shows
    // 85.
    const int kvar = rutnat.antalRutor() - antalOppnade - antalFlaggor;
    QPalette farger;
    if (kvar < 0) {
        farger.setColor(QPalette::ButtonText, Qt::red);
    }
    KnapparKvar.setPalette(farger);
    KnapparKvar.setForegroundRole(QPalette::ButtonText);
    KnapparKvar.setNum(kvar);
}

void Spelplan::visaNamninmatning(int plats) {
    GrattisMsg.setText(texter::gratulation(poang, plats));
    EnterName.move((geYtterstorlek().width() - EnterName.width()) / 2, EnterName.y());
    // The panel is enabled and shown before the focus is set, because Qt gives no focus to a
    // disabled control.
    EnterName.setEnabled(true);
    EnterName.show();
    Namninmatning.setFocus();
}

void Spelplan::doljNamninmatning() {
    EnterName.hide();
    EnterName.setEnabled(false);
}

void Spelplan::visaTopplista() {
    const QString text = texter::topplista(topplista);
    const QSize over = geYtterstorlek() - Utbox.size();
    // Half of what is left over goes on each side: an outer width of 400 and a list 300 wide give
    // x = 50. Utbox moves first, as the shadow's place is reckoned from it.
    Utbox.move(over.width() / 2, over.height() / 2);
    UtboxSkugga.move(Utbox.pos() + matt::skugga);
    for (Radetikett* etikett : {&UtboxSkugga, &Utbox}) {
        etikett->setText(text);
        etikett->show();
    }
}

void Spelplan::doljTopplista() {
    Utbox.hide();
    UtboxSkugga.hide();
}
