/*
 * Maps an LB_Misc index to pointers at one system's Ok and Nofixed flags inside b, so callers can
 * read or set either flag by index. The pointers are bound to b. Indices 4..7, or any unknown one,
 * give a default SystemFlags.
 */
#include "game_state.h"

SystemFlags MiscSystem(BoatCondition& b, int index) {
  switch (index) {
    case kMiscGun:
      return {&b.GunOk, &b.GunNofixed};
    case kMiscFlak:
      return {&b.FlakOk, &b.FlakNofixed};
    case kMiscPeriscope:
      return {&b.PeriscopeOk, &b.PeriscopeNofixed};
    case kMiscRadio:
      return {&b.RadioOk, &b.RadioNofixed};
    case kMiscBatteries:
      return {&b.BatteriesOk, &b.BatteriesNofixed};
    case kMiscHydrophone:
      return {&b.HydrophoneOk, &b.HydrophoneNofixed};
    case kMiscRudders:
      return {&b.RuddersOk, &b.RuddersNofixed};
    case kMiscForeTorpedoRoom:
      return {&b.ForeTorpedoRoomOk, &b.ForeTorpedoRoomNofixed};
    case kMiscAftTube:
      return {&b.AftTubeOk, &b.AftTubeNofixed};
    case kMiscFuelTanks:
      return {&b.FuelTanksOk, &b.FuelTanksNofixed};
    default:
      return {};
  }
}
