#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvane {

class Attribute;
class Transactor;
class UndoReport;

/// The attributes that left a backup while one transaction was open: one entry for each backup, oldest first.
///
/// It owns neither the attributes nor their backups. Listing an attribute and forgetting one take constant time.
/// Restoring or discarding a backup can destroy attributes, so both tolerate `RemoveTransactor` while they run.
class Transaction {
public:
    bool IsEmpty() const noexcept { return m_entries.empty(); }

    /// Backs a list up at every change, and any other attribute only at its first.
    void RecordBackup(Transactor& transactor);
    void RemoveTransactor(const Transactor& transactor) noexcept { m_listings.erase(&transactor); }

    /// Takes over the entries of the transaction that followed this one.
    void Merge(Transaction later);

    /// For the oldest transaction, whose backups are at the far end of every chain: frees them.
    void DiscardOldestBackups() noexcept;
    /// For the newest transaction: goes back through its backups, which leaves it empty.
    void RestoreBackups(UndoReport& report);
    /// True when each attribute that it lists is as its backup from before the transaction: the undo would change
    /// nothing.
    bool RestoresNothing() const noexcept;
    /// For the newest transaction: frees its backups, newest first, which leaves it empty.
    void DiscardNewestBackups() noexcept;

    void Dump() const {}

private:
    /// The entries of one living attribute. An earlier one with its address belongs to an attribute that has died.
    struct Listing {
        std::size_t firstEntry;
        std::uint32_t entryCount;
    };

    /// A failure leaves the entries as they were.
    void Append(Transactor& transactor);
    /// Null for an entry whose attribute has died.
    Listing* FindListing(std::size_t entry) noexcept;
    static bool IsAsItsOldestBackup(const Attribute& attribute, std::uint32_t entryCount) noexcept;
    /// Takes the last entry off, and forgets its attribute when that was the attribute's last entry.
    void Consume(Listing& listing, const Transactor& transactor) noexcept;
    /// Newest first, hands each entry of a living attribute to `visit` (listing, attribute), which consumes it, and
    /// drops those of attributes that have died, until none is left.
    template <typename Visit>
    void VisitNewestFirst(Visit visit);

    std::vector<Transactor*> m_entries;
    std::unordered_map<const Transactor*, Listing> m_listings;
};

}  // namespace orvane
