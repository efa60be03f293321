// The nine tables of the name database, column for column. The program reads
// rows with `select *` by 0-based column position, so the order and the names
// here are an interface: they must stay exactly as the program's own schema.
#pragma once

#include <string>
#include <vector>

namespace namedata {

struct ColumnSpec {
  const char* name;
  bool integer;  // "Integer" when true, else "VarChar"
  int size;
};

struct TableSpec {
  const char* name;
  std::vector<ColumnSpec> columns;
};

// The nine tables in the order the program creates and copies them.
const std::vector<TableSpec>& NameDatabaseTables();

// The table of that name; aborts when there is none (a programming error).
const TableSpec& TableNamed(const std::string& name);

// "create table NAME (Id Integer(10),code Integer(10),...)": the statement the
// program's own CreateTable builds for the same columns.
std::string CreateStatement(const TableSpec& table);

}  // namespace namedata
