#include "uStartSpeicher.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;
constexpr std::size_t kVorrat = 32 * kMiB;
constexpr std::uintptr_t kGrosseSeite = 2 * kMiB;

}  // namespace

void richteStartSpeicherEin()
{
    // Each growth of the heap adds the block, and a trim leaves it.
    mallopt(M_TOP_PAD, int(kVorrat));
    mallopt(M_TRIM_THRESHOLD, int(2 * kVorrat));
    // Blocks up to a full-screen window's picture come from the heap, not
    // from mappings of their own, which would be touched afresh each time.
    mallopt(M_MMAP_THRESHOLD, int(8 * kMiB));
    void* anstoss = std::malloc(kMiB);
    if (!anstoss) return;
    // Only whole large pages inside the heap as it stands now.
    const std::uintptr_t anfang = (std::uintptr_t(anstoss) + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    const std::uintptr_t ende = std::uintptr_t(sbrk(0)) & ~(kGrosseSeite - 1);
    if (ende > anfang) madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
    std::free(anstoss);
}

namespace {

std::size_t aufGrosseSeiten(std::size_t bytes)
{
    return (bytes + kGrosseSeite - 1) / kGrosseSeite * kGrosseSeite;
}

}  // namespace

void* holeGrosseSeiten(std::size_t bytes)
{
    const std::size_t gerundet = aufGrosseSeiten(bytes);
    void* p = std::aligned_alloc(kGrosseSeite, gerundet);
    if (!p) return nullptr;
    madvise(p, gerundet, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(p, gerundet, MADV_POPULATE_WRITE);  // older kernels refuse it, and the pages come one by one
#endif
    return p;
}
