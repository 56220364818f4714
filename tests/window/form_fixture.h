// A real main window after start-up, with message boxes recorded instead of
// shown, and small helpers to reach and click its controls. The dice are the
// test's: draws it scripts come first, then a fixed seed takes over.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "click_label.h"
#include "command_button.h"
#include "form1.h"
#include "game.h"
#include "scripted_random.h"
#include "text_forms.h"

inline std::string Utf8(const QString& s) { return s.toStdString(); }

// A press and release of the left button in the middle of the widget.
inline void Click(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QPointF local(w->width() / 2.0, w->height() / 2.0);
  QPointF global = w->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

class FormTest : public testing::Test {
 public:
  // The dice after the scripted draws.
  static constexpr float kSeed = 1939;

 protected:
  void SetUp() override {
    rng.ThenSeeded(kSeed);
    game.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    BeforeLoad();
    form.messageBoxHook = [this](const std::string& text, const std::string& title) {
      boxes.emplace_back(text, title);
    };
    form.FormLoad();
  }

  // Runs before the load event: a test may script the start-up's dice here.
  virtual void BeforeLoad() {}

  template <class T>
  T* Find(const char* name) {
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  ClickLabel* Label(const char* name) { return Find<ClickLabel>(name); }
  CommandButton* Button(const char* name) { return Find<CommandButton>(name); }
  std::string Caption(const char* name) { return Utf8(Label(name)->Caption()); }
  // The captions of the enabled command buttons, in layout order.
  std::vector<std::string> EnabledCommands() {
    std::vector<std::string> out;
    for (CommandButton* b : form.findChildren<CommandButton*>(Qt::FindDirectChildrenOnly))
      if (b->isEnabled()) out.push_back(b->objectName().toStdString());
    return out;
  }
  // Saves a picture of the window beside the test programs' folder.
  void Screenshot(const char* file) {
    form.ShowCentred();
    QApplication::processEvents();
    QString path = QCoreApplication::applicationDirPath() + "/../" + file;
    EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
  }

  ScriptedRandom rng;
  Game game{rng};
  Form1 form{game};
  GameState& s = game.s;
  std::vector<std::pair<std::string, std::string>> boxes;
};
