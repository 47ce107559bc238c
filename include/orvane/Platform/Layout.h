/// What the compiler does with the layout of a class, for the checks of the sizes of objects that a model holds by
/// the thousand.

#pragma once

namespace orvane {

/// Whether a derived class's first members may lie in the tail padding of its base: the 64-bit ABI of Linux and
/// MinGW lays them there, Microsoft's compiler does not.
#if defined(_MSC_VER)
inline constexpr bool kDerivedClassFillsBaseTailPadding = false;
#else
inline constexpr bool kDerivedClassFillsBaseTailPadding = true;
#endif

}  // namespace orvane
