// The yardstick: the least that a Qt Widgets program can be, at the size of the first level.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    // A colour of its own lets the benchmark see when it has been drawn.
    window.setPalette(QColor(Qt::green));
    window.resize(402, 340);
    window.show();
    return QApplication::exec();
}
