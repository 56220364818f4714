// What the game's window shows over its layout as a new career starts (the
// first patrol is the dice's; this is one of them), for the bare window's
// one refresh.
#pragma once

struct StartCaption {
  const char* name;
  const char* text;
};

inline constexpr StartCaption kStartCaptions[] = {
    {"LB_Dist", "Дистанция: средняя"},
    {"LB_Escort", ""},
    {"LB_Stage", "Стадия  0"},
    {"LB_Mzk",
     "Обнаружение эскортом: +1\nАтака врага:  0\nАтака самолета: +1\nТорпедный залп: -1\n"
     "Выстрел пушки:  0"},
    {"LB_ShipHull(1)", ""},
    {"LB_ShipHull(2)", ""},
    {"LB_ShipHull(3)", ""},
    {"LB_ShipHull(4)", ""},
    {"LB_Patrol(1)", "Бискайский залив"},
    {"LB_Patrol(2)", "Переход"},
    {"LB_Patrol(3)", "Британские острова"},
    {"LB_Patrol(4)", "Британские острова"},
    {"LB_Patrol(5)", "Британские острова"},
    {"LB_Patrol(6)", "Переход"},
    {"LB_Patrol(7)", "Бискайский залив"},
    {"CMD_Gun", "Пушка \n 0 выст."},
    {"FR_Crew", "Команда: Обученная"},
    {"LBCrew(1)", "КАПИТАН\nok\nOLT ZS"},
    {"LBCrew(2)", "АГЕНТ\nok"},
    {"LBCrew(3)", "1 ОФИЦЕР\nok"},
    {"LBCrew(4)", "2 ОФИЦЕР\nok"},
    {"LBCrew(5)", "ИНЖЕНЕР\nok"},
    {"LBCrew(6)", "ДОКТОР\nok"},
    {"LBCrew(7)", "ЭКИПАЖ\nok"},
    {"LBCrew(8)", "ЭКИПАЖ\nok"},
    {"LBCrew(9)", "ЭКИПАЖ\nok"},
    {"LBCrew(10)", "ЭКИПАЖ\nok"},
};

struct StartColour {
  const char* name;
  int r, g, b;
};

// Besides these, the system and engine labels are green: in working order.
inline constexpr StartColour kStartBackColours[] = {
    {"LB_Escort", 255, 255, 255},
    {"LB_Detect", 255, 255, 255},
    {"LB_Patrol(0)", 255, 255, 0},
};

inline constexpr const char* kHiddenAtStart[] = {
    "LB_GunMode",   "LBManevr(1)",  "LBManevr(2)",  "LBManevr(3)",  "LBManevr(4)",
    "LBManevr(5)",  "LBManevr(6)",  "LB_Patrol(8)", "LB_Patrol(9)", "LB_Patrol(10)",
    "IMG_TorPG(5)", "IMG_TorEL(5)", "OP_Target(0)", "OP_Target(1)",
};

// Hidden in the layout; the shells left are shown.
inline constexpr const char* kShownAtStart[] = {"IMG_GunAmmo(0)"};

// The day or night picture sizes its control to itself.
inline constexpr int kDayPictureSize = 50;

// Every other command is greyed.
inline constexpr const char* kEnabledAtStart[] = {"CMD_Move", "CMD_Cancel", "CMD_Log"};

inline constexpr const char* kStartMessages =
    "Ваша подлодка готова к плаванью, капитан!\n"
    "------------------------------------------\n"
    ">Вам назначен патруль:Британские острова";

inline constexpr const char* kStartPanels[5] = {"Дата: 1939 / 9", "Патруль:Британские острова",
                                                "Капитан: OLT ZS Медали:  Удача: 0", "",
                                                "Общий тоннаж:  0 тонн"};
