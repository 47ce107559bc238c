/*
 * Looks up numeric settings, first among values that the host has provided and then in the Windows
 * registry; elsewhere the provided values are the sole source. Provide changes one list shared by
 * the process. OpenRegistryKey has to succeed before GetLongValue can give more than the default.
 */
#include "orvane/Platform/RegistryKey.h"

#include <algorithm>
#include <mutex>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {
namespace {

using Hive = RegistryKey::Hive;

/// The values that the host has provided.
class ProvidedValues {
public:
    static ProvidedValues& GetInstance() {
        static ProvidedValues instance;
        return instance;
    }

    void Set(Hive hive, const CXString& subKey, const CXString& name, std::optional<std::uint32_t> value) {
        const std::lock_guard lock(m_mutex);
        // Removing first keeps one entry for each place, whatever the letter case. Without a new
        // value this merely withdraws the old one, and the system's value shows through again.
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.IsAt(hive, subKey, name); });
        if (value) {
            m_entries.push_back({hive, subKey, name, *value});
        }
    }

    // A key exists here as long as it holds a provided value. The match is on the whole sub key,
    // so a value in "A\\B" does not make "A" exist.
    bool HasKey(Hive hive, const CXString& subKey) const {
        const std::lock_guard lock(m_mutex);
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [&](const Entry& entry) { return entry.IsUnder(hive, subKey); });
    }

    // Returns a copy, so the result stays good after the lock is released and the list changes.
    std::optional<std::uint32_t> Find(Hive hive, const CXString& subKey, const CXString& name) const {
        const std::lock_guard lock(m_mutex);
        for (const Entry& entry : m_entries) {
            if (entry.IsAt(hive, subKey, name)) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

private:
    struct Entry {
        bool IsUnder(Hive soughtHive, const CXString& soughtKey) const {
            // Ignores case, as the Windows registry does.
            return hive == soughtHive && subKey.CompareNoCase(soughtKey) == 0;
        }
        bool IsAt(Hive soughtHive, const CXString& soughtKey, const CXString& soughtName) const {
            return IsUnder(soughtHive, soughtKey) && name.CompareNoCase(soughtName) == 0;
        }

        Hive hive;
        CXString subKey;
        CXString name;
        std::uint32_t value;
    };

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

#ifdef _WIN32

HKEY RootOf(Hive hive) {
    return hive == Hive::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

bool SystemHasKey(Hive hive, const CXString& subKey) {
    HKEY key = nullptr;
    // Opened just to see whether it exists. No handle is kept; values are later read by path from
    // the root.
    if (RegOpenKeyExW(RootOf(hive), subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// The flag admits DWORD values alone, so a value of another type counts as absent.
std::optional<std::uint32_t> FindSystemValue(Hive hive, const CXString& subKey, const CXString& name) {
    std::uint32_t value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(RootOf(hive), subKey.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

#else

bool SystemHasKey(Hive, const CXString&) {
    return false;
}

std::optional<std::uint32_t> FindSystemValue(Hive, const CXString&, const CXString&) {
    return std::nullopt;
}

#endif

}  // namespace

void RegistryKey::Provide(Hive hive, const CXString& subKey, const CXString& name, std::optional<std::uint32_t> value) {
    ProvidedValues::GetInstance().Set(hive, subKey, name, value);
}

bool RegistryKey::OpenRegistryKey(const CXString& subKey) {
    const bool exists = ProvidedValues::GetInstance().HasKey(m_hive, subKey) || SystemHasKey(m_hive, subKey);
    // A failed attempt also forgets the key opened before, so later reads give defaults and not
    // the old key's values.
    m_openSubKey = exists ? std::optional(subKey) : std::nullopt;
    return exists;
}

std::uint32_t RegistryKey::GetLongValue(const CXString& name, std::uint32_t defaultValue) const {
    if (!m_openSubKey) {
        return defaultValue;
    }
    const std::optional<std::uint32_t> provided = ProvidedValues::GetInstance().Find(m_hive, *m_openSubKey, name);
    // The choice is made for each value: a key that exists through provided values still yields
    // the system's value for a name the host left out.
    return provided ? *provided : FindSystemValue(m_hive, *m_openSubKey, name).value_or(defaultValue);
}

}  // namespace orvane
