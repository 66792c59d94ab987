/*
 * Test fixture that builds track windows on demand and drives them with focus and key helpers.
 * window() creates track 1 lazily on first use, shows it and makes it the active window, so any
 * helper that reaches the window, its text area or its dialogs brings it into being. Each window
 * from makeWindow adds its own FakeDialogs to ownerDialogs_.windowDialogs, and dialogs_ follows
 * the newest one.
 */
#pragma once

#include "support/fake_dialogs.h"
#include "support/scoped_home.h"

#include "app/text_area/qt_text_area.h"
#include "app/tracks/track_window.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>

// A track window on a fresh home folder, its dialogs answered by a FakeDialogs.
class TrackWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<zv::TrackWindow> makeWindow(int track) {
        auto window = std::make_unique<zv::TrackWindow>(track, generator_, ownerDialogs_,
                                                        "/nowhere/words54.db");
        // The window's own dialogs are the last entry its constructor added, so each later
        // makeWindow call repoints dialogs_ at the newest window.
        dialogs_ = ownerDialogs_.windowDialogs.back();
        return window;
    }

    zv::TrackWindow& window() {
        if (!window_) {
            window_ = makeWindow(1);
            window_->showTrack();
            QApplication::setActiveWindow(window_.get());
        }
        return *window_;
    }
    zv::QtTextArea& area() { return window().textArea(); }
    FakeDialogs& dialogs() {
        // Calling window() first ensures dialogs_ has been set before it is dereferenced.
        window();
        return *dialogs_;
    }
    template <class Widget> Widget* control(int id) { return window().control<Widget>(id); }

    void setText(const QString& text) { area().setPlainText(text); }
    QString text() { return area().toPlainText(); }
    void focus(QWidget* widget) {
        widget->setFocus();
        QApplication::processEvents();
    }
    // A key pressed and released on the widget with the keyboard focus.
    void press(Qt::Key key) {
        // With no widget focused, the key goes to the window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier,
                       key == Qt::Key_Tab ? "\t" : (key == Qt::Key_Return ? "\r" : ""));
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so window_ goes first, before the dialogs, generator
    // and home folder it was built with.
    ScopedHome home_;
    zv::RandomGenerator generator_;
    FakeDialogs ownerDialogs_;
    FakeDialogs* dialogs_ = nullptr;
    std::unique_ptr<zv::TrackWindow> window_;
};
