#include "platform/bilder.h"

#include <QDir>
#include <QPainter>

namespace {

// The files are named by their two-digit index, so the order of names is the order of indices.
std::vector<QPixmap> laddaMapp(const QDir& mapp) {
    std::vector<QPixmap> serie;
    for (const QString& namn : mapp.entryList(QDir::Files, QDir::Name)) {
        serie.emplace_back(mapp.filePath(namn));
    }
    return serie;
}

} // namespace

std::vector<QPixmap> bilder::laddaKnappbilder() {
    return laddaMapp({":/cells"});
}

std::vector<QPixmap> bilder::laddaBakgrundsbilder() {
    return laddaMapp({":/levels"});
}

QPixmap bilder::laddaSplash() {
    return {":/splash.png"};
}

QIcon bilder::laddaIkon() {
    QIcon ikon(":/icon-16.png");
    ikon.addFile(":/icon-32.png");
    return ikon;
}

void Bildyta::sattBild(const QPixmap& ny) {
    bild = ny;
    update();
}

void Bildyta::paintEvent(QPaintEvent* /*handelse*/) {
    QPainter malare(this);
    malare.setRenderHint(QPainter::SmoothPixmapTransform);
    malare.drawPixmap(0, 0, bild);
}
