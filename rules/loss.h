/*
 * Declares the loss test and the sinking sequence of the boat.
 */
#pragma once
struct Game;
void TestBoot(Game& g);
void BootSink(Game& g);
