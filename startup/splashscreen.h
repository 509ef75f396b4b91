#pragma once

#include "platform/bilder.h"
#include "platform/fonster.h"

#include <QLabel>

/// The title picture with the version on it: frameless, centred and absent from the task bar.
class Splashscreen : public Fonster {
public:
    Splashscreen();

private:
    Bildyta Image1{this};
    QLabel version{this};
};
