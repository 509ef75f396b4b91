#include "board/kontroller.h"

#include "board/texter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <array>

void Fasknapp::sattFas(Fas ny) {
    constexpr std::array rubriker{texter::morVask, texter::yay, texter::nastaNiva,
                                  texter::spelaIgen};
    fas = ny;
    setText(rubriker.at(static_cast<std::size_t>(ny)));
}

void Enterknapp::keyPressEvent(QKeyEvent* handelse) {
    const bool enter = handelse->key() == Qt::Key_Return || handelse->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(handelse);
    } else if (!handelse->isAutoRepeat()) {
        click();
    }
}

// A quick second press arrives as a double click, which QWidget passes on to this handler.
void Tryckyta::mousePressEvent(QMouseEvent* handelse) {
    // On a scaled screen the position has a fraction, and rounding it could name the next pixel.
    const QPointF plats = handelse->position();
    vidTryck(handelse->button(), {qFloor(plats.x()), qFloor(plats.y())});
}

void Smaletikett::paintEvent(QPaintEvent* /*handelse*/) {
    QPainter malare(this);
    const int textbredd = fontMetrics().horizontalAdvance(text());
    if (textbredd > width()) {
        malare.scale(static_cast<double>(width()) / textbredd, 1);
    }
    malare.drawText(0, fontMetrics().ascent(), text());
}

void Radetikett::paintEvent(QPaintEvent* /*handelse*/) {
    QPainter malare(this);
    // Otherwise a name in a right-to-left script would turn its whole line around.
    malare.setLayoutDirection(Qt::LeftToRight);
    const int radhojd = font().pixelSize() * 7 / 5;
    int baslinje = fontMetrics().ascent();
    for (const QString& rad : text().split('\r')) {
        malare.drawText(0, baslinje, rad);
        baslinje += radhojd;
    }
}
