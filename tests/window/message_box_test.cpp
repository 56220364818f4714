// The program's message boxes keep their text as far from the right edge as
// from the left, read from the rendered box.
#include "message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform_look.h"

namespace {

// The columns of the first and last pixel darker than mid grey above the
// button row.
std::pair<int, int> InkColumns(const QImage& img, int bottom) {
  int left = img.width(), right = -1;
  for (int y = 0; y < bottom; ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

}  // namespace

TEST(MessageBox, TextKeepsOffBothEdges) {
  InstallPlatformLook();
  // The final box of a career with the longest verdict, and a short box.
  const char* texts[] = {
      "Ваша лодка потоплена.\n"
      "Общий тоннаж потопленных кораблей:  123456 тонн\n"
      "Незначительная победа. Вы получили уважение вашего экипажа и коллег.. Посмертно",
      "Ошибка в выборе патруля:  13",
  };
  for (const char* text : texts) {
    auto box = MakeMessageBox(QMessageBox::NoIcon, "Конец игры", QString::fromUtf8(text), nullptr);
    box->show();
    QApplication::processEvents();
    QLabel* label = nullptr;
    for (QLabel* l : box->findChildren<QLabel*>())
      if (l->isVisible() && l->text() == QString::fromUtf8(text)) label = l;
    ASSERT_NE(label, nullptr) << text;
    const int leftGap = label->geometry().left();
    EXPECT_GE(box->width() - 1 - label->geometry().right(), leftGap) << text;
    const auto [inkLeft, inkRight] = InkColumns(box->grab().toImage(), label->geometry().bottom());
    ASSERT_LT(inkLeft, inkRight) << text;
    EXPECT_GE(box->width() - 1 - inkRight, inkLeft - 2) << text;
  }
}
