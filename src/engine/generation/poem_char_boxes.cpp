/*
 * Guards the poem picker's box list with one mutex per call, and reads the ticked captions from a
 * single copy so that no lock is held while the controls are queried.
 */
#include "engine/generation/poem_char_boxes.h"

#include "platform/forms.h"

PoemCharBoxList PoemCharBoxes;

std::vector<PoemCharBox> PoemCharBoxList::Snapshot() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return boxes_;
}

void PoemCharBoxList::Replace(std::vector<PoemCharBox> boxes) {
  std::lock_guard<std::mutex> guard(mutex_);
  boxes_ = std::move(boxes);
}

void PoemCharBoxList::Clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Swapping with an empty vector also releases the storage, which clear() would keep.
  std::vector<PoemCharBox>().swap(boxes_);
}

size_t PoemCharBoxList::size() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return boxes_.size();
}

std::vector<std::string> TickedPoemCharacters() {
  std::vector<std::string> ticked;
  for (const PoemCharBox& box : PoemCharBoxes.Snapshot()) {
    if (forms::IsChecked(box.window, box.control)) ticked.push_back(forms::GetText(box.window, box.control));
  }
  return ticked;
}
