#include "Transactions/Transaction.h"

#include <utility>

#include "Transactions/UndoReport.h"
#include "orvane/Attributes/Attribute.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

bool HoldsListOfValues(const Attribute& attribute) {
    return attribute.GetValue() != nullptr && attribute.GetValue()->GetAttributeValueType() == AVTE_LISTOFVALUES;
}

}  // namespace

void Transaction::RecordBackup(Transactor& transactor) {
    Attribute* attribute = dynamic_cast<Attribute*>(&transactor);
    if (attribute == nullptr) {
        return;
    }
    const bool isList = attribute->GetValue() != nullptr && attribute->GetValue()->IsList();
    if (isList || !m_listings.contains(attribute)) {
        attribute->PushBackup();
        // A backup that no entry names would be restored by the undo of an older transaction, in place of its own.
        try {
            Append(*attribute);
        } catch (...) {
            attribute->DropNewestBackup();
            throw;
        }
    }
}

void Transaction::Merge(Transaction later) {
    if (IsEmpty()) {
        *this = std::move(later);
        return;
    }
    for (std::size_t entry = 0; entry < later.m_entries.size(); ++entry) {
        if (later.FindListing(entry) != nullptr) {
            Append(*later.m_entries[entry]);
        }
    }
}

void Transaction::DiscardOldestBackups() noexcept {
    for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
        const Listing* listing = FindListing(entry);
        if (listing != nullptr && listing->firstEntry == entry) {
            m_entries[entry]->DiscardOldestBackups(listing->entryCount);
        }
    }
}

void Transaction::RestoreBackups(UndoReport& report) {
    while (!m_entries.empty()) {
        Listing* listing = FindListing(m_entries.size() - 1);
        if (listing == nullptr) {
            m_entries.pop_back();
            continue;
        }
        Attribute& attribute = static_cast<Attribute&>(*m_entries.back());
        // Of a run of changes to one list of values only the first matters, and each restoring visits all items.
        const bool continuesRun = listing->entryCount > 1 && m_entries[m_entries.size() - 2] == &attribute;
        if (continuesRun && HoldsListOfValues(attribute)) {
            attribute.DropNewestBackup();
            Consume(*listing, attribute);
            continue;
        }
        report.NoteBeforeRestoring(attribute);
        attribute.RestoreNewestBackup();
        // A restored entry is done with even when noting it fails: restoring it again would take an older backup.
        const ScopeExit done([&] { Consume(*listing, attribute); });
        report.NoteRestored(attribute);
    }
}

void Transaction::Consume(Listing& listing, const Transactor& transactor) noexcept {
    m_entries.pop_back();
    if (--listing.entryCount == 0) {
        RemoveTransactor(transactor);
    }
}

void Transaction::Append(Transactor& transactor) {
    m_entries.push_back(&transactor);
    try {
        ++m_listings.try_emplace(&transactor, Listing{m_entries.size() - 1, 0}).first->second.entryCount;
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
}

Transaction::Listing* Transaction::FindListing(std::size_t entry) noexcept {
    const auto found = m_listings.find(m_entries[entry]);
    return found != m_listings.end() && found->second.firstEntry <= entry ? &found->second : nullptr;
}

}  // namespace orvane
