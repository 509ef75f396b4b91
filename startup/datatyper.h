#pragma once

#include "board/spelplan.h"
#include "startup/splashscreen.h"

#include <memory>

namespace Datatyper {

/// The program's two windows. Both live until the process ends.
struct Program {
    std::unique_ptr<Splashscreen> splashscreen;
    std::unique_ptr<Spelplan> spelplan;
};

/// Shows the splash, loads the game behind it and shows the game window, which takes over from
/// the splash as soon as it is on screen. Closing the game window then ends the process.
[[nodiscard]] Program Main();

} // namespace Datatyper
