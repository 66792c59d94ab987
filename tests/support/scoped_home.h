#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// A fresh temporary home folder for the program while the object lives; the previous
// ZIVUREDUV_HOME comes back afterwards.
class ScopedHome {
  public:
    ScopedHome()
        : hadHome_(qEnvironmentVariableIsSet("ZIVUREDUV_HOME")),
          previous_(qgetenv("ZIVUREDUV_HOME")) {
        qputenv("ZIVUREDUV_HOME", folder_.path().toUtf8());
    }
    ~ScopedHome() {
        if (hadHome_) {
            qputenv("ZIVUREDUV_HOME", previous_);
        } else {
            qunsetenv("ZIVUREDUV_HOME");
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    QString path() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
    bool hadHome_;
    QByteArray previous_;
};
