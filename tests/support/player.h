#pragma once

#include "board/spelplan.h"

#include <chrono>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

using Cells = std::vector<int>;

/// The cells `first` to `last`, followed by `more`.
Cells range(int first, int last, const Cells& more = {});

/// Sits in front of a real `Spelplan` and plays it with mouse and key events. Time, chance and the
/// pauses are in the player's hands, so a level takes milliseconds.
class Player {
public:
    Player();

    // The world.
    double timeOfDay = 0;
    std::deque<double> draws; ///< Used up first; then `chance` takes over.
    std::mt19937 chance;
    int seedings = 0;
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> duringPause;

    /// Makes chance pick these cells next.
    void draw(const Cells& cells);
    /// Starts a game on the first level in which row 2, cells 29 to 42, is a wall of mines, with
    /// three more in 166 to 168. Opening cell 1 floods the 28 cells above the wall in 14 pauses.
    void startWithWall();

    // What the player does.
    void click(QPoint inWindow, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void open(int cell) { click(middleOf(cell)); }
    void flag(int cell) { click(middleOf(cell), Qt::RightButton); }
    void push(const char* button) { click(place(button).center()); }
    void key(Qt::Key key);
    void type(const QString& text);
    /// Lets `Timer1` fire, if it runs.
    void tick();
    /// Opens every mine-free cell, with a first press on cell 1.
    void win();
    /// Opens a mine of a running game.
    void lose();

    // What the player sees.
    template <typename Control = QWidget>
    Control& find(const char* name) const {
        return dynamic_cast<Control&>(*window.findChild<QObject*>(name));
    }
    /// The window as it was really painted. `QWidget::grab` would paint it all afresh.
    QImage screen() const;
    std::string text(const char* control) const;
    bool shown(const char* control) const { return find(control).isVisible(); }
    QRect place(const char* control) const;
    QPoint middleOf(int cell) const;
    Knappbild picture(int cell) const { return images[cell].bild; }
    Cells visibleCells() const;
    Cells cellsShowing(Knappbild picture) const;
    std::vector<std::string> topList() const;
    bool clockRuns() const { return timer.isActive(); }

    // What the player peeks at.
    int cellCount() const { return static_cast<int>(window.geRutor().size()) - 1; }
    Cells mines() const { return cellsWith(&RutaData::mina); }
    Cells opened() const { return cellsWith(&RutaData::oppnad); }
    Cells flagged() const { return cellsWith(&RutaData::flagga); }

    Spelplan window{world()};

private:
    using CellState = bool RutaData::*;

    Omvarld world();
    void release();
    Cells cellsWith(CellState state) const;

    const Knappar& images = find<Knappar>("Knapp");
    QTimer& timer = find<QTimer>("Timer1");
    Qt::MouseButton heldButton = Qt::NoButton;
    QPoint heldAt;
};
