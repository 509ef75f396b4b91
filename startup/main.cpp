#include "startup/datatyper.h"

#include <QApplication>

#include <algorithm>

int main(int argc, char** argv) {
    // The game has no options, so Qt gets to see the program's name and nothing more.
    argc = std::min(argc, 1);
    const QApplication applikation(argc, argv);

    const Datatyper::Program program = Datatyper::Main();
    return QApplication::exec();
}
