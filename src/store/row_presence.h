// Whether a statement that Query returned stands on a result row.
#pragma once

#include "store/sqlite_database.h"

// True when at least one of the first `columns` columns of the statement's
// current row holds a value. A statement whose query found no row (or has
// stepped past its last one, or is 0) reads every column as missing, so it
// counts as standing on no row; a row whose every column is NULL counts the
// same, which no reader of a whole-table loop needs to tell apart: such a
// row carries nothing to show.
bool StandsOnRow(SqliteDatabase& database, Statement stmt, int columns);
