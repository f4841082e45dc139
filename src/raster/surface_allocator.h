#pragma once
// Memory for pixel surfaces. A window's surface is megabytes that are
// drawn over before they are read, so its values are left unset, and a
// large one is placed on huge-page boundaries and offered to the kernel
// for huge pages: the first touch of it page by page costs more than the
// whole first drawing of the window.
#include <cstddef>
#include <new>
#include <type_traits>

namespace zuzever {

// Surfaces from this size on are worth huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Where the kernel may back [from, from + bytes) with huge pages; nothing
// where it cannot.
void OfferHugePages(void* from, std::size_t bytes);

template <typename T>
class SurfaceAllocator {
  static_assert(std::is_trivially_default_constructible_v<T>);

 public:
  using value_type = T;

  SurfaceAllocator() = default;
  template <typename U>
  SurfaceAllocator(const SurfaceAllocator<U>&) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes));
    void* memory = ::operator new(bytes, std::align_val_t{kHugePage});
    OfferHugePages(memory, bytes);
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t count) {
    if (count * sizeof(T) < kHugePage) {
      ::operator delete(memory);
    } else {
      ::operator delete(memory, std::align_val_t{kHugePage});
    }
  }
  // Left unset: a surface is cleared before anything reads it. Made with a
  // value, an element is made as usual.
  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }

  friend bool operator==(const SurfaceAllocator&, const SurfaceAllocator&) { return true; }
};

}  // namespace zuzever
