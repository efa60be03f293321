// Looking up a mapped image's exports and entry point.
#pragma once

#include <cstdint>
#include <string_view>

namespace loader {

// The address of the export `name` of the image mapped at `base`, or 0 when
// there is none (or `base` is no mapped image, its signatures are gone or it
// has no export directory). A name in the canonical decimal form of a 32-bit
// integer ("12", "-3"; not "012", "+1" or "") is an ordinal; any other name is
// compared byte for byte with the exported names in table order, and a name
// whose function entry is 0 is passed over. The name walk stays inside the
// export directory's extent (Size from its VirtualAddress, as far as the
// image goes); a name count whose tables do not fit the image finds nothing.
// Forwarder addresses come back as they are.
uint32_t FindExport(uint32_t base, std::string_view name);

// base + AddressOfEntryPoint of the image mapped at `base` (the base itself
// for an entry of 0); 0 when `base` is no mapped image or its header offset
// leaves the image.
uint32_t ImageEntryPoint(uint32_t base);

}  // namespace loader
