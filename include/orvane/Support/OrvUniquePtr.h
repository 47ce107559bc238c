#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace orvane {

/// The single-owner pointer that factories hand to their callers: a `std::unique_ptr`, which it converts to and from
/// without a cast, except that resetting it to the object it already holds deletes nothing.
template <typename T>
class OrvUniquePtr : public std::unique_ptr<T> {
    using Standard = std::unique_ptr<T>;

public:
    using Standard::Standard;
    OrvUniquePtr() noexcept = default;
    template <typename U>
    requires std::convertible_to<U*, T*> OrvUniquePtr(std::unique_ptr<U>&& other)
    noexcept : Standard(std::move(other)) {}
    using Standard::operator=;

    void reset(T* object = nullptr) noexcept {
        if (object != this->get()) {
            Standard::reset(object);
        }
    }
};

/// Orders owning pointers by their pointees, with an empty pointer first.
template <typename T>
struct UniquePtrCompare {
    bool operator()(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) const { return b && (!a || *a < *b); }
};

}  // namespace orvane
