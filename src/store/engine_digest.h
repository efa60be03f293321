// The engine library that the build placed in data/: its size and SHA-256,
// recorded by the same build step that copied it there from the system's
// package (the build writes the definition). SqliteDatabase loads no other
// file as its engine.
#pragma once

#include "platform/verified_library.h"

extern const platform::FileDigest kBuiltEngineDigest;
