/*
 * Defines the connection object that name_database.h declares extern.
 */
#include "store/name_database.h"

SqliteDatabase NameDatabase;
