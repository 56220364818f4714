// The ship list: reading "t1-t5.csv", its checks, and drawing ships from it.
#include "ship_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "test_game.h"
#include "text_file.h"
#include "text_forms.h"

namespace {

const std::string kDir = "fixtures/ship_lists";

std::vector<std::vector<std::string>> FieldsOf(const std::vector<ShipRow>& rows) {
  std::vector<std::vector<std::string>> out;
  for (size_t r = 1; r < rows.size(); ++r) out.push_back(rows[r].Fields);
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

}  // namespace

// CR LF, LF and a lone CR each end a line; a final break adds no row.
TEST(LoadCsv, LineBreakForms) {
  const std::vector<std::vector<std::string>> want = {
      {"t1", "1500", "Ёлка"},
      {"t2", "12000", "Queen Anne"},
      {"t3", "8000", "Нефтяник", "лишнее поле"},
      {"t5", "1100", "HMS Wren*"},
  };
  for (const char* file : {"crlf.csv", "lf.csv", "cr.csv"}) {
    const auto rows = Load_CSV(kDir, file);
    EXPECT_EQ(FieldsOf(rows), want) << file;
    EXPECT_EQ(rows[4].Line, 4) << file;
  }
}

// The file is Windows-1251; names come out as UTF-8.
TEST(LoadCsv, Windows1251Letters) {
  const auto rows = Load_CSV(kDir, "alphabet.csv");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5].Fields[2],
            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя №");
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
  EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");  // 0x98 has no letter
}

// Nothing is trimmed; an empty line is a row with no fields; other ids stay.
TEST(LoadCsv, RowsAreKeptAsWritten) {
  const auto rows = Load_CSV(kDir, "mixed.csv");
  const std::vector<std::vector<std::string>> want = {
      {"t1", "1500", "Sandvik"},    {},
      {"T1", "900", "Capital"},     {" t1", "900", "Blank before"},
      {"t4", "3000", "Other kind"}, {"t2", "9000", "Lindholm", "", "extra"},
      {"t3", "10000", "Oil"},       {"t5", "1200", "Escort*"},
  };
  EXPECT_EQ(FieldsOf(rows), want);
}

// Roll(12) cannot give 1: a 12-row list whose only tanker is row 1 is refused.
TEST(LoadCsv, OnlyTankerInRowOne) {
  EXPECT_EQ(Load_CSV(kDir, "rows11.csv").size(), 12u);
  EXPECT_EQ(Load_CSV(kDir, "rows13.csv").size(), 14u);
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
      {"fixtures", "ship_lists", {"Не удается прочитать список кораблей", "fixtures/ship_lists"}},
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

// The list we ship: enough of every kind, warships marked, whole-ton tonnages,
// large ships on both sides of 10000 tons.
TEST(LoadCsv, OurShipList) {
  const auto rows = Load_CSV("../data", "t1-t5.csv");
  std::map<std::string, int> count, over10000;
  std::set<std::string> names;
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& f = rows[r].Fields;
    ASSERT_EQ(f.size(), 3u) << "line " << r;
    ++count[f[0]];
    EXPECT_EQ(f[1].find_first_not_of("0123456789"), std::string::npos) << "line " << r;
    if (NumericValue(f[1]) >= 10000) ++over10000[f[0]];
    EXPECT_EQ(EndsWith(f[2], "*"), f[0] == "t5") << f[2];
    EXPECT_TRUE(names.insert(f[2]).second) << "twice: " << f[2];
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
  EXPECT_EQ(tg.s.ShipTable[2].Fields[0], "");

  tg.rng.Face(12, 2).Face(12, 12);  // row 2 is drawn now, whatever the type asked
  EXPECT_EQ(ChooseShip(tg.g, "t5"),
            std::make_pair(std::string("9100"), std::string("HMS Sussex*")));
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
  EXPECT_EQ(tg.s.ShipTable[4].Fields[0], "");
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
  EXPECT_EQ(tg.s.ShipTable[1].Fields[0], "t1");  // row 1 stays as it was
  EXPECT_EQ(tg.s.ShipTable[2].Fields[0], "t1");  // made drawable again
}
