// The program's message box helper.
#pragma once

#include <string>

// Shows `message` with the Windows style `flags`, the title (default "信息"),
// an optional owner window (a QWidget*) and an optional time-out in
// milliseconds after which the box closes by itself. Returns the pressed
// button's identifier minus 1 (OK gives 0). Texts are GBK.
int ShowMessage(const std::string& message, unsigned flags = 0, const std::string& title = "信息",
                void* owner = nullptr, int timeout_ms = 0);
