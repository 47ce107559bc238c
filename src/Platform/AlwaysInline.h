// How a function on a hot path asks to be taken into each of its callers. Where the compiler knows such a request it
// is made; elsewhere the function is plainly inline.

#pragma once

#if defined(__GNUC__)
#define ORVANE_ALWAYS_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define ORVANE_ALWAYS_INLINE __forceinline
#else
#define ORVANE_ALWAYS_INLINE inline
#endif
