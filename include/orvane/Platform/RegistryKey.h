#pragma once

#include <cstdint>
#include <optional>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Reads 32-bit values of the machine's configuration. Names ignore the case of ASCII letters.
///
/// A value comes from the process's own store, which a host fills with `Provide`, or failing that, on Windows, from
/// the registry. The registry is never written.
class ORVANE_API RegistryKey {
public:
    enum class Hive { kLocalMachine, kCurrentUser };

    /// Puts a value into the process's store; `std::nullopt` takes it out again. Safe on any thread.
    static void Provide(Hive hive, const CXString& subKey, const CXString& name, std::optional<std::uint32_t> value);

    explicit RegistryKey(Hive hive) noexcept : m_hive(hive) {}

    /// False when the key does not exist or may not be read.
    bool OpenRegistryKey(const CXString& subKey);
    /// The default stands in when no key is open, and when the value is absent or is not a 32-bit number.
    std::uint32_t GetLongValue(const CXString& name, std::uint32_t defaultValue) const;

private:
    Hive m_hive;
    std::optional<CXString> m_openSubKey;
};

}  // namespace orvane
