/*
 * Gives a test a screen of its own: a virtual X server, a window manager on it and a connection
 * through which the test looks and acts. The constructor starts them in that order, since each
 * needs the one before. Input goes out as fake pointer and key events. What windows do comes back
 * as X events, which changes() collects into a log and a table of frames, and find and outerArea
 * rely on what it has collected.
 */
#include "tests/support/desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

using namespace std::chrono_literals;

namespace {

/// Starts a program that says when it is ready, and returns what it said.
QString startAndListen(QProcess& process, const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    // Output may arrive in pieces, so this waits for a whole line. A program that ends or stays
    // silent too long makes the wait fail, and its error output goes into the exception.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead()) {
            throw std::runtime_error(program.toStdString() + " did not start: " +
                                     process.readAllStandardError().toStdString());
        }
    }
    return process.readLine().trimmed();
}

void write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(text.toUtf8()) < 0) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

// Asks again every half millisecond for up to 30 seconds and returns as soon as the answer is yes.
// The wait itself runs no event loop.
bool eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(30s); !deadline.hasExpired();) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(500us);
    }
    return false;
}

struct Desktop::Connection {
    explicit Connection(const QString& name) : display(XOpenDisplay(qPrintable(name))) {
        if (display == nullptr) {
            throw std::runtime_error("cannot open the display");
        }
        root = XDefaultRootWindow(display);
        // Reports when children of the root window are mapped, unmapped or given a new parent,
        // which is all that changes() lives on.
        XSelectInput(display, root, SubstructureNotifyMask);
        // A window may be gone by the time it is asked about.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        // Waits until the server has taken the request, so that no window started after this goes
        // unnoticed.
        XSync(display, False);
    }
    // A copy would close the same display a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }

    Display* display;
    Window root = 0;
    // From the window manager's frame to the program's window inside it.
    std::map<Window, Window> clientInFrame;
};

Desktop::Desktop(Frames frames) {
    QDir().mkpath(home());
    // The folder also serves as XDG_RUNTIME_DIR, and Qt warns in the program's output if others
    // than the owner have access to that.
    QFile::setPermissions(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString screen = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    // With -displayfd 1 the server picks a free display number and prints it once it is ready, so
    // test runs side by side do not collide. An answer of 5 becomes the display ":5".
    displayName = ':' + startAndListen(server, "Xvfb",
                                       {"-displayfd", "1", "-screen", "0", screen, "-noreset"});
    x = std::make_unique<Connection>(displayName);
    startWindowManager(frames);
}

Desktop::~Desktop() {
    // The connection has to go before the server does, because Xlib ends the whole process when it
    // finds its server gone. The window manager, also a client, is stopped before the server too.
    x.reset();
    for (QProcess* process : {&windowManager, &server}) {
        process->terminate();
        process->waitForFinished();
    }
}

void Desktop::startWindowManager(Frames frames) {
    QString theme;
    if (frames == Frames::Thick) {
        write(folder.filePath("thick/openbox-3/themerc"), "border.width: 9\npadding.height: 20\n");
        theme = "<theme><name>" + folder.filePath("thick") + "</name></theme>";
    }
    // No mouse bindings: they hold up every press, and a pointer that jumps away meanwhile, as no
    // hand can, takes the click with it.
    const QString settings = folder.filePath("rc.xml");
    write(settings, "<openbox_config><mouse/>" + theme + "</openbox_config>");

    // Its home is another folder than the one launch gives to programs, where a test may look for
    // files left behind.
    windowManager.setProcessEnvironment(environment(folder.path()));
    // Openbox runs the startup command once it is up, so the echoed line is the sign that windows
    // will be framed from now on.
    startAndListen(windowManager, "openbox",
                   {"--config-file", settings, "--startup", "echo ready"});
}

QProcessEnvironment Desktop::environment(const QString& homeFolder) const {
    // Starts out empty, so nothing but PATH is taken over from the test's own surroundings.
    // displayName must be set by now.
    QProcessEnvironment variables;
    variables.insert("PATH", qEnvironmentVariable("PATH"));
    variables.insert("LANG", "C.UTF-8");
    variables.insert("DISPLAY", displayName);
    // Left without an address, the D-Bus library starts a bus, which writes in the home folder.
    variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
        variables.insert(name, homeFolder);
    }
    return variables;
}

std::unique_ptr<QProcess> Desktop::launch(const QString& program) const {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment(home()));
    process->setWorkingDirectory(home());
    // Warnings on standard error are read together with the ordinary output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Returns without waiting for the program, so the caller has to watch for its window.
    process->start(program, {});
    return process;
}

