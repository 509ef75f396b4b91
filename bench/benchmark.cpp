// Measures the game against an empty window and against its own pauses, and prints medians.

#include "board/matt.h"
#include "tests/support/player.h"
#include "tests/support/running_game.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Samples = std::vector<double>;

// An odd count gives the median a true middle sample, the eleventh of 21 once sorted.
constexpr int rounds = 21;
constexpr double memoryBudget = 16;
// The time one picture stays up at 60 per second, about 16.67 ms.
constexpr double frame = 1000.0 / 60;

// The samples are taken by value, so sorting leaves the caller's order alone. An even count yields
// the upper of the two middle values: of eight samples, index 4, the fifth smallest. There must be
// at least one sample.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, double value, const char* unit) {
    std::printf("%-52s %8.2f %s\n", what, value, unit);
}

// The target is an upper limit that still counts as met when the value equals it, which is what
// makes a target of 0 reachable.
void report(const char* what, double value, const char* unit, double target) {
    std::printf("%-52s %8.2f %-3s at most %5.2f: %s\n", what, value, unit, target,
                value <= target ? "met" : "MISSED");
}

// A wait that fails becomes an exception, which main turns into a message and a failing exit code.
void await(const std::function<bool()>& condition) {
    if (!eventually(condition)) {
        throw std::runtime_error("timed out");
    }
}

/// A number from the status file of a process or a thread.
double status(const QString& folder, const QByteArray& field) {
    QFile file(folder + "/status");
    if (!file.open(QFile::ReadOnly)) {
        throw std::runtime_error("cannot read " + folder.toStdString());
    }
    const QByteArray text = file.readAll();
    // The leading newline pins the match to a whole field name; without it,
    // "voluntary_ctxt_switches" would also match inside "nonvoluntary_ctxt_switches". The 2 covers
    // the newline and the colon, and stod skips the blanks before the number and stops at a unit
    // after it.
    return std::stod(text.mid(text.indexOf('\n' + field + ':') + field.size() + 2).toStdString());
}

double residentMegabytes(qint64 process) {
    // The kernel counts VmRSS in units of 1024 bytes, while the report uses decimal megabytes:
    // 50000 becomes 51.2.
    return status(QString("/proc/%1").arg(process), "VmRSS") * 1024 / 1e6;
}

// The status file of a process covers its main thread alone, so the counts of all entries under
// task are added up.
double wakeUps(qint64 process) {
    const QDir threads(QString("/proc/%1/task").arg(process));
    double count = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        count += status(threads.filePath(thread), "voluntary_ctxt_switches");
    }
    return count;
}

/// Returns the megabytes that the game starts with above the empty window.
double measureLaunch(Desktop& desktop) {
    Samples emptyTime;
    Samples emptyMemory;
    Samples gameTime;
    Samples gameMemory;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<QProcess> empty;
        emptyTime.push_back(timed([&] {
            empty = desktop.launch(EMPTY_WINDOW);
            await([&] {
                const Desktop::WindowId window = desktop.find("Empty");
                // The last pixel of the client area is sampled, so the window must be painted
                // right out to its far corner.
                const QRect corner(desktop.clientArea(window).bottomRight(), QSize(1, 1));
                return window != 0 && desktop.grab(corner).pixelColor(0, 0) == Qt::green;
            });
        }));
        // Both programs get the same 100 ms before their memory is read, which keeps the two
        // figures comparable.
        std::this_thread::sleep_for(100ms);
        emptyMemory.push_back(residentMegabytes(empty->processId()));
        desktop.close(desktop.find("Empty"));
        // The old process must be gone before the game is timed, or it would compete with it, and
        // the next round's search for "Empty" could find the old window.
        empty->waitForFinished();

        // The optional lets the game be built inside the timed call and still outlive it for the
        // memory reading.
        std::optional<RunningGame> game;
        gameTime.push_back(timed([&] { game.emplace(desktop); }));
        std::this_thread::sleep_for(100ms);
        gameMemory.push_back(residentMegabytes(game->process->processId()));
        game->close();
    }
    report("launch, empty window", median(emptyTime), "ms");
    report("launch, game", median(gameTime), "ms");
    report("  game / empty window", median(gameTime) / median(emptyTime), "x", 2);
    report("resident memory, empty window", median(emptyMemory), "MB");
    report("resident memory, game", median(gameMemory), "MB");
    const double extraMemory = median(gameMemory) - median(emptyMemory);
    report("  game - empty window", extraMemory, "MB", memoryBudget);
    return extraMemory;
}

