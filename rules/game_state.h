// The whole mutable state of a run. Every list is 1-based: element 0 of each
// array is never used, so indices read as the rules write them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Campaign {
  int Year = 0;
  int Month = 0;
  int PortMonths = 0;  // months since start-up or since the last refit
  int RefitCount = 0;  // port refits since start-up; every third advances the crew

  bool operator==(const Campaign&) const = default;
};

struct Captain {
  int Rank = 0;    // 1..5, index into RankNames
  int Medals = 0;  // 0..4
  double TotalTonnage = 0;
  int Luck = 0;

  bool operator==(const Captain&) const = default;
};

struct Patrol {
  int PatrolIdx = 0;   // 1..8
  float RoutePos = 0;  // 0 is port; the whole part is the current box
  bool RandomEventDone = false;
  bool PatrolCancelled = false;
  bool WeatherMission = false;
  bool GoodTorpedoes = false;
  int SpareParts = 0;  // 0..2
  bool WarshipSunk = false;

  bool operator==(const Patrol&) const = default;
};

// The box the boat is in: the whole part of RoutePos, 0 in port.
inline int CurrentBox(const Patrol& p) { return static_cast<int>(std::floor(p.RoutePos)); }

// Index of each system's label in LB_Misc; 4..7 have no label.
enum MiscIndex {
  kMiscGun = 0,
  kMiscFlak = 1,
  kMiscPeriscope = 2,
  kMiscRadio = 3,
  kMiscBatteries = 8,
  kMiscHydrophone = 9,
  kMiscRudders = 10,
  kMiscForeTorpedoRoom = 11,
  kMiscAftTube = 12,
  kMiscFuelTanks = 13,
};
constexpr int kMiscCount = 14;

struct BoatCondition {
  int HullDamage = 0;
  int Flooding = 0;

  bool PeriscopeOk = false, PeriscopeNofixed = false;
  bool RadioOk = false, RadioNofixed = false;
  bool HydrophoneOk = false, HydrophoneNofixed = false;
  bool BatteriesOk = false, BatteriesNofixed = false;
  bool RuddersOk = false, RuddersNofixed = false;
  bool FuelTanksOk = false, FuelTanksNofixed = false;
  bool GunOk = false, GunNofixed = false;
  bool FlakOk = false, FlakNofixed = false;
  bool ForeTorpedoRoomOk = false, ForeTorpedoRoomNofixed = false;
  bool AftTubeOk = false, AftTubeNofixed = false;

  std::array<bool, 5> EngineOk{};  // 1-2 electric motors, 3-4 diesels
  std::array<bool, 5> EngineNofixed{};

  // An open repair attempt, one per system (by LB_Misc index) and per engine.
  struct Markers {
    std::array<bool, kMiscCount> Misc{};
    std::array<bool, 5> Engine{};

    bool operator==(const Markers&) const = default;
  } RepairPending;

  bool operator==(const BoatCondition&) const = default;
};

struct Crew {
  int CrewLevel = 0;                 // 1..4
  std::array<int, 11> CrewWounds{};  // 0 fit, 1 light, 2..4 heavy, 5+ dead
  std::array<int, 11> CrewExpert{};  // > 0: expert

  bool operator==(const Crew&) const = default;
};

// Crew slots.
enum CrewSlot {
  kCaptain = 1,
  kAgent = 2,
  kFirstOfficer = 3,
  kSecondOfficer = 4,
  kEngineer = 5,
  kDoctor = 6,
};

// The load of a tube or of the aft tube's reserve.
namespace TorpedoKind {
inline constexpr char Empty[] = "";
inline constexpr char Steam[] = "S";
inline constexpr char Electric[] = "E";
}  // namespace TorpedoKind

struct Armament {
  std::array<std::string, 6> TubeLoad{};  // a TorpedoKind; 1..4 bow, 5 aft
  std::array<int, 6> TubeTarget{};        // target slot 1..4, 0 none
  int SteamTorpedoes = 0;
  int ElectricTorpedoes = 0;
  std::string AftReload;  // a TorpedoKind
  int GunAmmo = 0;

  bool operator==(const Armament&) const = default;
};

