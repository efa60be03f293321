// The candidate given names of a run, in scoring order. A builder appends
// names one at a time, or every pairing of two character lists at once; a
// pairing is kept as its two lists and each of its names is made only when
// it is asked for, so millions of two-character candidates cost two short
// lists instead of millions of strings.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "frame/split_characters.h"

class CandidateNames {
 public:
  class const_iterator;
  using iterator = const_iterator;
  using value_type = std::string;

  // Appends `name` after the names there are.
  void push_back(std::string name);

  // Appends a + b for every a of `firsts` and, for each, every b of
  // `seconds`, in that order. Nothing is appended when either list is empty.
  void AppendPairs(const TextArray& firsts, const TextArray& seconds);

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Name i (i < size()), made now.
  std::string operator[](size_t i) const;
  std::string back() const { return (*this)[size_ - 1]; }

  // Removes every name and releases the memory.
  void clear();

  const_iterator begin() const;
  const_iterator end() const;

 private:
  // A run of consecutive names: the names themselves, or the pairing of two
  // lists (firsts.size() * seconds.size() names).
  struct Part {
    size_t start = 0;  // index of the part's first name
    bool pairs = false;
    TextArray names;  // without pairs
    TextArray firsts;
    TextArray seconds;
  };

  std::vector<Part> parts_;
  size_t size_ = 0;
};

// Reads the names by index: a random-access iterator whose elements are
// made when dereferenced (so it hands out values, not references).
class CandidateNames::const_iterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::string;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = std::string;

  const_iterator() = default;
  const_iterator(const CandidateNames* names, size_t at) : names_(names), at_(at) {}

  std::string operator*() const { return (*names_)[at_]; }
  std::string operator[](difference_type n) const { return (*names_)[at_ + n]; }
  const_iterator& operator++() { ++at_; return *this; }
  const_iterator operator++(int) { const_iterator old = *this; ++at_; return old; }
  const_iterator& operator--() { --at_; return *this; }
  const_iterator operator--(int) { const_iterator old = *this; --at_; return old; }
  const_iterator& operator+=(difference_type n) { at_ += n; return *this; }
  const_iterator& operator-=(difference_type n) { at_ -= n; return *this; }
  friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
  friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
  friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
    return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
  }
  friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
  friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.at_ != b.at_; }
  friend bool operator<(const const_iterator& a, const const_iterator& b) { return a.at_ < b.at_; }
  friend bool operator>(const const_iterator& a, const const_iterator& b) { return a.at_ > b.at_; }
  friend bool operator<=(const const_iterator& a, const const_iterator& b) { return a.at_ <= b.at_; }
  friend bool operator>=(const const_iterator& a, const const_iterator& b) { return a.at_ >= b.at_; }

 private:
  const CandidateNames* names_ = nullptr;
  size_t at_ = 0;
};

// Whether `names` holds exactly `texts`, in the same order.
bool operator==(const CandidateNames& names, const TextArray& texts);

// Every name, made now, in order.
TextArray ToTextArray(const CandidateNames& names);
