// Writes the name database: an SQLCipher file encrypted with the given key
// under the engine's default settings, so that the program's engine (the same
// library) reads it with the same key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/name_database_schema.h"

struct sqlite3;

namespace namedata {

// One value of a row: an integer for Integer columns, a text otherwise.
struct Cell {
  bool is_integer = false;
  int64_t integer = 0;
  std::string text;

  static Cell Int(int64_t value) { return Cell{true, value, {}}; }
  static Cell Text(std::string value) { return Cell{false, 0, std::move(value)}; }
};

using Row = std::vector<Cell>;

class DatabaseWriter {
 public:
  DatabaseWriter() = default;
  ~DatabaseWriter();
  DatabaseWriter(const DatabaseWriter&) = delete;
  DatabaseWriter& operator=(const DatabaseWriter&) = delete;

  // Creates `path` (which must not exist), keys it and creates the nine tables
  // inside one open transaction. False with a message on failure.
  bool Create(const std::string& path, const std::string& key, std::string* error);

  // Inserts the rows into the named table; every row has exactly the table's
  // columns, integers in Integer columns. False with a message on failure.
  bool Insert(const NameTable& table, const std::vector<Row>& rows, std::string* error);

  // Commits and closes. False with a message on failure.
  bool Finish(std::string* error);

 private:
  bool Exec(const std::string& sql, std::string* error);
  sqlite3* db_ = nullptr;
};

}  // namespace namedata
