/// The one macro that makes a class or function part of the shared library's interface.

#pragma once

#if !defined(_WIN32)
#define ORVANE_API __attribute__((visibility("default")))
#elif defined(ORVANE_BUILDING_LIBRARY)
#define ORVANE_API __declspec(dllexport)
#else
#define ORVANE_API __declspec(dllimport)
#endif
