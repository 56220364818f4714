// The ship list: reading "t1-t5.csv", its checks, and drawing ships from it.
#include "ship_list.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "state_invariants.h"
#include "temp_folder.h"
#include "test_game.h"
#include "text_file.h"
#include "text_forms.h"

namespace fs = std::filesystem;

namespace {

const std::string kDir = "fixtures/ship_lists";
const char* const kIds[] = {"", "t1", "t2", "t3", "t5"};

// The rows a draw can return, "line:type;tonnage;name", in line order.
std::vector<std::string> Drawable(const ShipList& list) {
  std::vector<std::string> out;
  for (const ShipRow& row : list.Rows) {
    out.push_back(std::to_string(row.Line) + ":" + kIds[row.Kind] + ";" +
                  std::string(list.Tonnage(row)) + ";" + std::string(list.Name(row)));
  }
  return out;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string LoadError(const std::string& dir, const std::string& file) {
  try {
    Load_CSV(dir, file);
  } catch (const StartupError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string ReadError(const std::string& bytes) {
  try {
    ReadShipList(bytes, "t1-t5.csv");
  } catch (const StartupError& e) {
    return e.what();
  }
  return "(no error)";
}

// A folder of its own under the temporary folder, removed at the end.

// A list with one ship of every kind, for the lines under test to join.
const std::string kGoodRows =
    "t1;1500;Small\r\nt2;9000;Large\r\nt3;8000;Oil\r\nt5;1000;Escort*\r\n";

long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

// CR LF, LF and a lone CR each end a line; a final break adds no row.
TEST(LoadCsv, LineBreakForms) {
  const std::vector<std::string> want = {"1:t1;1500;Ёлка", "2:t2;12000;Queen Anne",
                                         "3:t3;8000;Нефтяник", "4:t5;1100;HMS Wren*"};
  for (const char* file : {"crlf.csv", "lf.csv", "cr.csv"}) {
    const ShipList list = Load_CSV(kDir, file);
    EXPECT_EQ(Drawable(list), want) << file;
    EXPECT_EQ(list.Count, 4) << file;
  }
}

// A line break split across two pieces of the file is one break.
TEST(LoadCsv, PiecesReadAsTheWhole) {
  const std::string bytes = "t1;1500;A\r\nt2;9000;B\r\r\nt3;8000;C\n\rt5;1000;D*\r";
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    ShipListReader reader("t1-t5.csv");
    reader.Feed(bytes.substr(0, cut));
    reader.Feed("");
    reader.Feed(bytes.substr(cut));
    const ShipList list = reader.Finish();
    EXPECT_EQ(Drawable(list), (std::vector<std::string>{"1:t1;1500;A", "2:t2;9000;B", "4:t3;8000;C",
                                                        "6:t5;1000;D*"}))
        << cut;
    EXPECT_EQ(list.Count, 6) << cut;
  }
}

// The file is Windows-1251; names come out as UTF-8, as the system's own
// converter gives them.
TEST(LoadCsv, Windows1251Letters) {
  const ShipList list = Load_CSV(kDir, "alphabet.csv");
  ASSERT_EQ(list.Count, 5);
  EXPECT_EQ(list.Name(list.Rows[4]),
            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя №");
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
  EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");  // 0x98 has no letter
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int c = 0; c < 256; ++c) {
    char in = static_cast<char>(c), out[8];
    char *src = &in, *dst = out;
    size_t srcLeft = 1, dstLeft = sizeof out;
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1);
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, in)), ok ? std::string(out, dst) : "\xEF\xBF\xBD")
        << "byte " << c;
  }
  iconv_close(cd);
}

// Nothing is trimmed; an empty line, a type in capitals or with a blank and
// another type id are rows no draw returns; a fourth field is not the name.
TEST(LoadCsv, RowsAreKeptAsWritten) {
  const ShipList list = Load_CSV(kDir, "mixed.csv");
  EXPECT_EQ(list.Count, 8);
  EXPECT_EQ(Drawable(list), (std::vector<std::string>{"1:t1;1500;Sandvik", "6:t2;9000;Lindholm",
                                                      "7:t3;10000;Oil", "8:t5;1200;Escort*"}));
  for (int line = 2; line <= 5; ++line) EXPECT_EQ(list.Find(line), nullptr) << line;
}

// Roll(12) cannot give 1: a 12-row list whose only tanker is row 1 is refused.
TEST(LoadCsv, OnlyTankerInRowOne) {
  EXPECT_EQ(Load_CSV(kDir, "rows11.csv").Count, 11);
  EXPECT_EQ(Load_CSV(kDir, "rows13.csv").Count, 13);
  const std::string error = LoadError(kDir, "rows12.csv");
  EXPECT_TRUE(Has(error, "rows12.csv, строка 1:")) << error;
  EXPECT_TRUE(Has(error, "t3")) << error;
  EXPECT_TRUE(Has(error, "12 строк")) << error;
}

