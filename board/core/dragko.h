#pragma once

#include <functional>
#include <queue>

/// Plays the player's moves one at a time. A move may pause and let the window handle its events;
/// moves that arrive then wait their turn instead of running inside it.
class Dragko {
public:
    using Drag = std::function<void()>;

    /// Plays `drag` now or, while another move is under way, after those that came before it.
    void spela(Drag drag);

    /// Forgets the moves that wait.
    void rensa() { vantande = {}; }

private:
    std::queue<Drag> vantande;
    bool upptagen = false;
};
