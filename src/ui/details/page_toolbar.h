// The toolbar 工具条1 of the page windows (the name detail window and the
// character lookup's page window): buttons 0 首页, 2 后退, 4 前进, 6 导出,
// 8 打印 and 10 退出, with separators at the odd indexes.
#pragma once

#include <functional>

class QGroupBox;
class QStatusBar;
class QToolBar;
class QWidget;

// Builds the toolbar in `parent`; `clicked` gets the index of every button
// clicked (the windows act on 8 and 10 only).
QToolBar* BuildPageToolbar(QWidget* parent, std::function<void(int)> clicked);

// Lays the frame of a page window out over its current size: the toolbar
// across the top edge, the separator under it a little wider than the
// window, and the status bar, 20 pixels high, along the bottom edge.
// Makes the least size of a page window the size at which its toolbar shows
// whole (buttons past its edge are reached through its extension button)
// above the least size of `page` (the window's browser or tab widget) as
// the window lays it out.
void KeepPageWindowWhole(QWidget* window, QToolBar* toolbar, QWidget* page);

void FitPageChrome(QWidget* window, QToolBar* toolbar, QGroupBox* separator, QStatusBar* status);