// Each bad list stops the start-up with the file, the line and the fault.
TEST(LoadCsv, BadInputs) {
  struct Case {
    std::string dir, file;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases = {
      {kDir, "absent.csv", {"Не найден список кораблей", "ship_lists/absent.csv"}},
      {"fixtures",
       "ship_lists",
       {"Не удается прочитать список кораблей", "fixtures/ship_lists", std::strerror(EISDIR)}},
      {kDir, "empty.csv", {"empty.csv: нет ни одного корабля типа t1"}},
      {kDir, "no_warship.csv", {"no_warship.csv: нет ни одного корабля типа t5"}},
      {kDir, "no_name.csv", {"no_name.csv, строка 3: у корабля нет названия"}},
      {kDir, "empty_name.csv", {"empty_name.csv, строка 2: у корабля нет названия"}},
      {kDir, "bad_tonnage.csv", {"bad_tonnage.csv, строка 4: тоннаж «около 8000» не начинается"}},
      {kDir, "blank_tonnage.csv", {"blank_tonnage.csv, строка 1: тоннаж « 1500»"}},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.dir, c.file);
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(error, part)) << error;
  }
}

// Lists that froze or flooded the program: each is refused at its line,
// with at most a short printable part of the bad field, from the file and
// from memory alike.
TEST(LoadCsv, HostileLists) {
  struct Case {
    const char* what;
    std::string line;
    std::string error;  // "" when the list is good
  };
  const std::string longText(3000, 'x');
  const std::vector<Case> cases = {
      {"a line of 4096 bytes", "t4;1;" + std::string(4091, 'y'), ""},
      {"a line of 4097 bytes", "t4;1;" + std::string(4092, 'y'),
       "строка 5: строка длиннее 4096 байт"},
      {"a line of semicolons", std::string(300000, ';'), "строка 5: строка длиннее 4096 байт"},
      {"a name of 200 characters", "t1;1000;" + std::string(200, '\xC0'), ""},
      {"a name of 201 characters", "t1;1000;" + std::string(201, 'N'),
       "строка 5: название длиннее 200 знаков"},
      {"a long tonnage that is no number", "t2;" + longText + ";Name",
       "строка 5: тоннаж «xxxxxxxxxxxxxxxxxxxx…» не начинается с цифры"},
      {"a NUL in the tonnage",
       std::string("t2;\0"
                   "12;Name",
                   11),
       "строка 5: тоннаж «\\x0012» не начинается с цифры"},
      {"control bytes in the tonnage", "t2;\x01\x1F\x7F\x98;Name",
       "строка 5: тоннаж «\\x01\\x1F\\x7F\\x98» не начинается с цифры"},
      {"an exponent past any number", "t2;1e400;Name",
       "строка 5: тоннаж «1e400» не меньше 1000000 тонн"},
      {"400 digits", "t3;" + std::string(400, '9') + ";Name",
       "строка 5: тоннаж «99999999999999999999…» не меньше 1000000 тонн"},
      {"a million tons", "t5;1000000;Name*", "строка 5: тоннаж «1000000» не меньше 1000000 тонн"},
      {"an exponent to a million", "t5;1e6;Name*", "строка 5: тоннаж «1e6» не меньше 1000000 тонн"},
      {"just below a million", "t5;999999.5;Name*", ""},
      {"digits and then text", "t2;12abc;Name", ""},
  };
  TempFolder folder("ship_list_test");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = kGoodRows + c.line + "\r\n";
    const std::string path = folder.Write("t1-t5.csv", bytes);
    const std::string fromFile = LoadError(folder.str(), "t1-t5.csv");
    const std::string fromMemory = ReadError(bytes);
    if (c.error.empty()) {
      EXPECT_EQ(fromFile, "(no error)");
      EXPECT_EQ(fromMemory, "(no error)");
      continue;
    }
    EXPECT_TRUE(Has(fromFile, path + ", " + c.error)) << fromFile;
    EXPECT_TRUE(Has(fromMemory, "t1-t5.csv, " + c.error)) << fromMemory;
    EXPECT_LT(fromMemory.size(), 200u);
    EXPECT_EQ(BrokenMessage(fromMemory), "");
  }
  // "12abc" is 12 tons, and is shown as written.
  const ShipList list = ReadShipList(kGoodRows + "t2;12abc;Name\r\n", "t1-t5.csv");
  EXPECT_EQ(list.Tonnage(list.Rows[4]), "12abc");
  EXPECT_EQ(NumericValue("12abc"), 12);
  EXPECT_EQ(NumericValue("1e5x"), 100000);
}

