#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <vector>

/// The pictures that are built into the program. A series is indexed by its files' numbers.
namespace bilder {

/// On a scaled screen these come with twice the pixels, which keeps the digits sharp.
std::vector<QImage> laddaKnappbilder();
std::vector<QImage> laddaBakgrundsbilder();
QImage laddaSplash();
QIcon laddaIkon();

} // namespace bilder

/// Shows a picture at its own size from the top-left corner; what does not fit is cut off.
class Bildyta : public QWidget {
public:
    using QWidget::QWidget;

    void sattBild(const QImage& ny);

protected:
    void paintEvent(QPaintEvent* handelse) override;

private:
    QImage bild;
};
