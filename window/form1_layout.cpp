/*
 * Holds the window's whole fixed layout as compile-time tables, one per kind of control: hatch
 * shapes, backing shapes, pictures, icons, labels, top pictures, buttons and crew captions. Each
 * is handed out through a span accessor at the end of the file. Picture and label rows give a
 * control name, an array index or -1, position, size and look. The tables sit in an unnamed
 * namespace, so the accessors are the only way in. Because the arrays are static constexpr, the
 * spans stay valid for the whole run, and every call returns the same rows.
 */
#include "form1_layout.h"

namespace layout {
namespace {

// kWindowFont and kDefault are value-initialised, so rows that use them carry FontDef's and
// Colour's own defaults rather than a chosen font or colour.
constexpr FontDef kWindowFont{};
constexpr FontDef kSystemFont{"Verdana", 8.25, true};
constexpr FontDef kSansSmall{"MS Sans Serif", 8.25, false};
constexpr FontDef kSquareFont{"Verdana", 14.25, true};
constexpr FontDef kSlotNumberFont{"MS Sans Serif", 15, true};

constexpr Colour kDefault{};
// Role entries pick a system colour role and RgbColour entries fix the components; both kinds fill
// the same Colour fields of a row.
constexpr Colour kWindowBack = Role(Colour::WindowBackground);
constexpr Colour kWindowText = Role(Colour::WindowText);
constexpr Colour kWhite = RgbColour(255, 255, 255);
constexpr Colour kRed = RgbColour(255, 0, 0);

// Both styles hold the same flags, but they are separate constants, so changing one alters only
// the rows that use it.
constexpr unsigned kSystemStyle = kBorder | kCentred;
constexpr unsigned kSquareStyle = kBorder | kCentred;

// These rows bear the names of Form1's two FilledShape fields, Shape1 and Shape2.
constexpr ShapeRow kHatches[] = {
    {"Shape1", 120, 2400, 555, 1275, Role(Colour::Highlight), false, Role(Colour::Highlight),
     RgbColour(0, 0, 255)},
    {"Shape2", 120, 4080, 495, 1275, kRed, false, kRed, kRed},
};

// No field in Form1 carries these names; the boolean set here differs from the hatch rows.
constexpr ShapeRow kBackings[] = {
    {"Shape4", 10680, 5280, 3675, 1875, kWindowBack, true, kDefault, kDefault},
    {"Shape5", 840, 5520, 3255, 1395, Role(Colour::InactiveCaption), true, kDefault, kDefault},
    {"Shape7", 3600, 1020, 1995, 615, kWindowBack, true, kDefault, kDefault},
};

// A row with -1 matches one of Form1's single controls, such as IMG_Ship1 or Shape3, which Form1
// holds as a PictureBox. The IMG_Ship row with index 1 belongs to the IMG_Ship control array.
// VScroll1_Change uses Shape3's height and y to place the depth marker, so moving or resizing this
// row moves where the marker comes to rest.
constexpr PictureRow kPictures[] = {
    {"IMG_Ship1", -1, "boat_side.svg", 60, 600, 14580, 3135, kStretch},
    {"IMG_Ship2", -1, "boat_plan.svg", 0, 4080, 14520, 1365, kStretch},
    {"Image1", -1, "bow_section.svg", 15360, 720, 3120, 4365, kStretch},
    {"Shape3", -1, "depth_gauge.svg", 19500, 720, 1275, 3945, kStretch},
    {"IMG_Ship", 1, nullptr, 480, 7320, 3750, 1350, kCrossPointer, {4, 3900, 0}},
};

// Tube hatches 1 to 4 form a two-by-two grid, at x 16140 or 17220 and y 1920 or 2880; hatch 5 sits
// far to the left. IMG_TorPG, IMG_TorEL and IMG_GunAmmo lay out only index 0, and the shell starts
// hidden. IMG_Deep is the marker Timer1_Timer slides. Using these rows' own units, each depth
// level adds (3945 − 1560) / 2 = 1192.5 to the marker's target in VScroll1_Change.
constexpr PictureRow kIcons[] = {
    {"IMG_Tube", 1, "tube_hatch.svg", 16140, 1920, 600, 600, kStretch | kUpArrowPointer},
    {"IMG_Tube", 2, "tube_hatch.svg", 17220, 1920, 600, 600, kStretch | kUpArrowPointer},
    {"IMG_Tube", 3, "tube_hatch.svg", 16140, 2880, 600, 600, kStretch | kUpArrowPointer},
    {"IMG_Tube", 4, "tube_hatch.svg", 17220, 2880, 600, 600, kStretch | kUpArrowPointer},
    {"IMG_Tube", 5, "tube_hatch.svg", 1140, 5940, 600, 600, kStretch | kUpArrowPointer},
    {"IMG_TorPG", 0, "torpedo_steam.svg", 10800, 5400, 1650, 135, 0, {6, 0, 240}},
    {"IMG_TorEL", 0, "torpedo_electric.svg", 12600, 5400, 1650, 135, 0, {6, 0, 240}},
    {"IMG_TorA", -1, "torpedo_steam.svg", 2040, 6180, 1650, 135, 0},
    {"IMG_GunAmmo", 0, "shell.svg", 3720, 1080, 150, 450, kHidden},
    {"IMG_Deep", -1, "boat_headon.svg", 19800, 840, 720, 1560, kStretch},
    {"IMG_Day", -1, nullptr, 3540, 8880, 675, 675, kAutoSize},
};

// Array rows need not be grouped or ordered: Label2 index 4 comes first and indices 0 to 3 come
// later. LB_Misc lays out ten indices, 0 to 3 and 8 to 13, matching the ten system labels the
// refresh colours, and gives none of them a caption here. LB_Engine uses 1 to 4, matching
// Timer2_Timer's loop and the five-entry enginePhase_. LB_Target has only a hidden index 0.
// LB_Target_Click works on indices from 1 upward, four per tube, so tube 2 uses 5 to 8. Those
// labels have no row of their own here.
constexpr LabelRow kLabels[] = {
    {"Label2",
     4,
     "Type VIIA",
     180,
     120,
     4215,
     615,
     {"Verdana", 20.25, true},
     kDefault,
     kWhite,
     kTransparent},
    {"LB_Water",
     -1,
     "0",
     180,
     2880,
     675,
     855,
     {"Verdana", 36, true},
     kDefault,
     Role(Colour::Highlight),
     kTransparent},
    {"LB_Hull", -1, "0", 120, 4620, 615, 915, {"Verdana", 36, true}, kDefault, kRed, kTransparent},
    {"LB_Misc", 0, nullptr, 5760, 1200, 915, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 1, nullptr, 6900, 1200, 915, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 2, nullptr, 7260, 4920, 1035, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 3, nullptr, 8640, 4860, 675, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 8, nullptr, 5820, 3240, 915, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 9, nullptr, 11400, 3420, 1155, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 10, nullptr, 12840, 3420, 795, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 11, nullptr, 16380, 840, 1215, 675, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 12, nullptr, 900, 5580, 3135, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Misc", 13, nullptr, 3540, 3360, 1695, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Engine", 1, "Электродвигатель", 2160, 4380, 1935, 315, kSystemFont, kWindowBack,
     kWindowText, kSystemStyle},
    {"LB_Engine", 2, "Электродвигатель", 2160, 4740, 1935, 315, kSystemFont, kWindowBack,
     kWindowText, kSystemStyle},
    {"LB_Engine", 3, "Дизель", 4440, 4380, 915, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_Engine", 4, "Дизель", 4440, 4800, 915, 315, kSystemFont, kWindowBack, kWindowText,
     kSystemStyle},
    {"LB_TorpedoF", -1, "G7a парагазовые   G7e электрические", 10800, 6780, 3615, 255, kWindowFont,
     kDefault, kDefault, kTransparent},
    {"LB_GunMode", -1, "Выберите цель", 6720, 8700, 1275, 255, kSansSmall, RgbColour(255, 255, 0),
     kWindowText, kBorder | kCentred},
    {"Label1",
     -1,
     "Цели",
     7500,
     6780,
     1395,
     435,
     {"Verdana", 15.75, true},
     kDefault,
     RgbColour(255, 255, 0),
     kTransparent | kCentred},
    {"LB_Ship",
     1,
     "",
     480,
     7320,
     3735,
     315,
     kWindowFont,
     kDefault,
     kWindowText,
     kTransparent | kCentred,
     {4, 3900, 0}},
    {"LB_ShipHull",
     1,
     "1",
     3780,
     7380,
     375,
     315,
     kSlotNumberFont,
     kDefault,
     RgbColour(224, 224, 224),
     kTransparent | kCentred,
     {4, 3900, 0}},
    {"Label2", 0, "1", 540, 7380, 375, 315, kSlotNumberFont, kDefault, RgbColour(0, 0, 0),
     kTransparent | kCentred},
    {"Label2", 1, "2", 4500, 7380, 375, 315, kSlotNumberFont, kDefault, RgbColour(0, 0, 0),
     kTransparent | kCentred},
    {"Label2", 2, "3", 8340, 7380, 375, 315, kSlotNumberFont, kDefault, RgbColour(0, 0, 0),
     kTransparent | kCentred},
    {"Label2", 3, "4", 12240, 7380, 375, 315, kSlotNumberFont, kDefault, RgbColour(0, 0, 0),
     kTransparent | kCentred},
    {"LBManevr", 1, "1", 14940, 4020, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LBManevr", 2, "2", 14940, 1320, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LBManevr", 3, "3", 18420, 4080, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LBManevr", 4, "4", 18420, 1320, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LBManevr", 5, "5", 16020, 120, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LBManevr", 6, "6", 17280, 120, 495, 495, kSquareFont, RgbColour(255, 255, 128), kWindowText,
     kSquareStyle},
    {"LB_Target", 0, "1", 16080, 2580, 225, 225, kSansSmall, kWindowBack, kWindowText,
     kCentred | kHidden},
    {"Label3",
     -1,
     "Состояние",
     19260,
     420,
     1515,
     315,
     {"Verdana", 11.25, true},
     Role(Colour::InactiveBorder),
     Role(Colour::Desktop),
     kCentred},
    {"LB_Under",
     -1,
     "Надводное",
     19260,
     4620,
     1515,
     315,
     {"Verdana", 9.75, false},
     kWindowBack,
     kWindowText,
     kCentred},
    // Wider than laid out, about the same centre, so that "Дистанция: большая"
    // fits at its font; the strip between the bow view and the range bar is free.
    {"LB_Dist",
     -1,
     "Дистанция",
     16920,
     5100,
     2775,
     315,
     {"Verdana", 11.25, true},
     Role(Colour::MenuText),
     kWhite,
     kCentred},
    {"LB_Escort",
     -1,
     "Эскорт",
     10800,
     9000,
     2055,
     675,
     {"Verdana", 12, true},
     kRed,
     kDefault,
     kCentred},
    {"LB_Detect",
     -1,
     "Не обнаружена",
     10800,
     9720,
     2055,
     675,
     {"Verdana", 9.75, true},
     kDefault,
     kDefault,
     kCentred},
    {"LB_Stage", -1, "LB_Stage", 19860, 60, 915, 255, kSansSmall, kDefault, kDefault, 0},
    {"LB_Mzk", -1, "Модификаторы событий", 13020, 9000, 2955, 1455, kWindowFont,
     Role(Colour::MenuText), kWindowBack, kBorder},
    {"LB_Patrol_name",
     -1,
     "Патруль",
     480,
     10500,
     4515,
     315,
     {"Verdana", 9.75, true},
     kDefault,
     Role(Colour::InactiveBorder),
     kTransparent},
    {"LB_Patrol", 0, "ПОРТ", 480, 10800, 1155, 735, kWindowFont, kWindowBack, kWindowText,
     kBorder | kCentred},
    {"LB_Patrol",
     1,
     "",
     1740,
     10800,
     1155,
     735,
     kWindowFont,
     kWindowBack,
     kWindowText,
     kBorder | kCentred,
     {10, 1260, 0}},
};

// This picture's box, 840 to 1230 across and 11040 to 11430 down, lies inside LB_Patrol index 0's
// box, 480 to 1635 across and 10800 to 11535 down. It is therefore visible only if it stacks above
// that label, and it is kept apart from kPictures and kIcons.
constexpr PictureRow kTopPictures[] = {
    {"Image2", -1, "anchor.svg", 840, 11040, 390, 390, kStretch},
};

// The buttons form three rows, at y 9000, 9720 and 11640. The last row's three buttons use a
// larger Verdana font than the small sans font of the others.
constexpr ButtonRow kButtons[] = {
    {"CMD_MoveBack1", "< Плыть", 480, 9720, 915, 675, kSansSmall},
    {"CMD_Move", "Плыть >", 1440, 9720, 915, 675, kSansSmall},
    {"CMD_Radar", "Поднять перископ", 2400, 9720, 915, 675, kSansSmall},
    {"CMD_Night", "День > Ночь", 3360, 9720, 1155, 675, kSansSmall},
    {"CMD_Attack", "Боевой режим", 4560, 9720, 1215, 675, kSansSmall},
    {"CMD_TorpedoAttack", "Торпедная атака", 5820, 9720, 2055, 675, kSansSmall},
    {"CMD_NoAttack", "Уклонение от боя", 7920, 9720, 1155, 675, kSansSmall},
    {"CMD_Chase", "Преследовать", 9120, 9720, 1515, 675, kSansSmall},
    {"CMD_Zenit", "Зенитка / Самолет", 5820, 9000, 1035, 675, kSansSmall},
    {"CMD_Gun", "Пушка", 6900, 9000, 975, 675, kSansSmall},
    {"CMD_Deep", "Глубокое погружение", 7920, 9000, 1155, 675, kSansSmall},
    {"CMD_Fix", "Ремонт в порту", 480, 11640, 1755, 435, {"Verdana", 9.75, false}},
    {"CMD_Cancel", "Отмена патруля", 2340, 11640, 1815, 435, {"Verdana", 9.75, false}},
    {"CMD_Log", "Журнал", 4260, 11640, 1755, 435, {"Verdana", 9.75, false}},
};

// There are ten crew captions, in two rows of five at y 420 and 1140. A caption may repeat, so
// only a row's place in the table and its position tell two labels with the same caption apart.
constexpr CrewRow kCrew[] = {
    {"КАПИТАН", 120, 420},   {"АГЕНТ", 1140, 420},   {"1 ОФИЦЕР", 2160, 420},
    {"2 ОФИЦЕР", 3180, 420}, {"ИНЖЕНЕР", 4200, 420}, {"ДОКТОР", 120, 1140},
    {"ЭКИПАЖ", 1125, 1140},  {"ЭКИПАЖ", 2160, 1140}, {"ЭКИПАЖ", 3180, 1140},
    {"ЭКИПАЖ", 4200, 1140},
};

}  // namespace

// Each span views a whole array, so its length follows the initialiser. For example, Buttons()
// yields 14 rows, CrewLabels() yields 10 and TopPictures() yields 1, and adding a row needs no
// other change here.
std::span<const ShapeRow> Hatches() { return kHatches; }
std::span<const ShapeRow> Backings() { return kBackings; }
std::span<const PictureRow> Pictures() { return kPictures; }
std::span<const PictureRow> Icons() { return kIcons; }
std::span<const LabelRow> Labels() { return kLabels; }
std::span<const PictureRow> TopPictures() { return kTopPictures; }
std::span<const ButtonRow> Buttons() { return kButtons; }
std::span<const CrewRow> CrewLabels() { return kCrew; }

}  // namespace layout
