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
    const QPoint pixel(qFloor(plats.x()), qFloor(plats.y()));
    // While a button is held down here, Qt sends every further press here, wherever it falls.
    if (window()->childAt(mapTo(window(), pixel)) == this) {
        vidTryck(handelse->button(), pixel);
    }
}

void Smaletikett::paintEvent(QPaintEvent* /*handelse*/) {
    QPainter malare(this);
    const int textbredd = fontMetrics().horizontalAdvance(text());
    if (textbredd > width()) {
        malare.scale(static_cast<double>(width()) / textbredd, 1);
    }
    malare.drawText(0, fontMetrics().ascent(), text());
}

void Radetikett::sattStil(QColor farg, QMargins spridning) {
    this->farg = farg;
    this->spridning = spridning;
    update();
}

void Radetikett::paintEvent(QPaintEvent* /*handelse*/) {
    // Laid out once and stamped many times, since a name may be thousands of characters long.
    const QImage bokstaver = ritaBokstaver();
    QPainter malare(this);
    for (int y = -spridning.top(); y <= spridning.bottom(); ++y) {
        for (int x = -spridning.left(); x <= spridning.right(); ++x) {
            malare.drawImage(contentsRect().topLeft() + QPoint(x, y), bokstaver);
        }
    }
}

QImage Radetikett::ritaBokstaver() const {
    QImage bild(contentsRect().size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(devicePixelRatio());
    bild.fill(Qt::transparent);

    QPainter malare(&bild);
    malare.setFont(font());
    malare.setPen(farg);
    malare.setLayoutDirection(Qt::LeftToRight);
    const int radhojd = font().pixelSize() * 7 / 5;
    int baslinje = fontMetrics().ascent();
    for (const QString& rad : text().split('\r')) {
        // Field by field, so that no script or control character in a name can reorder its line.
        int x = 0;
        for (const QString& falt : texter::delaIFalt(rad)) {
            malare.drawText(x, baslinje, falt);
            x += fontMetrics().horizontalAdvance(falt);
        }
        baslinje += radhojd;
    }
    if (!spridning.isNull()) {
        // An emoji brings its own colours, which would make a smear instead of a rim.
        malare.setCompositionMode(QPainter::CompositionMode_SourceIn);
        malare.fillRect(bild.rect(), farg);
    }
    return bild;
}
