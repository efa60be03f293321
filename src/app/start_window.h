// The start window of the program: the main window, created and started.
#pragma once

// Loads the start window TalvoRarUzuMain without owner, not modal, and runs
// its start-up (OnMainWindowCreated).
void LoadStartWindow();
