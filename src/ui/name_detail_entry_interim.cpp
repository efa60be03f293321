// Interim body of ShowNameDetail until the name detail window is joined in:
// it opens nothing.
#include "ui/name_detail_entry.h"

void ShowNameDetail(const std::string&, const std::string&, const std::string&) {}
