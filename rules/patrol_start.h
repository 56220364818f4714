#pragma once
struct Game;
// Resets the boat for a patrol, assigns the next one and refreshes.
void NewPatrol(Game& g);
// Chooses the patrol for the current date by 2d6 and puts the boat in port.
void AssignPatrol(Game& g);
