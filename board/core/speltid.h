#pragma once

/// The clock's arithmetic. A time of day is in seconds since midnight.
namespace speltid {

/// The nearest whole second; a half goes to the even one.
int avrunda(double sekunder);

/// Whole seconds from `startTid` to `nu`, also when midnight lies between them.
int geSekunder(int startTid, double nu);

} // namespace speltid
