#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <vector>

/// The pictures that are built into the program. Every call decodes afresh.
namespace bilder {

std::vector<QPixmap> laddaKnappbilder();
std::vector<QPixmap> laddaBakgrundsbilder();
QPixmap laddaSplash();
QIcon laddaIkon();

} // namespace bilder

/// Shows a picture at its own size from the top-left corner; what does not fit is cut off.
class Bildyta : public QWidget {
public:
    using QWidget::QWidget;

    void sattBild(const QPixmap& ny);

protected:
    void paintEvent(QPaintEvent* handelse) override;

private:
    QPixmap bild;
};