void measureTheRunningProgram(Desktop& desktop) {
    RunningGame game(desktop);
    const qint64 process = game.process->processId();

    // One second of settling keeps the work of starting up out of the count.
    std::this_thread::sleep_for(1s);
    const double before = wakeUps(process);
    std::this_thread::sleep_for(5s);
    report("wake-ups in 5 s with a level ready", wakeUps(process) - before, "", 0);

    // Only the press and the wait for the flag are timed. The restart then has to be seen on the
    // screen before returning, since a flag left over from one round would end the next wait at
    // once.
    const auto flagAndRestart = [&] {
        const double press = timed([&] {
            game.click(90, Desktop::Button::Right);
            await([&] { return game.shows(90, Knappbild::Flagga); });
        });
        game.click(matt::geTidtagare(nivaer[0]).center());
        await([&] { return game.shows(90, Knappbild::Tackt); });
        return press;
    };
    Samples presses(rounds);
    std::ranges::generate(presses, flagAndRestart);
    report("a press to its cell on the screen", median(presses), "ms", frame);

    // Each sample is the growth over one batch of 1000 starts. With five batches and a target of
    // 0, at least three must show no growth.
    Samples gains(5);
    std::ranges::generate(gains, [&] {
        const double memory = residentMegabytes(process);
        for (int start = 0; start < 1000; ++start) {
            flagAndRestart();
        }
        return residentMegabytes(process) - memory;
    });
    report("memory gained by a thousand level starts", median(gains), "MB", 0);
    // The sum has no target; it shows growth that a few batches hold and the median hides. The 0.0
    // keeps the addition in doubles, where a plain 0 would cut off the fractions.
    report("  by all five thousand", std::accumulate(gains.begin(), gains.end(), 0.0), "MB");
    game.close();
}

/// Paints what is due and waits until the display has taken it.
void paint() {
    QGuiApplication::sync();
}

// A picture takes memory only once it has been drawn, so the most is used after a whole run.
// The figure adds what two processes measured, and swings by half a megabyte between runs.
void measureAWholeRun(double extraMemoryAtLaunch) {
    Player player;
    paint();
    // Read after the first painting, so that the gain holds only what playing the levels adds and
    // not the cost of the window itself.
    const double before = residentMegabytes(QApplication::applicationPid());
    for (std::size_t level = 0; level < nivaer.size(); ++level) {
        player.win();
        player.push("Tidtagare");
        paint();
    }
    const double gained = residentMegabytes(QApplication::applicationPid()) - before;
    report("game - empty window, after all sixteen levels", extraMemoryAtLaunch + gained, "MB",
           memoryBudget);
}

void measurePausesAndTheLargestLevel() {
    // Counted from 0: 454 by 550 pixels give 16 columns and 22 rows, 352 cells. The loop below
    // plays levels 0 to 7, which leaves this one ready for the timing of starts.
    constexpr int largestLevel = 8;
    std::vector<std::chrono::steady_clock::time_point> pauseStarts;
    Player player;
    // Notes when each pause begins and then really sleeps through it, so the clock readings
    // include the pauses.
    player.duringPause = [&] {
        pauseStarts.push_back(std::chrono::steady_clock::now());
        std::this_thread::sleep_for(player.pauses.back());
    };

    // With every mine at the bottom, one press floods the whole board and then reveals it.
    Samples floods;
    Samples reveals;
    for (int level = 0; level < largestLevel; ++level) {
        const int cells = player.cellCount();
        // Both lists are emptied together, because an index into one is used in the other.
        pauseStarts.clear();
        player.pauses.clear();
        // The first level has 168 cells and 17 mines, so the range runs from 152 to 168.
        player.draw(range(cells - nivaer.at(level).geAntalMinor() + 1, cells));

        const auto start = std::chrono::steady_clock::now();
        player.open(1);
        paint();
        const auto end = std::chrono::steady_clock::now();

        // The flood's pauses last 15 ms and come first, so their count is also the index of the
        // first pause of the reveal.
        const auto floodPauses = std::ranges::count(player.pauses, 15ms);
        const auto revealStart = pauseStarts.at(floodPauses);
        // Dividing one duration by another gives a plain ratio: 100 pauses make 1500 ms, and a
        // flood of 1600 ms gives 1.07, within the limit of 1.1.
        floods.push_back(Milliseconds(revealStart - start) / (floodPauses * 15ms));
        reveals.push_back(Milliseconds(end - revealStart) / (cells * 10ms));
        player.push("Tidtagare");
        paint();
    }
    report("a flood / the sum of its pauses", median(floods), "x", 1.1);
    report("a reveal / the sum of its pauses", median(reveals), "x", 1.1);

    Samples starts(rounds);
    std::ranges::generate(starts, [&] {
        return timed([&] {
            player.push("Tidtagare");
            paint();
        });
    });
    report("a start of the largest level, painted", median(starts), "ms", frame);
}

} // namespace

// The try block spans the whole function, so a failure in any measurement ends the run here.
int main(int argc, char** argv) try {
    Desktop desktop;
    const double extraMemory = measureLaunch(desktop);
    measureTheRunningProgram(desktop);

    // No outsider can win a level, so the rest is measured on a game window within this process.
    qputenv("DISPLAY", desktop.name().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QApplication application(argc, argv);
    measureAWholeRun(extraMemory);
    measurePausesAndTheLargestLevel();
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return EXIT_FAILURE;
}
