/*
 * A statement stands on a row when any of its first columns reports a nonzero byte count.
 */
#include "store/row_presence.h"

bool StandsOnRow(SqliteDatabase& database, Statement stmt, int columns) {
  if (stmt == nullptr) return false;
  for (int column = 0; column < columns; ++column) {
    if (database.ColumnBytes(stmt, column) > 0) return true;
  }
  return false;
}
