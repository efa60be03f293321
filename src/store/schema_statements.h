// The texts of the schema statements that SqliteDatabase runs. Pure functions,
// so the exact statement text can be checked without an engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/sqlite_database.h"

// "create table NAME (col Type(size) Attributes Default d,col2 ...)": every
// column writes its size in parentheses when it is not 0 (for every type),
// its attribute text when it has bits and " Default " + the default when the
// default is not empty. No blank follows a comma. Without columns the text
// ends after the table name (and the engine refuses it).
std::string CreateTableSql(const std::string& table, const std::vector<ColumnDef>& columns);

// "alter table TABLE add column " + the column clause: name, type name, the
// size only for VarChar (type 10), the attribute text when there are bits,
// and then, with bit 8 set, the default text unchanged (it carries its own
// keyword, e.g. "Default 0").
std::string AddColumnSql(const std::string& table, const ColumnDef& column);

// "CREATE [TEMPORARY ]TRIGGER name [BEFORE |AFTER ][INSERT |DELETE |UPDATE |
// UPDATE OF columns ]ON table BEGIN body END". An unknown timing or event
// code writes nothing in its place.
std::string CreateTriggerSql(const std::string& table, const std::string& trigger, const std::string& body,
                             int32_t event, const std::string& columns = "", int32_t timing = kTriggerNoTiming,
                             bool temporary = false);
