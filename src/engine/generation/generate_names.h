// The generation run: one execution of GenerateNames on the worker thread.
// It reads the main window's inputs, builds the candidates of the mode whose
// radio button is checked, scores them and lists them in that mode's result
// list, and gives the main window's controls back at its end. Every control
// access goes through the control-access layer.
//
// The UI thread steers a run through generationPaused (1: the high-score and
// super-auspicious loops wait at their next check point in 10 ms steps) and
// generationStopRequested (1: the run scores nothing more, adds no row, skips
// its mode's end steps and ends within one candidate or one 10 ms step).
#pragma once

#include <cstdint>

// The routine of GenerationThread: ignores its parameter (starters pass 0),
// runs GenerateNames and returns.
void GenerationThreadMain(int32_t parameter);

// One generation run, start to end. Called only on the generation worker.
// A family name that is empty once trimmed gets "请输入姓氏"; in a scoring
// mode, one with a character the dictionary cannot score gets the message of
// RefuseUnscorableFamilyName; both end the run before its pool. A run that
// runs out of memory drops its candidates, says so in a box and ends like any
// other run, so the controls come back.
void GenerateNames();
