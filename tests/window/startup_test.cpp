#include "form_fixture.h"

TEST_F(FormTest, ScreenshotAfterStartup) {
  Screenshot("form1_start.png");
}
