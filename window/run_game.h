#pragma once
class Form1;
// Runs the window's load event; on a start-up error shows its box and
// returns 1, else shows the window and returns 0.
int StartGame(Form1& form);
// Creates the random source, the game and its main window, starts it and
// runs the event loop; returns the program's exit status.
int RunGame(int argc, char** argv);
