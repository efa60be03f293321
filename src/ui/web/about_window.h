// The about window AboutUs (caption 关于软件): the program's name and the
// maker's web site; the site line is a link to the download page.
#pragma once

class QWidget;

// Loads a new about window, shown, not modal and without owner; it is
// destroyed when closed.
QWidget* LoadAboutWindow();

// The left mouse button pressed on 透明标签2: nothing (the link opens on release).
void OnAboutLinkPressed();
// The left mouse button released on 透明标签2: opens the download page.
void OnAboutLinkReleased();
