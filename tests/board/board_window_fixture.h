#pragma once

#include "support/fake_dialogs.h"
#include "support/scoped_home.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTest>
#include <QVariant>
#include <QWebEngineView>

#include <gtest/gtest.h>

// Long enough for the web engine's first start on a busy machine; nothing is timed.
constexpr int BROWSER_TIMEOUT_MS = 120000;

// Copies the board's companion files from the shipped data into the home folder, as start-up
// does.
inline void installBoardFiles(const QString& home) {
    const QDir shipped(QStringLiteral(ZV_DATA_DIR "/jumble"));
    QDir(home).mkpath("jumble");
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), home + "/jumble/" + name);
}

// Runs a script in the page and gives its value.
inline QVariant evaluate(QWebEngineView& view, const QString& script) {
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, BROWSER_TIMEOUT_MS)) << script.toStdString();
    return result;
}

// Waits until the script's value is true.
inline bool waitUntil(QWebEngineView& view, const QString& script) {
    return QTest::qWaitFor([&] { return evaluate(view, script).toBool(); }, BROWSER_TIMEOUT_MS);
}

// The point of the page that the script gives as [x, y], in the browser's own pixels.
inline QPoint pagePoint(QWebEngineView& view, const QString& script) {
    const QVariantList xy = evaluate(view, script).toList();
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
}

// The widget that takes the browser's mouse input.
inline QWidget& mouseTarget(QWebEngineView& view) {
    return view.focusProxy() ? *view.focusProxy() : view;
}

// Moves the mouse over the page until the page sees it move, so that the clicks and drags
// that follow reach it.
inline bool waitForMouseInput(QWebEngineView& view) {
    evaluate(view, "window.mouseSeen = false; document.addEventListener('pointermove', "
                   "function () { window.mouseSeen = true; });");
    int step = 0;
    return QTest::qWaitFor(
        [&] {
            QTest::mouseMove(&mouseTarget(view), QPoint(300 + step % 2, 100));
            ++step;
            return evaluate(view, "window.mouseSeen").toBool();
        },
        BROWSER_TIMEOUT_MS);
}

// A press, a move in several steps and a release, as a hand drags.
inline void dragMouse(QWebEngineView& view, QPoint from, QPoint to) {
    QWidget& target = mouseTarget(view);
    QTest::mouseMove(&target, from);
    QTest::mousePress(&target, Qt::LeftButton, {}, from);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(&target, from + (to - from) * i / steps);
        QTest::qWait(10);
    }
    QTest::mouseRelease(&target, Qt::LeftButton, {}, to);
}
