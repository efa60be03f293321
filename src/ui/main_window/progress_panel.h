// The picture and the "正在生成" text shown while the program works: the main
// window's progress panel and the waiting window build them here.
#pragma once

#include <string>

class QLabel;
class QWidget;

// Lays out in `panel` the turning-arrows picture (object name `picture_name`)
// and beside it, taking the remaining width, the waiting text (object name
// `label_name`). Returns the label.
QLabel* AddWaitingPictureAndText(QWidget* panel, const std::string& picture_name, const std::string& label_name);
