/*
 * Declarations of the crew wound routines called by the hit rules.
 */
#pragma once
#include <string>
struct Game;
void Crew_Damage(Game& g);
void CrewItemDamage(Game& g, const std::string& cr, int hit);
void CrewIEkipDamage(Game& g, int hit);
