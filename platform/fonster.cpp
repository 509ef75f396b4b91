/*
 * Places and sizes a window by its outer edges although the frame is not known at first. centrera
 * and sattMatt act at once and also remember the request, which anpassaTillRamen repeats at the
 * first expose. The timer ritvakt reports the first paint to narRitad and visaOchRita: showing the
 * window starts it at one second, and the expose cuts that to zero.
 */
#include "platform/fonster.h"

#include <QEventLoop>
#include <QScreen>
#include <QWindow>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

Fonster::Fonster(Qt::WindowFlags flaggor) : QWidget(nullptr, flaggor) {
    ritvakt.setSingleShot(true);
}

void Fonster::centrera() {
    // The size is kept as it is now, so a later sattMatt does not change the point that the window
    // is centred from.
    centreradStorlek = size();
    flyttaTillMitten(size());
}

void Fonster::sattMatt(Fonstermatt nya) {
    matt = nya;
    resize(nya.geInre(geRam()));
}

void Fonster::narRitad(std::function<void()> fortsatt) {
    connect(&ritvakt, &QTimer::timeout, this, std::move(fortsatt), Qt::SingleShotConnection);
}

void Fonster::visaOchRita() {
    QEventLoop vantan;
    connect(&ritvakt, &QTimer::timeout, &vantan, &QEventLoop::quit);
    show();
    vantan.exec(QEventLoop::ExcludeUserInputEvents);
}

void Fonster::showEvent(QShowEvent* /*handelse*/) {
    // A window that is hidden and shown again must not start the wait anew.
    if (!std::exchange(harVisats, true)) {
        windowHandle()->installEventFilter(this);
        ritvakt.start(1s);
    }
}

bool Fonster::eventFilter(QObject* /*mottagare*/, QEvent* handelse) {
    if (handelse->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        anpassaTillRamen();
        // This very event paints the window, so the paint is done when the timer gets its turn.
        ritvakt.start(0ms);
    }
    return false;
}

QMargins Fonster::geRam() const {
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

void Fonster::flyttaTillMitten(QSize inre) {
    const QRect skarm = screen()->geometry();
    // With a screen 1920 wide, a client area of 800 and 8 of frame on each side, 1104 is left over
    // and x becomes 552.
    const QSize over = skarm.size() - inre.grownBy(geRam());
    move(skarm.topLeft() + QPoint(over.width() / 2, over.height() / 2));
}

void Fonster::anpassaTillRamen() {
    if (matt) {
        sattMatt(*matt);
    }
    if (centreradStorlek) {
        flyttaTillMitten(*centreradStorlek);
    }
}
