/*
 * A nested call to spela only queues its move; the outermost call's loop plays it.
 */
#include "board/core/dragko.h"

#include <utility>

void Dragko::spela(Drag drag) {
    vantande.push(std::move(drag));
    if (upptagen) {
        return;
    }
    upptagen = true;
    while (!vantande.empty()) {
        const Drag nasta = std::move(vantande.front());
        vantande.pop();
        nasta();
    }
    upptagen = false;
}
