// The one list of the modules that keep state of their own or need a start-up
// step: every module's reset and initialiser is named here, in the order they
// run.
#pragma once

// Runs every module's reset: the main window's life state, the birth chart,
// the result lists' menu source, the fixed-character settings, the poem
// character boxes, the generation run state and the kept luck words. Called
// by CreateGlobals and FreeGlobals.
void ResetModules();

// Runs every module's start-up routine (maps the skin library). Called by
// ProgramEntry after CreateGlobals and before the start window is loaded.
void InitialiseModules();
