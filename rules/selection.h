// The state half of the selection clicks; the window paints and refreshes.
#pragma once
struct Game;
// img_Tube_Click without its refresh: loads or unloads tube Index (1..5).
void TubeClick(Game& g, int Index);
// LB_Target_Click: aims a tube from label Index (1..20). True when the label
// turns red; the tube's four labels are whitened in any case.
bool AimTubeClick(Game& g, int Index);
// LBManevr_Click without its refresh: picks evasion square Index (1..6).
void ManeuverClick(Game& g, int Index);
// The convoy pursuit choice: true "Конвой", false "Повр. корабли".
void PursuitChoice(Game& g, bool convoy);
// The tube (1..5) and the target slot (1..4) of tube-target label Index.
inline int TubeOfLabel(int Index) { return (Index - 1) / 4 + 1; }
inline int SlotOfLabel(int Index) { return (Index - 1) % 4 + 1; }
