#pragma once

#include <QMargins>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

/// The outer size that a window should have, and the client area that no frame may cut into.
struct Fonstermatt {
    QSize yttre;
    QSize minstaInre;

    /// The client area inside `ram`: what `yttre` leaves, but never less than `minstaInre`.
    QSize geInre(QMargins ram) const { return yttre.shrunkBy(ram).expandedTo(minstaInre); }
};

/// A top-level window that is placed and sized by its outer edges, frame and title bar included.
///
/// A desktop tells how thick the frame is only when the window comes on screen, so what was asked
/// for before that is done over then, ahead of the first paint.
class Fonster : public QWidget {
public:
    explicit Fonster(Qt::WindowFlags flaggor = {});

    /// Centres the window, at its present size, on the whole screen.
    void centrera();

    /// Resizes the window. Its top-left corner stays where it is.
    void sattMatt(Fonstermatt nya);

    QSize geYtterstorlek() const { return size().grownBy(geRam()); }

    /// Calls `fortsatt` once the window has first been painted, or a second after it was shown if
    /// the desktop keeps it out of sight.
    void narRitad(std::function<void()> fortsatt);

    /// Shows the window and returns as `narRitad` would call. Input stays in the queue meanwhile.
    void visaOchRita();

protected:
    void showEvent(QShowEvent* handelse) override;
    bool eventFilter(QObject* mottagare, QEvent* handelse) override;

private:
    QMargins geRam() const;
    void flyttaTillMitten(QSize inre);
    void anpassaTillRamen();

    std::optional<QSize> centreradStorlek;
    std::optional<Fonstermatt> matt;
    bool harVisats = false;
    QTimer ritvakt;
};
