#pragma once

#include "support/fake_dialogs.h"
#include "support/scoped_home.h"

#include "app/main_window/main_form.h"
#include "app/shell/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The main window on a fresh home folder, its dialogs answered by a FakeDialogs.
class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        auto dialogs = std::make_unique<FakeDialogs>();
        dialogs_ = dialogs.get();
        frame_ = std::make_unique<zv::MainWindow>(generator_, std::move(dialogs));
        frame_->show();
        QApplication::setActiveWindow(frame_.get());
    }

    zv::MainForm& form() { return frame_->form(); }
    zv::QtTextArea& area() { return form().textArea(); }
    FakeDialogs& dialogs() { return *dialogs_; }
    template <class Widget> Widget* control(int id) { return form().control<Widget>(id); }

    void setText(const QString& text) { area().setPlainText(text); }
    QString text() { return area().toPlainText(); }
    // Puts the keyboard focus in the text area, as a click into it does.
    void focusTextArea() {
        area().setFocus();
        QApplication::processEvents();
    }

    ScopedHome home_;
    zv::RandomGenerator generator_;
    FakeDialogs* dialogs_ = nullptr;
    std::unique_ptr<zv::MainWindow> frame_;
};
