#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

/// Polls until `condition` holds. False if it still does not after half a minute.
bool eventually(const std::function<bool()>& condition);

/// A private X display, Xvfb with Openbox, and a pair of eyes and hands on it.
class Desktop {
public:
    using WindowId = unsigned long;
    enum class Frames { Thin, Thick };
    enum class Button { Left = 1, Right = 3 };

    /// A program's window that came on screen or left it.
    struct Change {
        WindowId window;
        bool mapped;
        bool operator==(const Change&) const = default;
    };

    static constexpr QSize screenSize{1280, 1024};

    explicit Desktop(Frames frames = Frames::Thin);
    ~Desktop();

    /// The value of DISPLAY that leads here.
    const QString& name() const { return displayName; }

    /// Starts a program with `home()` as its home, working and temporary folder.
    std::unique_ptr<QProcess> launch(const QString& program) const;
    QString home() const { return folder.filePath("home"); }

    /// Every change so far, in the order in which the display reported them.
    const std::vector<Change>& changes();
    /// The mapped window with this caption, or 0.
    WindowId find(const QString& caption);

    QRect clientArea(WindowId window) const;
    QRect outerArea(WindowId window) const;
    QImage grab(QRect area) const;

    void click(QPoint onScreen, Button button = Button::Left) const;
    /// Presses and releases a key, named as X names it.
    void key(const char* name) const;
    /// Asks the window manager to close the window, as its close button does.
    void close(WindowId window) const;

private:
    struct Connection; // Keeps Xlib's macros out of everyone else's way.

    QProcessEnvironment environment(const QString& homeFolder) const;
    void startWindowManager(Frames frames);

    QTemporaryDir folder;
    QProcess server;
    QProcess windowManager;
    QString displayName;
    std::unique_ptr<Connection> x;
    std::vector<Change> log;
};
