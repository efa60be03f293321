// The settings at an end of the process that the exit sequence does not run:
// when the connection to the display breaks (the X server or the Wayland
// compositor goes away, as at a logout), Qt ends the process with exit(1)
// from inside its event processing on the UI thread; config.dat is written
// then, before anything of the process is torn down.
#pragma once

// From now on, until DisarmUnplannedEndSave, an end of the process through
// exit() on the calling thread (the UI thread) runs SaveAtUnplannedEnd before
// any exit handler or static destructor. The program calls it once its
// start-up has finished (a refused second copy has ended by then); test
// programs do not.
void ArmUnplannedEndSave();

// Leaves config.dat to the exit sequence again: for the end of the process
// after that sequence has run.
void DisarmUnplannedEndSave();

// Does nothing unless armed, once the exit sequence has reached its save
// (SaveSettingsTried), or off the UI thread. Otherwise disarms and runs the
// exit's steps without processing events: the display may be gone, and
// looking at it again would call exit() inside exit(). An active run is asked
// to stop; the run and the database load are waited for a few seconds at
// most, while the calls that they have carried to the UI thread (control
// accesses, boxes; a box is answered unseen) are carried out, and nothing
// else. Then writes config.dat as the exit does, saying on standard error
// when it cannot. When the run or the load is still going, ends the process
// at once with code 1 (the code of a broken display connection), so that no
// exit handler or static destructor runs under it; otherwise returns.
void SaveAtUnplannedEnd();
