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

/// The backup of a list shares the list's members, so the same members in the same places are the same list.
bool AreSameMembers(const ListValue& present, const ListValue& backup) noexcept {
    if (present.GetSize() != backup.GetSize()) {
        return false;
    }
    for (std::uint32_t index = 0; index < present.GetSize(); ++index) {
        if (&present.GetAttributeByIndex(index) != &backup.GetAttributeByIndex(index)) {
            return false;
        }
    }
    return true;
}

/// The top of a tree of settings is the log's own transactor; a subtree taken out of it ends in an attribute.
bool IsInTree(const Transactor& transactor) noexcept {
    const Transactor* top = &transactor;
    while (const Transactor* parent = top->GetParentTransactorPtr()) {
        top = parent;
    }
    return dynamic_cast<const Attribute*>(top) == nullptr;
}

bool IsAsBackup(const Attribute& present, const Attribute& backup) noexcept {
    const AttributeValue* value = present.GetValue();
    const AttributeValue* kept = backup.GetValue();
    if (!present.GetAttributeId().IsEqual(backup.GetAttributeId())) {
        return false;
    }
    if (value == nullptr || kept == nullptr) {
        return value == kept;
    }
    if (value->IsList() != kept->IsList()) {
        return false;
    }
    if (!value->IsList()) {
        return value->IsEqual(*kept);
    }
    return value->GetAttributeValueType() == kept->GetAttributeValueType() &&
           value->IsSpecified() == kept->IsSpecified() && AreSameMembers(value->GetListValue(), kept->GetListValue());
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

template <typename Visit>
void Transaction::VisitNewestFirst(Visit visit) {
    while (!m_entries.empty()) {
        Listing* listing = FindListing(m_entries.size() - 1);
        if (listing == nullptr) {
            m_entries.pop_back();
            continue;
        }
        visit(*listing, static_cast<Attribute&>(*m_entries.back()));
    }
}

void Transaction::RestoreBackups(UndoReport& report) {
    VisitNewestFirst([&](Listing& listing, Attribute& attribute) {
        // Of a run of changes to one list of values only the first matters, and each restoring visits all items.
        const bool continuesRun = listing.entryCount > 1 && m_entries[m_entries.size() - 2] == &attribute;
        if (continuesRun && HoldsListOfValues(attribute)) {
            attribute.DropNewestBackup();
            Consume(listing, attribute);
            return;
        }
        report.NoteBeforeRestoring(attribute);
        attribute.RestoreNewestBackup();
        // A restored entry is done with even when noting it fails: restoring it again would take an older backup.
        const ScopeExit done([&] { Consume(listing, attribute); });
        report.NoteRestored(attribute);
    });
}

bool Transaction::RestoresNothing() const noexcept {
    // An attribute out of the tree goes back into it only with a list that holds it, which is then not as it was.
    for (const auto& [transactor, listing] : m_listings) {
        if (IsInTree(*transactor) &&
            !IsAsItsOldestBackup(*static_cast<const Attribute*>(transactor), listing.entryCount)) {
            return false;
        }
    }
    return true;
}

void Transaction::DiscardNewestBackups() noexcept {
    VisitNewestFirst([&](Listing& listing, Attribute& attribute) noexcept {
        attribute.DropNewestBackup();
        Consume(listing, attribute);
    });
}

/// The backup that an undo of this transaction would leave the attribute with is the oldest that it took.
bool Transaction::IsAsItsOldestBackup(const Attribute& attribute, std::uint32_t entryCount) noexcept {
    const Attribute* backup = attribute.GetNewestBackup();
    for (std::uint32_t newer = 1; newer < entryCount && backup != nullptr; ++newer) {
        backup = backup->GetNewestBackup();
    }
    return backup != nullptr && IsAsBackup(attribute, *backup);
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
