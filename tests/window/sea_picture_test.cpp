// The background picture of the sea area, loaded only from a readable file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "form_fixture.h"
#include "temp_folder.h"

class SeaPictureTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    game.ProgramFolder = folder.path().toStdString();
    QDir(folder.path()).mkdir("img");
    s.patrol.PatrolIdx = 1;
    s.patrol.RoutePos = 1;  // table 12
  }
  QString Img(const char* file) { return folder.path() + "/img/" + file; }
  QTemporaryDir folder;
};

TEST_F(SeaPictureTest, MissingFileLeavesTheBackground) {
  qint64 before = form.Background().cacheKey();
  form.ShowSeaPicture();
  EXPECT_EQ(form.PicturePath(), folder.path().toStdString() + "/img/uboat12.jpg");
  EXPECT_EQ(form.Background().cacheKey(), before);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SeaPictureTest, PresentFileBecomesTheBackgroundAtItsOwnSize) {
  QImage sea(1500, 900, QImage::Format_RGB32);
  sea.fill(QColor(20, 60, 90));
  ASSERT_TRUE(sea.save(Img("uboat12.jpg")));
  form.ShowSeaPicture();
  EXPECT_EQ(form.Background().size(), QSize(1500, 900));

  // In port the port picture follows; with it missing the last one stays.
  s.patrol.RoutePos = 0;
  form.ShowSeaPicture();
  EXPECT_EQ(form.PicturePath(), folder.path().toStdString() + "/img/uboat0.jpg");
  EXPECT_EQ(form.Background().size(), QSize(1500, 900));
}

// Half a box out still uses the whole box's picture.
TEST_F(SeaPictureTest, HalfBoxesUseTheWholeBox) {
  s.patrol.RoutePos = 3.5f;
  form.ShowSeaPicture();
  EXPECT_EQ(form.PicturePath(), folder.path().toStdString() + "/img/uboat3.jpg");
}

TEST_F(SeaPictureTest, CorruptFileLeavesTheBackgroundSilently) {
  QFile bad(Img("uboat12.jpg"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture at all");
  bad.close();
  qint64 before = form.Background().cacheKey();
  std::string text = form.MessageText();
  form.ShowSeaPicture();
  EXPECT_EQ(form.Background().cacheKey(), before);
  EXPECT_EQ(form.MessageText(), text);
  EXPECT_TRUE(boxes.empty());
}

// A folder of the picture's name is not a file.
TEST_F(SeaPictureTest, FolderIsNotAFile) {
  QDir(folder.path()).mkpath("img/uboat12.jpg");
  EXPECT_FALSE(form.bFileExists(Img("uboat12.jpg").toStdString()));
  EXPECT_FALSE(form.bFileExists(Img("uboat7.jpg").toStdString()));
}

// Until the first load the window shows its stored start picture: the part
// of it that the fixed window covers.
TEST_F(FormTest, StartPictureIsTheFirstBackground) {
  EXPECT_EQ(form.Background().size(), QSize(1390, 839));
  EXPECT_EQ(form.Background().size(), form.size());
  EXPECT_EQ(form.PicturePath(), "");
}

// A program folder whose name is not UTF-8 ("Игра" in Windows-1251): the
// ship list and the pictures load from it all the same.
TEST(SeaPictureFolder, ANameThatIsNotUtf8) {
  const TempFolder temp("sea_picture_\xC8\xE3\xF0\xE0");
  const std::filesystem::path& folder = temp.path;
  std::filesystem::create_directories(folder / "img");
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  std::filesystem::copy_file(bin + "/t1-t5.csv", folder / "t1-t5.csv");
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImage sea(1500, 900, QImage::Format_RGB32);
  sea.fill(QColor(20, 60, 90));
  ASSERT_TRUE(sea.save(&buffer, "JPG"));
  std::ofstream(folder / "img" / "uboat12.jpg", std::ios::binary)
      .write(jpeg.constData(), jpeg.size());

  ScriptedRandom rng;
  rng.ThenSeeded(1939);
  Game game(rng);
  Form1 form(game);
  game.ProgramFolder = folder.string();
  ASSERT_NO_THROW(form.FormLoad());
  EXPECT_GE(game.s.ShipTable.Count, 350);
  game.s.patrol.PatrolIdx = 1;
  game.s.patrol.RoutePos = 1;  // table 12
  EXPECT_TRUE(form.bFileExists((folder / "img" / "uboat12.jpg").string()));
  form.ShowSeaPicture();
  EXPECT_EQ(form.PicturePath(), (folder / "img" / "uboat12.jpg").string());
  EXPECT_EQ(form.Background().size(), QSize(1500, 900));
}
