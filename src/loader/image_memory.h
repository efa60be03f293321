// Executable memory for mapped library images, always below 4 GiB so that an
// image's 32-bit addresses are real pointers (the stand-in for VirtualAlloc
// and VirtualFree).
#pragma once

#include <cstddef>
#include <cstdint>

namespace loader {

// Reserves `size` zero-filled bytes that are readable, writable and
// executable: at `preferred` when that range is free and lies below 4 GiB,
// else wherever the system puts it in the low 2 GiB. Returns the address, or 0
// when no memory could be had (also for a size of 0 or one of 4 GiB or more).
uint32_t ReserveImageMemory(uint32_t preferred, uint64_t size);

// Releases a reservation made by ReserveImageMemory. False, releasing
// nothing, when `base` is not the start of a live reservation.
bool ReleaseImageMemory(uint32_t base);

// The size asked for when `base` was reserved; 0 when `base` is not the start
// of a live reservation. The loader bounds every access to an image by it.
uint64_t ImageMemorySize(uint32_t base);

// The number of live reservations (for tests: a failed load leaves none).
size_t LiveImageReservations();

}  // namespace loader
