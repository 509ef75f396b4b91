// A step of the build: saves the picture in the first file in the format that the second names.

#include <QImage>

#include <cstdlib>

int main(int argc, char** argv) {
    return argc == 3 && QImage(argv[1]).save(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
