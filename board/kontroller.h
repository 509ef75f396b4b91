#pragma once

// The controls of the game window that need more than Qt's own give.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

/// The phase of the game, named by the caption that stands for it.
enum class Fas {
    MorVask,   ///< A level is ready or being played.
    Yay,       ///< A won level is being uncovered.
    NastaNiva, ///< The next level waits.
    SpelaIgen, ///< The game is lost, or the last level won.
};

/// A button whose caption carries the phase.
class Fasknapp : public QPushButton {
public:
    using QPushButton::QPushButton;

    Fas geFas() const { return fas; }
    void sattFas(Fas ny);

private:
    Fas fas = Fas::MorVask;
};

/// A button that Enter presses as well as Space, though not an Enter that is merely held down.
class Enterknapp : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* handelse) override;
};

/// Draws nothing and reports every mouse press on it once, in whole pixels from its top-left
/// corner. A press on a control that covers it does not count.
class Tryckyta : public QWidget {
public:
    using QWidget::QWidget;

    std::function<void(Qt::MouseButton, QPoint)> vidTryck;

protected:
    void mousePressEvent(QMouseEvent* handelse) override;
};

/// A label of one line, which is drawn narrower when it would not fit.
class Smaletikett : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* handelse) override;
};

/// A label for the top list's lines. They keep their even spacing and the order of their fields
/// whatever script they hold, and one that is too long is cut off at the contents margin.
class Radetikett : public QLabel {
public:
    using QLabel::QLabel;

    /// Gives the letters a colour that no desktop changes, and thickens them by `spridning`.
    void sattStil(QColor farg, QMargins spridning = {});

protected:
    void paintEvent(QPaintEvent* handelse) override;

private:
    QImage ritaBokstaver() const;

    QColor farg;
    QMargins spridning;
};
