#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "orvane/Dictionaries/DictionaryIndex.h"
#include "orvane/Dictionaries/LoadedFeatures.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane {

/// When and by which thread a dictionary was made. Failures quote it, because a definition that seems to be made twice
/// or not at all usually went to another thread's dictionary.
class ORVANE_API DictionaryOrigin {
public:
    DictionaryOrigin();

    const UtcTime& GetCreationTime() const noexcept { return m_creationTime; }
    std::uint32_t GetCreatingThreadId() const noexcept { return m_creatingThreadId; }

private:
    UtcTime m_creationTime;
    std::uint32_t m_creatingThreadId;
};

/// Owns entries and keeps any number of indexes over them up to date. The first index is the primary one.
///
/// An entry keeps its address until the dictionary is destroyed. A dictionary takes no lock.
template <typename Entry>
class Dictionary : public DictionaryOrigin {
public:
    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    /// Every entry, in the order of adding.
    const std::vector<std::unique_ptr<Entry>>& GetAllEntries() const noexcept { return m_entries; }

    /// Adds an index that holds the present entries and receives every later one. An index that refuses one of the
    /// present entries is not kept.
    template <typename Index, typename... Arguments>
    Index& AddIndex(Arguments&&... arguments) {
        auto index = std::make_unique<Index>(std::forward<Arguments>(arguments)...);
        for (const std::unique_ptr<Entry>& entry : m_entries) {
            index->AddIndexEntries(*entry);
        }
        return static_cast<Index&>(*m_indexes.emplace_back(std::move(index)));
    }

    /// Raises the duplicate failure when any index would refuse `entry`. Keys held by `replaced` count as free.
    void CheckKeysAreFree(const Entry& entry, const Entry* replaced = nullptr) const {
        for (const auto& index : m_indexes) {
            index->CheckKeysAreFree(entry, replaced);
        }
    }

    /// Stores the entry and files it in every index. One that the primary index refuses is destroyed; one that a later
    /// index refuses stays in the earlier ones, so call `CheckKeysAreFree` first for all or nothing. One that cannot be
    /// filed for want of memory leaves every index and is destroyed.
    Entry& AddEntry(std::unique_ptr<Entry> entry) {
        if (!m_indexes.empty()) {
            m_indexes.front()->CheckKeysAreFree(*entry, nullptr);
        }
        Entry& stored = *m_entries.emplace_back(std::move(entry));
        try {
            return File(stored);
        } catch (const std::bad_alloc&) {
            ForgetEntriesFrom(m_entries.size() - 1);
            throw;
        }
    }

    /// Runs `load`, which marks features in `loaded` and adds their built-in entries, as one step: when it throws, the
    /// entries that it added leave every index and are destroyed, and the marks are as they were, so that the next
    /// look-up loads the features again.
    template <typename Load>
    void LoadAllOrNone(LoadedFeatures& loaded, Load&& load) {
        const LoadedFeatures marksBefore = loaded;
        const std::size_t entriesBefore = m_entries.size();
        try {
            load();
        } catch (...) {
            loaded = marksBefore;
            ForgetEntriesFrom(entriesBefore);
            throw;
        }
    }

    /// Gives a stored entry new contents and files it last under its new keys. When a key belongs to another entry,
    /// nothing changes.
    Entry& Refile(Entry& stored, const Entry& contents) {
        CheckKeysAreFree(contents, &stored);
        for (const auto& index : m_indexes) {
            index->RemoveIndexEntries(stored);
        }
        stored = contents;
        return File(stored);
    }

    void Dump() const {}

private:
    void ForgetEntriesFrom(std::size_t first) noexcept {
        while (m_entries.size() > first) {
            for (const auto& index : m_indexes) {
                index->ForgetEntry(*m_entries.back());
            }
            m_entries.pop_back();
        }
    }

    Entry& File(Entry& entry) {
        for (const auto& index : m_indexes) {
            index->AddIndexEntries(entry);
        }
        return entry;
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<DictionaryIndex<Entry>>> m_indexes;
};

}  // namespace orvane