// Memory follows the rows a draw can return, not the bytes of the file.
TEST(LoadCsv, MemoryFollowsTheRows) {
  static_assert(sizeof(ShipRow) <= 16);
  TempFolder folder("ship_list_test");
  {
    std::ofstream out(folder.path / "t1-t5.csv", std::ios::binary);
    out << kGoodRows << std::string(20 << 20, ';') << "\r\n";
  }
  const long before = PeakKilobytes();
  EXPECT_TRUE(Has(LoadError(folder.str(), "t1-t5.csv"), "строка 5: строка длиннее"));
  EXPECT_LT(PeakKilobytes() - before, 8 << 10) << "kB for 20 MB of semicolons";

  std::string empties = kGoodRows + std::string(1 << 20, '\n');
  const ShipList blank = ReadShipList(empties, "t1-t5.csv");
  EXPECT_EQ(blank.Count, 4 + (1 << 20));
  EXPECT_EQ(blank.Rows.size(), 4u);

  std::string rows;
  for (int i = 0; i < 200000; ++i) rows += "t1;1500;Freighter " + std::to_string(i) + ";x;y;z\r\n";
  const ShipList many = ReadShipList(kGoodRows + rows, "t1-t5.csv");
  EXPECT_EQ(many.Rows.size(), 200004u);
  EXPECT_LT(many.Text.size(), rows.size() * 3 / 4);
}

// An open that fails gives the system's own reason, not "not found" for all.
TEST(LoadCsv, TheSystemsReasonWhenTheFileCannotBeOpened) {
  TempFolder folder("ship_list_test");
  const fs::path& p = folder.path;
  fs::create_symlink("loop_b.csv", p / "loop_a.csv");
  fs::create_symlink("loop_a.csv", p / "loop_b.csv");
  fs::create_symlink("nowhere.csv", p / "dangling.csv");
  fs::create_directories(p / "file.csv");
  folder.Write("plain", "");
  ASSERT_EQ(mkfifo((p / "pipe.csv").c_str(), 0600), 0);
  const struct {
    std::string file;
    std::vector<std::string> parts;
  } cases[] = {
      {"loop_a.csv", {"Не удается открыть список кораблей", "loop_a.csv: ", std::strerror(ELOOP)}},
      {"dangling.csv",
       {"Не удается открыть список кораблей", "dangling.csv: ", std::strerror(ENOENT), "ссылка"}},
      {"plain/t1-t5.csv", {"Не удается открыть список кораблей", std::strerror(ENOTDIR)}},
      {"file.csv", {"Не удается прочитать список кораблей", std::strerror(EISDIR)}},
      {"pipe.csv", {"Не удается прочитать список кораблей", "не обычный файл"}},
      {"absent.csv", {"Не найден список кораблей", "absent.csv"}},
  };
  for (const auto& c : cases) {
    const std::string error = LoadError(folder.str(), c.file);
    for (const std::string& part : c.parts) EXPECT_TRUE(Has(error, part)) << error;
  }
}

// A folder nobody may enter: as the user who cannot, root included.
TEST(LoadCsv, AFolderNobodyMayEnter) {
  TempFolder folder("ship_list_test");
  fs::create_directories(folder.path / "locked");
  folder.Write("locked/t1-t5.csv", kGoodRows);
  fs::permissions(folder.path / "locked", fs::perms::none);
  fs::permissions(folder.path, fs::perms::all);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    const std::string error = LoadError((folder.path / "locked").string(), "t1-t5.csv");
    (void)!write(pipe_fds[1], error.data(), error.size());
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string error;
  char buf[512];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) error.append(buf, n);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Has(error, "Не удается открыть список кораблей")) << error;
  EXPECT_TRUE(Has(error, std::strerror(EACCES))) << error;
}

// The list we ship: enough of every kind, warships marked, whole-ton tonnages,
// large ships on both sides of 10000 tons.
TEST(LoadCsv, OurShipList) {
  const ShipList list = Load_CSV("../data", "t1-t5.csv");
  EXPECT_EQ(static_cast<size_t>(list.Count), list.Rows.size()) << "every line a ship";
  std::map<std::string, int> count, over10000;
  std::set<std::string> names;
  std::ifstream file("../data/t1-t5.csv", std::ios::binary);
  for (std::string line; std::getline(file, line);)
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 2) << line;
  for (const ShipRow& row : list.Rows) {
    const std::string kind = kIds[row.Kind];
    const std::string tonnage(list.Tonnage(row)), name(list.Name(row));
    ++count[kind];
    EXPECT_EQ(tonnage.find_first_not_of("0123456789"), std::string::npos) << "line " << row.Line;
    if (NumericValue(tonnage) >= 10000) ++over10000[kind];
    EXPECT_EQ(EndsWith(name, "*"), kind == "t5") << name;
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
  }
  EXPECT_GE(count["t1"], 150);
  EXPECT_GE(count["t2"], 100);
  EXPECT_GE(count["t3"], 60);
  EXPECT_GE(count["t5"], 40);
  EXPECT_EQ(count.size(), 4u);
  for (const char* kind : {"t2", "t3"}) {
    EXPECT_GT(over10000[kind], 0) << kind;
    EXPECT_LT(over10000[kind], count[kind]) << kind;
  }
}

