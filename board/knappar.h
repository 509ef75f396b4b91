#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

/// What a cell can show, as an index into the cell pictures.
enum class Knappbild { Tackt = 1, Oppnad, Flagga, Mina, RodMina, Etta = 7 };

/// The picture of a digit from 1 to 6.
constexpr Knappbild geSiffra(int siffra) {
    return static_cast<Knappbild>(static_cast<int>(Knappbild::Etta) + siffra - 1);
}

/// The cell images, indexed by cell number. They are plain values that this one widget paints,
/// higher numbers on top; a change repaints only the cell that it concerns.
class Knappar : public QWidget {
public:
    struct Knapp {
        QRect yta;
        Knappbild bild = Knappbild::Tackt;
        bool synlig = false;
    };

    explicit Knappar(QWidget* foralder);

    /// Makes the images 1 to `antal`, all hidden.
    void skapa(int antal);

    const Knapp& operator[](int ruta) const { return knappar.at(ruta); }

    void flytta(int ruta, QRect yta);
    /// Shows the image, with the given picture.
    void visa(int ruta, Knappbild bild);
    void dolj(int ruta);
    void doljAlla();

protected:
    void paintEvent(QPaintEvent* handelse) override;

private:
    void ritaOm(const Knapp& knapp);

    std::vector<QImage> Knappbilder;
    std::vector<Knapp> knappar;
};
