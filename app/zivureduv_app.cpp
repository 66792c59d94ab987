#include "app/zivureduv_app.h"

#include "app/main_frame.h"

#include <QCoreApplication>

namespace zv {

Czivureduv4App::Czivureduv4App() = default;

Czivureduv4App::~Czivureduv4App() = default;

bool Czivureduv4App::initInstance() {
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("zivureduv4");
    frame_ = std::make_unique<CMainFrame>(generator_);
    frame_->move(50, 50);
    frame_->show();
    return true;
}

} // namespace zv
