// zv-picturegen: draws the program's pictures into the shipped data folder at build time.
//
//   zv-picturegen --output FOLDER
#include "tools/picturegen/picture_sets.h"

#include <QDir>
#include <QGuiApplication>

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--output") != 0) {
        std::cerr << "usage: zv-picturegen --output FOLDER\n";
        return 64;
    }
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(".")) {
        std::cerr << "cannot make " << argv[2] << '\n';
        return 1;
    }
    try {
        zv::pictures::drawRansomLetters(out);
        zv::pictures::drawBoardPictures(out);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
