// What the program offers the skin kit's library image: its imports are
// bound to host routines of ours by name.
#pragma once

#include <cstdint>

// The import resolver for the kit's image: the address of the host routine
// that `library` and `function` name (see skin_kit.h), or 0 for any other
// import.
uintptr_t SkinHostImports(const char* library, const char* function, uint32_t user_data);

// The host routine the kit calls: applies the style sheet of `length` ASCII
// bytes at `sheet` to the whole application; 1 on success, else 0.
int32_t SkinHostSetStyleSheet(const char* sheet, uint32_t length);
