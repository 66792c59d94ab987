#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace zv {

// An allocator for large arrays that are read at random places. Such an array of tens of
// megabytes spans thousands of 4 KB pages, far more than the processor's address cache holds, so
// nearly every read also walks the page tables. An array of 2 MB or more is placed on 2 MB
// boundaries and the kernel is asked to back it with huge pages; smaller ones come from the
// ordinary heap. The request is a hint: where the kernel declines, the array works as before.
template <typename T> class HugePageAllocator {
  public:
    // The name the standard containers look for.
    using value_type = T; // NOLINT(readability-identifier-naming)

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < HUGE_PAGE)
            return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
        const std::size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        void* memory = std::aligned_alloc(HUGE_PAGE, rounded);
        if (memory == nullptr)
            throw std::bad_alloc();
        madvise(memory, rounded, MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t n) {
        if (n * sizeof(T) < HUGE_PAGE)
            ::operator delete(memory, std::align_val_t(alignof(T)));
        else
            std::free(memory);
    }

    friend bool operator==(const HugePageAllocator& /*a*/, const HugePageAllocator& /*b*/) {
        return true;
    }

  private:
    static constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
};

} // namespace zv
