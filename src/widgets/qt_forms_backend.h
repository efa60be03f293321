// The control-access layer over Qt Widgets (see platform/forms.h).
//
// On the UI thread every call acts at once. On another thread:
//  - reads (texts, states, indexes, the selected row) and the list operations
//    that change the rows' order or number other than by appending (insert,
//    delete, clear, sort) are carried to the UI thread while the caller waits;
//  - writes whose result nobody reads (texts, states, status bar, toolbar) are
//    posted to the UI thread in the order made, without waiting;
//  - list appends and cell, image and item-data writes go straight into the
//    list's thread-safe storage and return at once (the new row's index is
//    exact); the views catch up in batches, and selection and scrolling
//    requests are coalesced (the last one wins).
// Everything posted by one thread is applied in the order that thread made
// its calls, and a later read from that thread sees all of it.
//
// Lists a worker writes to must outlive the worker's run (the windows wait
// for the worker before they are destroyed).
#pragma once

namespace forms {
class Backend;
}

namespace widgets {

// The process's Qt backend (created on first use; lives to the process end).
forms::Backend* QtFormsBackend();

// Installs QtFormsBackend() with forms::SetBackend. Call on the UI thread,
// once a QApplication exists.
void InstallQtFormsBackend();

}  // namespace widgets
