// WaitingWindow (form TalvoRarUzuWaiting, caption 请稍等): the small window
// that stands over the main window while the program starts.
#pragma once

class QWidget;

// Loads the window, not modal, owned by `owner`, and shows it.
QWidget* LoadWaitingWindow(QWidget* owner);

// The waiting window's events; neither does anything of its own.
void OnWaitingWindowDestroying();
void OnWaitingPanelPressed();
