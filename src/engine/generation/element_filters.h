// The element filters of the super-auspicious mode, as the four rows of check
// boxes of 分组框_五行筛选条件设置 show them. Row 0 limits the given name's
// first character, row 1 its second, row 2 names the elements every character
// must carry, row 3 those none may carry.
#pragma once

#include <string>

struct ElementFilters {
  // Which master boxes are ticked.
  bool secondCharMaster = false;
  bool thirdCharMaster = false;
  bool mustHaveMaster = false;
  bool mustNotHaveMaster = false;
  // The captions of a row's ticked element boxes, joined in the order
  // 金 木 水 火 土. For rows 0 to 2: "金木水火土" when the master is not ticked
  // or no element box is. Row 3: "" when its master is not ticked.
  std::string secondCharElements;
  std::string thirdCharElements;
  std::string mustHaveElements;
  std::string mustNotHaveElements;

  // A position master (row 0 or 1) is ticked.
  bool AnyPositionMaster() const { return secondCharMaster || thirdCharMaster; }
  // An all-character master (row 2 or 3) is ticked.
  bool AnyAllCharacterMaster() const { return mustHaveMaster || mustNotHaveMaster; }
};

// Reads the filters from the main window.
ElementFilters ReadElementFilters();