TEST(FileServices, FileTestAndProgramFolder) {
  EXPECT_TRUE(FileExists(kDir + "/crlf.csv"));
  EXPECT_FALSE(FileExists(kDir));
  EXPECT_FALSE(FileExists(kDir + "/absent.csv"));
  const std::string folder = ProgramFolder();
  EXPECT_FALSE(EndsWith(folder, "/"));
  EXPECT_TRUE(FileExists(folder + "/ship_list_test"));
}

// A draw rolls Roll(N) until it lands on an undrawn row of the asked type;
// the row is then used up.
TEST(ChooseShip, RejectsOtherTypesAndDrawnRows) {
  TestGame tg;  // 12 rows: t1 in 1-3, t2 in 4-6, t3 in 7-9, t5 in 10-12
  tg.rng.Face(12, 11).Face(12, 5).Face(12, 2);
  EXPECT_EQ(ChooseShip(tg.g, "t1"), std::make_pair(std::string("2100"), std::string("Ласточка")));
  EXPECT_EQ(tg.rng.Left(), 0u);
  EXPECT_TRUE(tg.s.ShipTable.Find(2)->Drawn);

  tg.rng.Face(12, 2).Face(12, 12);  // row 2 is drawn now, whatever the type asked
  EXPECT_EQ(ChooseShip(tg.g, "t5"),
            std::make_pair(std::string("9100"), std::string("HMS Sussex*")));
}

// Lines no draw returns take part in the rolls all the same.
TEST(ChooseShip, OtherLinesAreRolledAndRejected) {
  TestGame tg;
  tg.s.ShipTable = MakeShipTable({"", "t4;500;Other", "T1;900;Capital", "t1;1000;Only"});
  tg.rng.Face(4, 1).Face(4, 2).Face(4, 3).Face(4, 4);
  EXPECT_EQ(ChooseShip(tg.g, "t1").second, "Only");
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// 12 rows are drawn with 2..12; 11 and 13 rows from row 1 to the last.
TEST(ChooseShip, ReachByRowCount) {
  for (int n : {11, 12, 13}) {
    std::vector<std::string> lines(n, "t1;1000;Filler");
    lines[0] = "t1;1000;First";
    lines[1] = "t1;1000;Second";
    lines[n - 1] = "t1;1000;Last";
    TestGame tg;
    tg.s.ShipTable = MakeShipTable(lines);
    tg.rng.U(0.0f).U(1.0f - 1.0f / 16777216.0f);
    EXPECT_EQ(ChooseShip(tg.g, "t1").second, n == 12 ? "Second" : "First") << n;
    EXPECT_EQ(ChooseShip(tg.g, "t1").second, "Last") << n;
  }
}

// A used-up kind becomes drawable again instead of rolling for ever.
TEST(ChooseShip, ExhaustedKindIsDrawnAgain) {
  TestGame tg;
  tg.s.ShipTable = MakeShipTable({"t1;1000;A", "t2;8000;B", "t3;9000;C", "t5;900;D*"});
  tg.rng.Face(4, 4);
  EXPECT_EQ(ChooseShip(tg.g, "t5").second, "D*");
  tg.rng.Face(4, 1).Face(4, 4);
  EXPECT_EQ(ChooseShip(tg.g, "t5").second, "D*");
  EXPECT_TRUE(tg.s.ShipTable.Find(4)->Drawn);
  EXPECT_EQ(tg.rng.Left(), 0u);
}

// In a 12-row list an undrawn row 1 does not count: its kind is used up.
TEST(ChooseShip, RowOneOfTwelveDoesNotCountAsLeft) {
  TestGame tg;  // rows 1-3 are the small freighters
  tg.rng.Face(12, 2).Face(12, 3);
  ChooseShip(tg.g, "t1");
  ChooseShip(tg.g, "t1");
  tg.rng.Face(12, 3);
  EXPECT_EQ(ChooseShip(tg.g, "t1").second, "Bristol Trader");
  EXPECT_FALSE(tg.s.ShipTable.Find(1)->Drawn);  // row 1 stays as it was
  EXPECT_FALSE(tg.s.ShipTable.Find(2)->Drawn);  // made drawable again
}
