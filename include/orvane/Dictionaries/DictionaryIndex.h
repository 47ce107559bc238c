/// The indexes through which a `Dictionary` reaches its entries. They hold pointers and own nothing.
///
/// An index is described by a small rule that names its key, either `TextKey` or a 32-bit number or enumeration, and
/// gives an entry's one key with `GetKey`, or its several keys with `ForEachKey`:
///
///     struct ByType {
///         using Key = PageSizeTypeEnum;
///         static Key GetKey(const PageSizeDictionaryEntry& entry) { return entry.GetType(); }
///     };
///     using PageSizeTypeIndex = DictionaryIndexWithDuplicate<PageSizeDictionaryEntry, ByType>;
///
/// An entry stays under the keys it had when it was filed. `Find` and `Contains` never raise; the `Get` operations
/// raise `CPExceptionUnknownKeyRequest` for an absent key.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "orvane/Dictionaries/KeyMap.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Raise `CPExceptionUnknownKeyRequest`.
[[noreturn]] ORVANE_API void RaiseUnknownKey(TextKey key);
[[noreturn]] ORVANE_API void RaiseUnknownKey(std::int32_t key);

/// Raise `CPExceptionDuplicateDictionaryIndexEntry`.
[[noreturn]] ORVANE_API void RaiseDuplicateKey(TextKey key);
[[noreturn]] ORVANE_API void RaiseDuplicateKey(std::int32_t key);

/// What a `Dictionary` needs of an index to keep it up to date.
template <typename Entry>
class DictionaryIndex {
public:
    DictionaryIndex() = default;
    DictionaryIndex(const DictionaryIndex&) = delete;
    DictionaryIndex& operator=(const DictionaryIndex&) = delete;
    virtual ~DictionaryIndex() = default;

    /// Raises the duplicate failure when the index would refuse `entry`. Keys held by `replaced` count as free.
    virtual void CheckKeysAreFree(const Entry& entry, const Entry* replaced) const = 0;
    virtual void AddIndexEntries(Entry& entry) = 0;
    /// Takes a filed entry out from under each of its keys.
    virtual void RemoveIndexEntries(const Entry& entry) = 0;

    void Dump() const {}

protected:
    template <typename Rule, typename Visitor>
    static void ForEachKey(const Entry& entry, Visitor visit) {
        if constexpr (requires { Rule::GetKey(entry); }) {
            visit(Rule::GetKey(entry));
        } else {
            Rule::ForEachKey(entry, visit);
        }
    }
};

/// An index with at most one entry under a key.
template <typename Entry, typename Rule>
class DictionaryIndexWithUnique final : public DictionaryIndex<Entry> {
public:
    using Key = typename Rule::Key;

    const Entry* Find(Key key) const { return Filed(key); }
    bool Contains(Key key) const { return Filed(key) != nullptr; }
    const Entry& GetEntryRef(Key key) const { return Required(key); }
    Entry& GetNonConstEntryRef(Key key) { return Required(key); }

    /// Files the entry under one key. When the key is taken, the index keeps the entry that it had and raises.
    void AddIndexEntry(Entry& entry, Key key) {
        Entry*& slot = m_entries[key];
        if (slot != nullptr) {
            RaiseDuplicateKey(key);
        }
        slot = &entry;
    }

    void CheckKeysAreFree(const Entry& entry, const Entry* replaced) const override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (const Entry* holder = Filed(key); holder != nullptr && holder != replaced) {
                RaiseDuplicateKey(key);
            }
        });
    }

    void AddIndexEntries(Entry& entry) override {
        this->template ForEachKey<Rule>(entry, [&](Key key) { AddIndexEntry(entry, key); });
    }

    void RemoveIndexEntries(const Entry& entry) override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (Filed(key) != &entry) {
                RaiseUnknownKey(key);
            }
            m_entries[key] = nullptr;
        });
    }

private:
    Entry* Filed(Key key) const {
        Entry* const* slot = m_entries.Find(key);
        return slot != nullptr ? *slot : nullptr;
    }

    Entry& Required(Key key) const {
        Entry* entry = Filed(key);
        if (entry == nullptr) {
            RaiseUnknownKey(key);
        }
        return *entry;
    }

    KeyMap<Key, Entry*> m_entries;
};

/// An index with any number of entries under a key, kept in the order in which they were filed.
template <typename Entry, typename Rule>
class DictionaryIndexWithDuplicate final : public DictionaryIndex<Entry> {
public:
    using Key = typename Rule::Key;

    /// The entries under the key, possibly none. The view lasts until the index next changes.
    std::span<const Entry* const> Find(Key key) const {
        const std::vector<Entry*>* slot = m_entries.Find(key);
        return slot != nullptr ? std::span<const Entry* const>(*slot) : std::span<const Entry* const>();
    }

    bool Contains(Key key) const { return !Find(key).empty(); }

    std::vector<const Entry*> GetEntryRefs(Key key) const {
        const std::vector<Entry*>& entries = Required(key);
        return {entries.begin(), entries.end()};
    }

    std::vector<Entry*> GetNonConstEntryRefs(Key key) { return Required(key); }

    void AddIndexEntry(Entry& entry, Key key) { m_entries[key].push_back(&entry); }

    void CheckKeysAreFree(const Entry&, const Entry*) const override {}

    void AddIndexEntries(Entry& entry) override {
        this->template ForEachKey<Rule>(entry, [&](Key key) { AddIndexEntry(entry, key); });
    }

    void RemoveIndexEntries(const Entry& entry) override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (std::erase(m_entries[key], &entry) == 0) {
                RaiseUnknownKey(key);
            }
        });
    }

private:
    const std::vector<Entry*>& Required(Key key) const {
        if (!Contains(key)) {
            RaiseUnknownKey(key);
        }
        return *m_entries.Find(key);
    }

    KeyMap<Key, std::vector<Entry*>> m_entries;
};

}  // namespace orvane
