// The program's entry and exit routines.
#pragma once

// Runs the whole program: initialises the GUI run time with argc/argv,
// creates the globals, runs the module initialisers, loads the start window
// and runs the message loop; frees the globals (ProgramExit) when the loop
// ends. Returns 0 when the message loop ends.
int ProgramEntry(int argc, char** argv);

// Frees every global (FreeGlobals). Runs once the message loop has ended.
void ProgramExit();

// Module initialisers: routines that run after CreateGlobals and before the
// start window is loaded (the skin library is mapped here). Registered from a
// static initialiser of the module's own file.
bool RegisterModuleInitialiser(void (*initialiser)());

// Loads the start window TalvoRarUzuMain without owner, not modal. Defined by
// the windows.
void LoadStartWindow();
