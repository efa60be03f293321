/*
 * Maps file names into the data folder and writes pages there.
 */
#include "engine/page_file.h"

#include "platform/program_dir.h"
#include "platform/whole_file.h"

std::string DataFilePath(const std::string& file_name) {
  return platform::ProgramFilePath("data/" + file_name);
}

bool WritePageFile(const std::string& file_name, const std::string& page) {
  return platform::WriteWholeFile(DataFilePath(file_name), page);
}
