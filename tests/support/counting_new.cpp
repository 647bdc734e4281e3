// Replacement global allocation functions, on top of malloc and aligned_alloc.
#include "support/counting_new.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The tests that use this allocator run on one thread.
long long live_count = 0;
long long attempt_count = 0;
long long large_attempt_count = 0;
// Attempts are numbered from 1, so the initial 0 matches none of them and nothing is made to fail
// until fail_at sets a number.
long long failing_attempt = 0;

void* allocate(std::size_t size, std::size_t alignment)
{
    // Counted before the forced failure below, so a large request that is refused still shows in
    // attempted_large().
    if (size >= counting_new::large_bytes)
        ++large_attempt_count;
    // The counter moves on even when this throws, so after fail_at(3) the third attempt fails and
    // the fourth goes through.
    if (++attempt_count == failing_attempt)
        throw std::bad_alloc();
    // malloc(0) may return null, which would be taken for exhaustion below, while operator new
    // must give a non-null pointer even for size 0.
    if (size == 0)
        size = 1;
    // aligned_alloc is given a whole multiple of the alignment: 100 bytes at alignment 64 become
    // (100 + 63) / 64 * 64 = 128.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr)
        throw std::bad_alloc();
    // Reached only on success, so a failed attempt leaves the live count unchanged.
    ++live_count;
    return p;
}

// Goes through allocate, so nothrow requests are counted and can be made to fail like the others,
// with null in place of the exception.
void* allocate_or_null(std::size_t size, std::size_t alignment) noexcept
{
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void release(void* p) noexcept
{
    // Deleting null is legal and matches no allocation, so it must not lower the count.
    if (p == nullptr)
        return;
    --live_count;
    std::free(p);
}

constexpr std::size_t plain = alignof(std::max_align_t);

std::size_t value(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

} // namespace

namespace counting_new {

long long live() { return live_count; }

// live_count is kept, since blocks allocated before this call may be released after it.
void fail_at(long long n)
{
    attempt_count = 0;
    large_attempt_count = 0;
    failing_attempt = n;
}

long long attempted() { return attempt_count; }

long long attempted_large() { return large_attempt_count; }

} // namespace counting_new

void* operator new(std::size_t size) { return allocate(size, plain); }
void* operator new[](std::size_t size) { return allocate(size, plain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate_or_null(size, plain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate_or_null(size, plain);
}
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, value(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, value(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_or_null(size, value(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_or_null(size, value(a));
}

// free accepts blocks from malloc and aligned_alloc alike, so these forms can all ignore size and
// alignment.
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
