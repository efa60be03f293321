// The main window's start-up and exit sequences.
#pragma once

#include <chrono>
#include <string>

#include "platform/worker_thread.h"

// The database load thread, started by OnMainWindowCreated; the exit
// sequence waits for it and for the active run (a few seconds at most)
// before it closes NameDatabase.
extern platform::WorkerThread databaseLoadThread;

// How long an end of the program waits in all for its workers, the active
// run and the database load, before it writes config.dat without them.
inline constexpr std::chrono::seconds kExitWorkersWait(3);

// Returns true when no other instance holds the program folder's lock
// (waiting up to 100 ms); it then stays held to the end of the process.
// Otherwise shows "应用程序已经运行！" (information icon, title "提示"), or,
// when the folder cannot be locked at all, kInstanceLockUnavailable with the
// folder (warning icon), and ends the process at once with exit code 0
// (returning false only under a test hook). A program folder that was not
// found is locked by nobody: true, with no lock taken.
bool EnsureSingleInstance();

// The created event of TalvoRarUzuMain: single instance, skin, start page,
// waiting window, the hidden birth-chart and candidate windows, the date
// lists, the first birth chart, the settings from config.dat, the database
// load thread; enables 按钮_起名 at its end. From then on SIGTERM, SIGHUP and
// SIGINT run OnTerminationRequested (a further one ends the program at once
// only when the exit has not finished within platform::kExitGracePeriod).
void OnMainWindowCreated();

// The destroy event of TalvoRarUzuMain (and the menu item 退出程序): ends an
// active run, waits for the database load, closes NameDatabase, writes the
// inputs and the candidate list to config.dat (saying so in a box, with the
// file's path, when they could not be saved) and ends the program with exit
// code 0, or 1 when the settings could not be saved and a signal closed that
// box (see OnTerminationRequested). A run or a load that has not ended
// within a few seconds (in all) is left running: NameDatabase stays open
// under it, and the process ends right after config.dat is written, without
// its exit handlers. Runs once; a refused second instance never runs it. Open message boxes are closed first
// as if answered with their default button, and boxes that workers ask for
// from then on are answered so, unseen; while a box's loop is still to return
// the steps run later, from the loop outside it (ExitStepsPending).
void OnMainWindowDestroying();

// SIGTERM, SIGHUP or SIGINT (routed here from the end of start-up on): runs
// the exit sequence as OnMainWindowDestroying does, but nobody is taken to be
// there to answer a box. Settings that cannot be saved are then reported on
// standard error, not in a box, and the program ends with exit code 1. A
// signal that comes while the exit is already under way closes its open
// boxes as answered (the same report and code follow).
void OnTerminationRequested();

// True while the exit sequence has begun but its steps still wait for open
// boxes to return: the main window must stay until the steps have run.
bool ExitStepsPending();

// Forgets a refused start-up and a finished exit sequence, so a new main
// window starts and ends as the first one does.
void ResetMainWindowLifeState();
