// The pages the program writes into its data folder (data/temp.html and its
// siblings) for the browser controls to show.
#pragma once

#include <string>

// The path of `file_name` in the data folder below the program directory; ""
// when the program folder cannot be used (nothing is then written or shown).
std::string DataFilePath(const std::string& file_name);

// Writes `page` (GBK bytes) as data/<file_name>, whole, replacing any earlier
// file. False when it cannot be written (a missing data folder, a locked
// file); the earlier file then stays as it was.
bool WritePageFile(const std::string& file_name, const std::string& page);
