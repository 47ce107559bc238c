/// The one macro that makes a class or function part of the shared library's interface.

#pragma once

#if !defined(_WIN32)
#define ORVANE_API __attribute__((visibility("default")))
#elif defined(ORVANE_BUILDING_LIBRARY)
#define ORVANE_API __declspec(dllexport)
#elif defined(__MINGW32__)
// MinGW's linker imports by itself. Told to, its compiler would also seek a class's `static constexpr` members in the
// DLL, which does not hold them.
#define ORVANE_API
#else
#define ORVANE_API __declspec(dllimport)
#endif
