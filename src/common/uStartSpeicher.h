#pragma once
// The start touches some thousand pages of memory for the first time, and
// each first touch is a trip into the kernel; on a virtual machine a long
// one (about 13 µs each, some 20 ms in all). So the heap grows in large
// steps, its first block in memory the kernel may back with large pages,
// the window's picture comes from it too, and what is freed stays there
// for the next use.
// Called once, before the start allocates much.
void richteStartSpeicherEin();

#include <cstddef>

// A block of the size rounded up to whole large pages (2 MiB), aligned to a large page, in large pages
// where the system offers them and filled in in one call rather than page by
// page; null when there is no memory. Freed with std::free.
void* holeGrosseSeiten(std::size_t bytes);