// Takes in the events that have arrived and returns the whole log since the start, not just what
// is new.
const std::vector<Desktop::Change>& Desktop::changes() {
    // What comes and goes on the screen is the frame that the window manager puts a window in.
    const auto note = [this](Window frame, bool mapped) {
        // A frame not yet in the table is skipped, which also keeps windows without a frame out of
        // the log.
        if (const auto found = x->clientInFrame.find(frame); found != x->clientInFrame.end()) {
            log.push_back({found->second, mapped});
        }
    };
    // XNextEvent would block on an empty queue, so XPending is asked first each time.
    while (XPending(x->display) > 0) {
        XEvent event;
        XNextEvent(x->display, &event);
        // A window handed back to the root has no frame and must not enter the root in the table.
        if (event.type == ReparentNotify && event.xreparent.parent != x->root) {
            x->clientInFrame[event.xreparent.parent] = event.xreparent.window;
        } else if (event.type == MapNotify) {
            note(event.xmap.window, true);
        } else if (event.type == UnmapNotify) {
            note(event.xunmap.window, false);
        }
    }
    return log;
}

Desktop::WindowId Desktop::find(const QString& caption) {
    std::map<WindowId, bool> mapped;
    for (const Change& change : changes()) {
        // Later changes overwrite earlier ones, so what remains is whether each window is on the
        // screen now.
        mapped[change.window] = change.mapped;
    }
    for (const auto& [window, isMapped] : mapped) {
        XTextProperty title{};
        if (isMapped && XGetWMName(x->display, window, &title) != 0) {
            // Compared before the title is freed, and freed whether it matches or not.
            const bool matches = caption == reinterpret_cast<const char*>(title.value);
            XFree(title.value);
            if (matches) {
                return window;
            }
        }
    }
    return 0;
}

QRect Desktop::clientArea(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x->display, window, &attributes);
    QPoint corner;
    Window child = 0;
    // The attributes give a position relative to the parent, which is the frame, so the window's
    // own corner is translated to the root to get its place on the screen.
    XTranslateCoordinates(x->display, window, x->root, 0, 0, &corner.rx(), &corner.ry(), &child);
    return {corner, QSize(attributes.width, attributes.height)};
}

// Knows only the frames that changes() has already read, and gives an empty rectangle for a window
// without one.
QRect Desktop::outerArea(WindowId window) const {
    for (const auto& [frame, client] : x->clientInFrame) {
        if (client == window) {
            return clientArea(frame);
        }
    }
    return {};
}

QImage Desktop::grab(QRect area) const {
    // An area that reaches off the screen is an X error. The handler ignores it, and the null
    // image is what tells.
    XImage* image = XGetImage(x->display, x->root, area.x(), area.y(), area.width(), area.height(),
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the screen");
    }
    // X leaves the unused byte of a pixel undefined; three bytes a pixel compare reliably.
    QImage copy = QImage(reinterpret_cast<const uchar*>(image->data), area.width(), area.height(),
                         image->bytes_per_line, QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_RGB888);
    XDestroyImage(image);
    return copy;
}

void Desktop::click(QPoint onScreen, Button button) const {
    XTestFakeMotionEvent(x->display, 0, onScreen.x(), onScreen.y(), CurrentTime);
    for (const int down : {True, False}) {
        XTestFakeButtonEvent(x->display, static_cast<unsigned>(button), down, CurrentTime);
    }
    // Waits until the server has handled the events, not until the program has reacted, so callers
    // have to poll for the effect.
    XSync(x->display, False);
}

void Desktop::key(const char* name) const {
    // A key code carries no Shift, so the name of a capital letter would type the small one.
    const KeyCode code = XKeysymToKeycode(x->display, XStringToKeysym(name));
    for (const int down : {True, False}) {
        XTestFakeKeyEvent(x->display, code, down, CurrentTime);
    }
    XSync(x->display, False);
}

// Asks the window manager to close the window, as a click on the frame's close button would, so
// the program gets to end in its own way.
void Desktop::close(WindowId window) const {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(x->display, "_NET_CLOSE_WINDOW", False);
    request.xclient.format = 32;
    // The mask is what brings the message to the window manager, the one client that holds it on
    // the root.
    XSendEvent(x->display, x->root, False, SubstructureRedirectMask, &request);
    XSync(x->display, False);
}
