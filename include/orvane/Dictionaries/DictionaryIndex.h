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
/// raise `CPExceptionUnknownKeyRequest` for an absent key, in the dictionaries' category unless the caller names its
/// own: an identifier's question about its own entry is no failure of the dictionary.
///
/// An index may be given a loader, which it calls for a key that it does not hold before it calls the key absent. The
/// loader may add entries to the dictionary, and must do nothing when it is called again from within that.

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "orvane/Dictionaries/KeyMap.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Failure.h"

namespace orvane {

/// Raise `CPExceptionUnknownKeyRequest`, from the place of the call.
[[noreturn]] ORVANE_API void RaiseUnknownKey(TextKey key, FailureCategory category = FailureCategory::kDictionary,
                                             SourceLocation here = SourceLocation::Current());
[[noreturn]] ORVANE_API void RaiseUnknownKey(std::int32_t key, FailureCategory category = FailureCategory::kDictionary,
                                             SourceLocation here = SourceLocation::Current());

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
    /// Takes the entry out from under those of its keys that hold it, as after a filing that failed half-way.
    virtual void ForgetEntry(const Entry& entry) noexcept = 0;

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

    explicit DictionaryIndexWithUnique(std::function<void(Key)> load = {}) : m_load(std::move(load)) {}

    const Entry* Find(Key key) const { return Lookup(key); }
    bool Contains(Key key) const { return Lookup(key) != nullptr; }
    const Entry& GetEntryRef(Key key, FailureCategory category = FailureCategory::kDictionary) const {
        return Required(key, category);
    }
    Entry& GetNonConstEntryRef(Key key) { return Required(key, FailureCategory::kDictionary); }

    /// Files the entry under one key. When the key is taken, the index keeps the entry that it had and raises.
    void AddIndexEntry(Entry& entry, Key key) {
        if (Contains(key)) {
            RaiseDuplicateKey(key);
        }
        m_entries[key] = &entry;
    }

    void CheckKeysAreFree(const Entry& entry, const Entry* replaced) const override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (const Entry* holder = Lookup(key); holder != nullptr && holder != replaced) {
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

    void ForgetEntry(const Entry& entry) noexcept override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (Entry** slot = m_entries.Find(key); slot != nullptr && *slot == &entry) {
                *slot = nullptr;
            }
        });
    }

private:
    Entry* Filed(Key key) const {
        Entry* const* slot = m_entries.Find(key);
        return slot != nullptr ? *slot : nullptr;
    }

    Entry* Lookup(Key key) const {
        if (Entry* entry = Filed(key); entry != nullptr || !m_load) {
            return entry;
        }
        m_load(key);
        return Filed(key);
    }

    Entry& Required(Key key, FailureCategory category) const {
        Entry* entry = Lookup(key);
        if (entry == nullptr) {
            RaiseUnknownKey(key, category);
        }
        return *entry;
    }

    KeyMap<Key, Entry*> m_entries;
    std::function<void(Key)> m_load;
};

/// An index with any number of entries under a key, kept in the order in which they were filed.
template <typename Entry, typename Rule>
class DictionaryIndexWithDuplicate final : public DictionaryIndex<Entry> {
public:
    using Key = typename Rule::Key;

    explicit DictionaryIndexWithDuplicate(std::function<void(Key)> load = {}) : m_load(std::move(load)) {}

    /// The entries under the key, possibly none. The view lasts until they next change.
    std::span<const Entry* const> Find(Key key) const {
        if (const auto entries = Filed(key); !entries.empty() || !m_load) {
            return entries;
        }
        m_load(key);
        return Filed(key);
    }

    bool Contains(Key key) const { return !Find(key).empty(); }

    std::vector<const Entry*> GetEntryRefs(Key key) const {
        const std::vector<Entry*>& entries = Required(key);
        return {entries.begin(), entries.end()};
    }

    std::vector<Entry*> GetNonConstEntryRefs(Key key) { return Required(key); }

    void AddIndexEntry(Entry& entry, Key key) {
        Find(key);  // Once the key is held, the loader is no longer asked for it.
        m_entries[key].push_back(&entry);
    }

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

    void ForgetEntry(const Entry& entry) noexcept override {
        this->template ForEachKey<Rule>(entry, [&](Key key) {
            if (std::vector<Entry*>* entries = m_entries.Find(key)) {
                std::erase(*entries, &entry);
            }
        });
    }

private:
    std::span<const Entry* const> Filed(Key key) const {
        const std::vector<Entry*>* slot = m_entries.Find(key);
        return slot != nullptr ? std::span<const Entry* const>(*slot) : std::span<const Entry* const>();
    }

    const std::vector<Entry*>& Required(Key key) const {
        if (!Contains(key)) {
            RaiseUnknownKey(key);
        }
        return *m_entries.Find(key);
    }

    KeyMap<Key, std::vector<Entry*>> m_entries;
    std::function<void(Key)> m_load;
};

}  // namespace orvane
