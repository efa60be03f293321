// The kind of top-level window that another window owns (a modal window or
// a companion window of the main window). Window managers keep a window above
// its owner only when it is marked transient for it, and Qt marks only
// dialog-type windows so: an owned window is therefore a dialog-type window,
// with the title bar buttons of a plain window.
#pragma once

#include <QWidget>

namespace widgets {

// The window flags of a top-level window owned by its parent widget.
Qt::WindowFlags OwnedWindowFlags();

}  // namespace widgets
