#include "app/zivureduv_app.h"

#include "home/home_folder_setup.h"
#include "app/main_frame.h"
#include "home/home_folder.h"

#include <QCoreApplication>

namespace zv {

Czivureduv4App::Czivureduv4App() = default;

Czivureduv4App::~Czivureduv4App() = default;

bool Czivureduv4App::initInstance() {
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("zivureduv4");
    // A home folder that cannot be made leaves the commands that need its files to report
    // them missing; the window itself still works.
    setUpHomeFolder(homeFolder(), ZV_DATA_DIR);
    frame_ = std::make_unique<CMainFrame>(generator_);
    frame_->move(50, 50);
    frame_->show();
    return true;
}

} // namespace zv
