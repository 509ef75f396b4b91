#include "platform/bilder.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>

namespace {

QImage laddaPng(const QString& fil) {
    return QImage(fil, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The resources are stored uncompressed and a PPM file ends in its bare pixels, so the image can
// point straight into the program: nothing to decode, and no memory taken until it is drawn.
QImage laddaPpm(const QString& fil) {
    const QSize storlek = QImageReader(fil, "ppm").size();
    const qsizetype radlangd = qsizetype{3} * storlek.width();
    const QResource resurs(fil);
    const uchar* pixlar = resurs.data() + resurs.size() - radlangd * storlek.height();
    return {pixlar, storlek.width(), storlek.height(), radlangd, QImage::Format_RGB888};
}

std::vector<QImage> laddaSerie(const QDir& mapp, QImage (*ladda)(const QString&)) {
    std::vector<QImage> serie;
    for (const QString& namn : mapp.entryList(QDir::Files, QDir::Name)) {
        serie.push_back(ladda(mapp.filePath(namn)));
    }
    return serie;
}

} // namespace

std::vector<QImage> bilder::laddaKnappbilder() {
    return laddaSerie({qGuiApp->devicePixelRatio() > 1 ? ":/cells-2x" : ":/cells"}, laddaPng);
}

std::vector<QImage> bilder::laddaBakgrundsbilder() {
    return laddaSerie({":/levels"}, laddaPpm);
}

QImage bilder::laddaSplash() {
    return laddaPpm(":/splash.ppm");
}

QIcon bilder::laddaIkon() {
    QIcon ikon(":/icon-16.png");
    ikon.addFile(":/icon-32.png");
    return ikon;
}

void Bildyta::sattBild(const QImage& ny) {
    bild = ny;
    update();
}

void Bildyta::paintEvent(QPaintEvent* /*handelse*/) {
    QPainter malare(this);
    malare.setRenderHint(QPainter::SmoothPixmapTransform);
    malare.drawImage(0, 0, bild);
}
