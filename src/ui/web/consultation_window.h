// The consultation window ConsultationWindow (caption 在线咨询): the site's
// contact page in the browser control 互联网浏览器1.
#pragma once

class QWidget;

// Loads a new consultation window, modal for `owner` (the main window): the
// owner takes no input until it is closed. It is destroyed when closed. It
// cannot be made smaller than its browser control, so the page is never cut off.
QWidget* LoadConsultationWindow(QWidget* owner);

// The window's created event: 互联网浏览器1 goes to the contact page. The page
// is fetched in the background; when it cannot be reached the control shows
// a short notice instead.
void OnConsultationWindowCreated();
