/*
 * Keeps a rectangle, a picture and a visibility flag for each cell, and paints the visible ones
 * that meet the exposed area. Single changes go through ritaOm, which ignores hidden images.
 */
#include "board/knappar.h"

#include "platform/bilder.h"

#include <QPaintEvent>
#include <QPainter>

Knappar::Knappar(QWidget* foralder) : QWidget(foralder), Knappbilder(bilder::laddaKnappbilder()) {}

void Knappar::skapa(int antal) {
    // Index 0 is extra, so cell numbers index directly.
    knappar.resize(antal + 1);
}

void Knappar::flytta(int ruta, QRect yta) {
    Knapp& knapp = knappar.at(ruta);
    // The old place is marked before the rectangle changes, or the picture would remain there.
    ritaOm(knapp);
    knapp.yta = yta;
    ritaOm(knapp);
}

void Knappar::visa(int ruta, Knappbild bild) {
    Knapp& knapp = knappar.at(ruta);
    knapp.bild = bild;
    knapp.synlig = true;
    ritaOm(knapp);
}

void Knappar::dolj(int ruta) {
    Knapp& knapp = knappar.at(ruta);
    // Must precede the clearing of the flag, since ritaOm skips hidden images.
    ritaOm(knapp);
    knapp.synlig = false;
}

void Knappar::doljAlla() {
    for (Knapp& knapp : knappar) {
        knapp.synlig = false;
    }
    update();
}

void Knappar::paintEvent(QPaintEvent* handelse) {
    QPainter malare(this);
    malare.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Knapp& knapp : knappar) {
        if (knapp.synlig && handelse->rect().intersects(knapp.yta)) {
            malare.drawImage(knapp.yta, Knappbilder.at(static_cast<std::size_t>(knapp.bild)));
        }
    }
}

void Knappar::ritaOm(const Knapp& knapp) {
    if (knapp.synlig) {
        update(knapp.yta);
    }
}
