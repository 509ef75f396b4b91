/*
 * Lays out the title window at a fixed size, which has to be set before centrera uses it, with the
 * version label on top of the picture.
 */
#include "startup/splashscreen.h"

#include "board/texter.h"
#include "platform/typsnitt.h"

Splashscreen::Splashscreen() : Fonster(Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(500, 386);
    centrera();

    Image1.setGeometry(8, 8, 480, 363);
    Image1.sattBild(bilder::laddaSplash());

    version.setGeometry(288, 192, 121, 33);
    version.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    version.setFont(typsnitt::arialBlack(12));
    version.setText(texter::version);
}
