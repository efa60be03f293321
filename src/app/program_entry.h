// The program's entry and exit routines.
#pragma once

// Runs the whole program: records the path the kernel started it by (see
// RecordStartPath), initialises the GUI run time with argc/argv,
// creates the globals, runs the module initialisers (InitialiseModules), loads the start window
// and runs the message loop; frees the globals (ProgramExit) when the loop
// ends. Between the start-up and the loop's end, an end of the process
// through exit() (the display went away) writes config.dat first
// (ArmUnplannedEndSave). Returns the code the exit sequence ended the loop
// with: 0, or 1 when a signal ended the program and its settings could not be
// saved.
int ProgramEntry(int argc, char** argv);

// Frees every global (FreeGlobals). Runs once the message loop has ended.
void ProgramExit();
