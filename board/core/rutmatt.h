#pragma once

/// How the cells lie on the board, in pixels.
namespace rutmatt {

inline constexpr int bredd = 25;
inline constexpr int hojd = 29;
inline constexpr int kolumnsteg = 26;
inline constexpr int radsteg = 23;

/// How much further right the odd rows begin.
inline constexpr int halvsteg = kolumnsteg / 2;

} // namespace rutmatt
