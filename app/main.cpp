#include "app/zivureduv_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zv::Czivureduv4App zivureduv;
    if (!zivureduv.initInstance())
        return 1;
    return application.exec();
}
