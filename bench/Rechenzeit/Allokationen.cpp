#include "Allokationen.h"

#include <atomic>
#include <cstdlib>
#include <new>

// A file of its own: where g++ sees both malloc() behind new and free() behind
// delete, it reports them as a mismatch.
namespace {
std::atomic<long> allokationen{0};
}

long allokationenBisher() {
    return allokationen.load(std::memory_order_relaxed);
}

void* operator new(std::size_t groesse) {
    allokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
