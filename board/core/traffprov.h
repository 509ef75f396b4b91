#pragma once

#include "board/core/rutnat.h"

/// The hit test: from a pointer position to a cell number, or to `ingenRuta`.
namespace traffprov {

/// The cell under the pixel (x, y), counted from the board's top-left corner. Three samples along
/// a short diagonal vote; the middle one wins unless the outer two agree against it.
int rostaRuta(const Rutnat& rutnat, int x, int y);

/// The cell whose centre is nearest to one sample. Here y counts from 8 pixels above the board,
/// which puts every centre on a corner of a lattice half a cell wide and one row high.
int klickadRuta(const Rutnat& rutnat, int x, int y);

} // namespace traffprov
