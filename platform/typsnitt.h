#pragma once

#include <QFont>

/// The game's fonts. The layout is in pixels, so a point is 4/3 pixel whatever the screen claims.
/// Liberation Sans, in which every text fits its control, stands in for a missing family.
namespace typsnitt {

QFont arialBlack(double punkter);
QFont fetSansSerif(double punkter);

/// For the controls that name no font of their own: 12 pixels.
QFont standard();

} // namespace typsnitt
