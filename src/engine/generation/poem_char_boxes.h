// PoemCharBoxes: the check boxes that the poem picker makes for the
// characters of the chosen poem, in poem order. Each box is named by its
// window and control (GBK); its caption is one character and its checked
// state the user's choice. The picker replaces the list on the UI thread; the
// poem mode reads it from the generation worker, so the list is kept behind a
// lock and readers work on a copy.
//
// The picker never gives a new box the name of a box it destroyed, so a
// reader holding an old copy finds its boxes gone (unticked, no caption)
// rather than reading the boxes of another poem.
#pragma once

#include <mutex>
#include <string>
#include <vector>

struct PoemCharBox {
  std::string window;
  std::string control;
};

class PoemCharBoxList {
 public:
  // A copy of the list as it stands.
  std::vector<PoemCharBox> Snapshot() const;
  void Replace(std::vector<PoemCharBox> boxes);
  void Clear();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<PoemCharBox> boxes_;
};

// Empty at program start and after FreeGlobals.
extern PoemCharBoxList PoemCharBoxes;

// The captions of the ticked boxes, in list order, read through the
// control-access layer from one copy of the list (a character ticked in
// several boxes comes once per box).
std::vector<std::string> TickedPoemCharacters();
