// Whether the rows of NameDatabase are final. The load thread fills the
// in-memory database while the windows already run; until it has finished,
// a lookup that finds no row may find one a moment later.
#pragma once

// True when NameDatabase is open and no load is filling it: its rows no
// longer change, so every answer it gives, "no row" included, stays true.
// False before the load, while it runs and after a failed load (closed).
bool NameDatabaseReady();

// Marks a load of NameDatabase as running for the object's lifetime.
// LoadNameDatabase holds one from before the open until after the indexes.
class NameDatabaseLoadScope {
 public:
  NameDatabaseLoadScope();
  ~NameDatabaseLoadScope();
  NameDatabaseLoadScope(const NameDatabaseLoadScope&) = delete;
  NameDatabaseLoadScope& operator=(const NameDatabaseLoadScope&) = delete;
};
