#pragma once
// Creates the main window, runs the start-up and the event loop; returns the
// program's exit status.
int RunGame(int argc, char** argv);
