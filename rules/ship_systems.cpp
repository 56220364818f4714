/*
 * Maps an LB_Misc label index to that boat system's ok and nofixed flags.
 */
#include "ship_systems.h"

SystemFlags MiscSystem(BoatCondition& b, int index) {
  const ShipSystem* sys = SystemOfLabel(index);
  if (!sys) return {};
  return {&(b.*sys->ok), &(b.*sys->nofixed)};
}
