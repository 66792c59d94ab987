#include "app/shell/application.h"

#include "app/shell/main_window.h"
#include "app/shell/session_keeper.h"
#include "app/widgets/pictures.h"
#include "home/home_folder.h"
#include "home/home_folder_setup.h"
#include "home/shipped_data.h"

#include <QGuiApplication>

namespace zv {

Application::Application(std::unique_ptr<ShellDialogs> dialogs) : dialogs_(std::move(dialogs)) {}

Application::~Application() = default;

bool Application::start(SessionKeeping keeping) {
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("zivureduv4");
    // The desktop names the windows after the program's menu entry and shows its icon.
    QGuiApplication::setDesktopFileName("zivureduv");
    QGuiApplication::setWindowIcon(programIcon());
    const HomeFolderSetUp homeSetUp = setUpHomeFolder(homeFolder(), shippedDataFolder());
    window_ = std::make_unique<MainWindow>(generator_, std::move(dialogs_));
    window_->move(50, 50);
    window_->show();
    // The window works without the home folder; the commands that need its files report
    // them missing when they run.
    if (!homeSetUp)
        window_->dialogs().showMessage(
            homeSetUp.problem +
                "\n\nZivureduv starts without it: the commands that need the word database, the "
                "user guide or the other files of the program will report them missing.",
            "Zivureduv home folder");
    if (keeping == SessionKeeping::On) {
        session_ = new SessionKeeper(*window_, QString::fromStdString(homeFolder()));
        session_->start();
    }
    return true;
}

} // namespace zv
