#pragma once

#include "board/knappar.h"
#include "tests/support/desktop.h"

/// The built program, started on a desktop and known only by what it puts on the screen.
/// Cells are those of the first level.
class RunningGame {
public:
    /// Returns when the board is drawn.
    explicit RunningGame(Desktop& desktop);

    /// An area of the window, in the pixels of its client area.
    QImage grab(QRect area) const;
    bool shows(int cell, Knappbild picture) const;
    void click(QPoint point, Desktop::Button button = Desktop::Button::Left) const;
    void click(int cell, Desktop::Button button = Desktop::Button::Left) const;

    /// Closes the window and returns the exit status, or -1 if the program crashed or hung.
    int close();

    std::unique_ptr<QProcess> process;
    Desktop::WindowId window = 0;

private:
    Desktop& desktop;
};
