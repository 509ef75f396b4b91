#include "startup/datatyper.h"

#include <QApplication>

#include <cstdlib>

Datatyper::Program Datatyper::Main() {
    auto splashscreen = std::make_unique<Splashscreen>();
    splashscreen->visaOchRita();

    auto spelplan = std::make_unique<Spelplan>(verkligOmvarld());
    spelplan->narRitad([splash = splashscreen.get()] { splash->hide(); });
    spelplan->show();

    // Leaving the event loop would wait for a flood or a reveal to end, and nothing needs saving.
    QObject::connect(qApp, &QApplication::lastWindowClosed, [] { std::_Exit(EXIT_SUCCESS); });

    return {std::move(splashscreen), std::move(spelplan)};
}
