// Mapping a PE32 library image from bytes into memory of this process, and
// releasing it again: the work behind InMemoryDll.
#pragma once

#include <cstddef>
#include <cstdint>

namespace loader {

// Finds an import of a mapped image: (library name, function name — for an
// import by ordinal its decimal text —, the user data given to the load).
// Returns the function's address, or 0 to let the system look it up.
using ImportResolver = uintptr_t (*)(const char* library, const char* function, uint32_t user_data);

// Rounds `value` up to a multiple of `alignment` (which must not be 0).
uint64_t AlignUp(uint64_t value, uint64_t alignment);

// Maps the image of `length` bytes at `bytes`: checks the headers, lays out
// headers and sections in fresh executable memory below 4 GiB, applies the
// base relocations, binds the imports (through `resolver` first, then the
// system) and calls a DLL's entry point with process attach. Returns the
// image base, or 0 when the image is refused, memory or an import is missing,
// or the entry point returns 0; after a failure no image memory stays
// reserved. A damaged image (offsets or tables outside the bytes or the image,
// a relocation walk without an end inside the image) is refused, never read
// or written beyond its bounds. An import address must fit the image's 32-bit
// slots, so one above 4 GiB counts as missing.
uint32_t MapImage(const uint8_t* bytes, size_t length, ImportResolver resolver, uint32_t user_data);

// Detaches and releases the image mapped at `base`: the entry point that the
// load called with process attach (as the load found it in the image bytes,
// whatever the mapped headers say now) is called once with process detach.
// False, touching nothing, when `base` is no image of MapImage or its headers
// no longer carry the MZ and PE signatures.
bool UnloadImage(uint32_t base);

}  // namespace loader
