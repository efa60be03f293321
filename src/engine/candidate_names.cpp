/*
 * Keeps candidate names as a list of parts, each recording its starting index. A lookup by index
 * is a binary search over the parts, followed by a direct read or a division into the two pair
 * lists.
 */
#include "engine/candidate_names.h"

#include <algorithm>
#include <utility>

void CandidateNames::push_back(std::string name) {
  // A single name joins the last part unless that part is a pairing; otherwise a plain part starts
  // at the current size.
  if (parts_.empty() || parts_.back().pairs) {
    Part part;
    part.start = size_;
    parts_.push_back(std::move(part));
  }
  parts_.back().names.push_back(std::move(name));
  ++size_;
}

void CandidateNames::AppendPairs(const TextArray& firsts, const TextArray& seconds) {
  // Skipping empty lists keeps every pairing part non-empty and its seconds count non-zero for the
  // division in operator[].
  if (firsts.empty() || seconds.empty()) return;
  Part part;
  part.start = size_;
  part.pairs = true;
  part.firsts = firsts;
  part.seconds = seconds;
  parts_.push_back(std::move(part));
  size_ += firsts.size() * seconds.size();
}

std::string CandidateNames::operator[](size_t i) const {
  // The last part that starts at or before i holds it.
  auto after = std::upper_bound(parts_.begin(), parts_.end(), i,
                                [](size_t index, const Part& part) { return index < part.start; });
  const Part& part = *(after - 1);
  const size_t offset = i - part.start;
  if (!part.pairs) return part.names[offset];
  const size_t count = part.seconds.size();
  // Example: firsts {A,B}, seconds {x,y,z}; offset 4 gives firsts[4 / 3] + seconds[4 % 3], "By".
  return part.firsts[offset / count] + part.seconds[offset % count];
}

void CandidateNames::clear() {
  // Swapping with an empty vector releases the capacity as well as the parts.
  std::vector<Part>().swap(parts_);
  size_ = 0;
}

CandidateNames::const_iterator CandidateNames::begin() const { return const_iterator(this, 0); }
CandidateNames::const_iterator CandidateNames::end() const { return const_iterator(this, size_); }

bool operator==(const CandidateNames& names, const TextArray& texts) {
  return names.size() == texts.size() && std::equal(texts.begin(), texts.end(), names.begin());
}

TextArray ToTextArray(const CandidateNames& names) { return TextArray(names.begin(), names.end()); }
