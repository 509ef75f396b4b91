/*
 * Runs the test suite under one QApplication, drawing offscreen and ignoring any inherited scale
 * factor.
 */
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
