/*
 * Finds the program's pictures by trying three folders in a fixed order and can paint one
 * stretched over a window. A missing file, or one that exists but does not load, is skipped so the
 * next folder gets its turn.
 */
#include "app/pictures.h"

#include "home/home_folder.h"

#include <QFile>
#include <QPainter>
#include <QWidget>

namespace zv {

QPixmap loadPicture(const QString& name) {
    // The name is upper-cased before the lookup, so "logo" and "Logo" both look for
    // "pictures/LOGO.png".
    const QString fileName = "pictures/" + name.toUpper() + ".png";
    const QStringList folders{QString::fromStdString(homeFolder()) + "/",
                              QStringLiteral(ZV_DATA_DIR "/"), QStringLiteral(":/")};
    for (const QString& folder : folders) {
        if (QFile::exists(folder + fileName)) {
            QPixmap picture(folder + fileName);
            if (!picture.isNull()) {
                return picture;
            }
        }
    }
    return QPixmap();
}

bool paintStretched(QWidget& window, const QPixmap& picture) {
    if (picture.isNull()) {
        return false;
    }
    QPainter(&window).drawPixmap(window.rect(), picture);
    return true;
}

} // namespace zv
