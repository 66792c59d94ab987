/*
 * Finds the program's pictures on disk and paints them. loadPicture tries the home folder before
 * the shipped data folder and, on a sharp screen, the @2x file before the plain one in each
 * folder, returning the first file that loads. The other functions stretch a picture over a
 * window, build the icon and mask a picture's corner colour.
 */
#include "app/widgets/pictures.h"

#include "home/home_folder.h"
#include "home/shipped_data.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

namespace zv {

QPixmap loadPicture(const QString& name) {
    return loadPicture(name, qGuiApp->devicePixelRatio());
}

QPixmap loadPicture(const QString& name, double devicePixelRatio) {
    const QString stem = "/pictures/" + name.toUpper();
    const bool sharp = devicePixelRatio > 1.0;
    for (const std::string& folder : {homeFolder(), shippedDataFolder()}) {
        const QString path = QString::fromStdString(folder) + stem;
        // A @2x file that exists but fails to load falls through to the plain file of the same
        // folder, not to the next folder.
        if (sharp && QFile::exists(path + "@2x.png")) {
            QPixmap picture(path + "@2x.png");
            if (!picture.isNull()) {
                // Ratio 2 halves the reported size: a 64-pixel-wide file takes 32 pixels of room,
                // as its plain picture would.
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
        if (QFile::exists(path + ".png")) {
            const QPixmap picture(path + ".png");
            if (!picture.isNull())
                return picture;
        }
    }
    return QPixmap();
}

void paintStretched(QPainter& painter, const QSize& client, const QPixmap& picture) {
    if (!picture.deviceIndependentSize().toSize().isEmpty())
        painter.drawPixmap(QRect(QPoint(0, 0), client), picture);
}

bool paintStretched(QWidget& window, const QPixmap& picture) {
    if (picture.isNull())
        return false;
    QPainter painter(&window);
    paintStretched(painter, window.size(), picture);
    return true;
}

QIcon programIcon() {
    QIcon icon;
    const QDir theme(QString::fromStdString(shippedDataFolder()) + "/icons/hicolor");
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        icon.addFile(theme.filePath(size + "/apps/zivureduv.png"));
    return icon;
}

QPixmap withTransparentCorner(QPixmap picture) {
    if (!picture.isNull())
        picture.setMask(
            picture.createMaskFromColor(picture.toImage().pixelColor(0, 0), Qt::MaskInColor));
    return picture;
}

} // namespace zv
