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

// Puts every global of frame/globals.h into its initial state (ResetGlobals),
// then runs every module's reset (ResetModules). Called once by ProgramEntry
// before any window exists (and by tests).
void CreateGlobals();

// Releases every global text and array and runs every module's reset. Does
// not close NameDatabase's connection (the main window's teardown did).
void FreeGlobals();
