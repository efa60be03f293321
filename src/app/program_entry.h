// The program's entry and exit routines.
#pragma once

// Runs the whole program: initialises the GUI run time with argc/argv,
// creates the globals, runs the module initialisers (InitialiseModules), loads the start window
// and runs the message loop; frees the globals (ProgramExit) when the loop
// ends. Returns 0 when the message loop ends.
int ProgramEntry(int argc, char** argv);

// Frees every global (FreeGlobals). Runs once the message loop has ended.
void ProgramExit();