// What a box of the route brings: the letters of the encounter tables.
namespace ContactLetter {
inline constexpr char Aircraft[] = "A";
inline constexpr char Ship[] = "S";
inline constexpr char Tanker[] = "T";
inline constexpr char EscortedShip[] = "E";
inline constexpr char TwoShips[] = "2";
inline constexpr char EscortedTwoShips[] = "R";
inline constexpr char Convoy[] = "C";  // four ships under escort
inline constexpr char Warships[] = "O";
inline constexpr char Quiet[] = " ";  // nothing met
inline constexpr char NoContact[] = "";
}  // namespace ContactLetter

// Where an encounter stands; the window enables its commands by it. The
// values are the numbers the window shows.
enum class EncounterStage {
  Cruising = 0,    // no contact; also in port
  Contact = 1,     // a ship reported, not yet identified
  Sighted = 2,     // the targets identified, combat not entered
  Attack = 3,      // a round under way: the boat may fire
  Detected = 4,    // found by the escort: evade or dive deep
  AfterRound = 5,  // after a round, unseen: break off or pursue
  Aircraft = 9,    // an aircraft waits to be met
};

struct Encounter {
  EncounterStage Stage = EncounterStage::Cruising;
  std::string ContactType;  // a ContactLetter
  bool Escort = false;
  int EnemyLevel = 0;  // 0 not rolled, 1..4
  bool Detected = false;
  int Depth = 0;  // 1 surfaced, 2 submerged, 3 deep
  int Range = 0;  // 1 short, 2 medium, 3 long
  bool Daytime = false;
  int CombatRound = 0;
  int Maneuver = 0;  // evasion square 1..6, 0 none
  int GunShots = 0;
  bool GunMode = false;
  bool GunSpent = false;
  bool TorpedoFired = false;
  bool AftTubeFired = false;
  bool PursueConvoy = true;  // "Конвой"; false "Повр. корабли"

  bool operator==(const Encounter&) const = default;
};

struct TargetSlot {
  int ShipPic = 0;  // 0 empty, 1 small freighter, 2 large freighter, 3 tanker, 4 warship
  int ShipHits = 0;
  bool ShipDamaged = false;
  std::string ShipName;
  std::string ShipTonnage;

  bool operator==(const TargetSlot&) const = default;
};

// A row of the ship list that a draw can return: a line whose type is t1,
// t2, t3 or t5. Its tonnage and name, as read, lie in ShipList::Text.
struct ShipRow {
  int Line = 0;  // its row number: the line of the file
  std::uint32_t At = 0;
  std::uint16_t TonnageLength = 0;
  std::uint16_t NameLength = 0;
  std::uint8_t Kind = 0;  // 1 t1, 2 t2, 3 t3, 4 t5: the ShipPic it fills
  bool Drawn = false;     // its type is spent: no draw returns it
};

// The ship list as read: Count rows, one per line of the file. Only the
// rows a draw can return are kept; every other line (an empty one, another
// type id) is a row the draw rolls over and rejects.
struct ShipList {
  int Count = 0;
  std::vector<ShipRow> Rows;  // in line order
  std::string Text;           // the rows' tonnages and names, UTF-8
  std::array<int, 5> Left{};  // undrawn rows of each kind that a draw can reach

  std::string_view Tonnage(const ShipRow& r) const { return {Text.data() + r.At, r.TonnageLength}; }
  std::string_view Name(const ShipRow& r) const {
    return {Text.data() + r.At + r.TonnageLength, r.NameLength};
  }
  // The row of that line, or nullptr when the line holds none a draw returns.
  const ShipRow* Find(int line) const;
  ShipRow* Find(int line) {
    return const_cast<ShipRow*>(static_cast<const ShipList*>(this)->Find(line));
  }
};

struct Journal {
  std::string LogText;
  std::string LogPending;

  bool operator==(const Journal&) const = default;
};

struct GameState {
  Campaign campaign;
  Captain captain;
  Patrol patrol;
  BoatCondition boat;
  Crew crew;
  Armament arms;
  Encounter enc;
  std::array<TargetSlot, 5> targets{};  // slots 1..4
  ShipList ShipTable;
  Journal journal;
};
