/*
 * Keeps a list of values that share one type and are named by their position. Additions reach
 * Insert, which checks the item, gives it the next index and appends it; removals, swaps and sorts
 * change the vector first and then call Renumber, so that ids and positions agree again. Both
 * paths work inside a ChangeBracket on the list's transactor. Merges and comparisons without
 * regard to order sort by LessThan and settle ties with IsEqual, because values that tie may still
 * differ.
 */
#include "orvane/Attributes/ListOfValues.h"

#include <algorithm>
#include <cstddef>

#include "orvane/Attributes/OptionValue.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// From this many values on, a merge appends them in ascending order.
constexpr std::size_t kSortedMergeSize = 5;

/// Null stands for an item whose value was taken away, and sorts first.
bool IsLess(const AttributeValue* a, const AttributeValue* b) {
    // Two nulls are not less than each other, so they tie, as the strict weak ordering behind
    // std::sort and std::multiset demands.
    return b != nullptr && (a == nullptr || a->LessThan(*b));
}

// Two nulls are equal, and a null never equals a value.
bool AreEqual(const AttributeValue* a, const AttributeValue* b) {
    return a != nullptr && b != nullptr ? a->IsEqual(*b) : a == b;
}

// The pointers are borrowed from the items and last only as long as the items keep their values.
// std::sort may leave ties in any order, so callers have to look at a whole run of them.
std::vector<const AttributeValue*> SortedValuesOf(const ListValue& list) {
    std::vector<const AttributeValue*> values;
    values.reserve(list.GetSize());
    for (const Attribute& item : list) {
        values.push_back(item.GetValue());
    }
    std::sort(values.begin(), values.end(), IsLess);
    return values;
}

/// Values that tie in the order need not be equal, so each run of ties is matched up as a whole.
bool HoldSameValuesInAnyOrder(const ListValue& a, const ListValue& b) {
    const std::vector<const AttributeValue*> ours = SortedValuesOf(a);
    const std::vector<const AttributeValue*> theirs = SortedValuesOf(b);
    // Both lists must have the same size, which HasEquivalentContents checks first, because theirs
    // is read at the positions of our runs.
    for (auto run = ours.begin(); run != ours.end();) {
        // A run ends at the first value greater than its first one. For 1, 1, 2 the first run is
        // matched with positions 0 and 1 of theirs, and the second with position 2.
        const auto runEnd = std::find_if(run + 1, ours.end(), [&](auto* value) { return IsLess(*run, value); });
        if (!std::is_permutation(run, runEnd, theirs.begin() + (run - ours.begin()), AreEqual)) {
            return false;
        }
        run = runEnd;
    }
    return true;
}

/// Moves out the candidates that equal neither an item nor an earlier candidate.
ListOfValues::Values TakeNewValuesInOrder(const ListValue& list, ListOfValues::Values& candidates) {
    ListOfValues::Values fresh;
    // Each slot ends up null, whether its value is kept or not; a duplicate is destroyed at the
    // end of its turn. For a list holding 1, the candidates 1, 2, 2 yield a single 2.
    for (std::unique_ptr<AttributeValue>& slot : candidates) {
        std::unique_ptr<AttributeValue> candidate = std::move(slot);
        const auto isItem = [&](const Attribute& item) { return AreEqual(item.GetValue(), candidate.get()); };
        const auto isTaken = [&](const auto& taken) { return taken->IsEqual(*candidate); };
        if (std::none_of(list.begin(), list.end(), isItem) && std::none_of(fresh.begin(), fresh.end(), isTaken)) {
            fresh.push_back(std::move(candidate));
        }
    }
    return fresh;
}

/// As above, in ascending order, and comparing each candidate only with the values that it ties with.
ListOfValues::Values TakeNewValuesAscending(const ListValue& list, ListOfValues::Values& candidates) {
    // The sort is stable, so of several equal candidates the one given first is kept. It
    // dereferences both sides, so the caller must have ruled out nulls.
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a->LessThan(*b); });
    const std::vector<const AttributeValue*> items = SortedValuesOf(list);
    // A multiset, since unequal values that tie must all stay known.
    std::multiset<const AttributeValue*, decltype(&IsLess)> known(items.begin(), items.end(), IsLess);

    ListOfValues::Values fresh;
    for (std::unique_ptr<AttributeValue>& slot : candidates) {
        std::unique_ptr<AttributeValue> candidate = std::move(slot);
        const auto [firstTie, lastTie] = known.equal_range(candidate.get());
        // A null item sorts before every candidate, so no tie can be null here.
        if (std::none_of(firstTie, lastTie, [&](auto* tie) { return tie->IsEqual(*candidate); })) {
            // The set keeps a plain pointer, which stays valid because the next line moves only
            // the ownership and not the value.
            known.insert(lastTie, candidate.get());
            fresh.push_back(std::move(candidate));
        }
    }
    return fresh;
}

// Gives null for an item without a value, for a value of another type and for an option that holds
// no FeatureId, so a result that is not null permits the unchecked cast in
// TransferFeatureIdsToSet.
const OptionValue* AsFeatureOption(const Attribute& item) {
    const OptionValue* option = item.GetValue() != nullptr ? item.GetValue()->As<OptionValue>() : nullptr;
    return option != nullptr && option->GetValue().As<FeatureId>() != nullptr ? option : nullptr;
}

}  // namespace

ListOfValues& ListOfValues::operator=(const ListOfValues& other) {
    if (this != &other) {
        // The copy is made before anything changes, so a failure while copying leaves this list as
        // it was. It also allows other to be nested in this list, whose items are about to be
        // released.
        ListOfValues copy(other);
        const ChangeBracket change(GetTransactor());
        m_itemSyntax = copy.m_itemSyntax;
        TakeContentsOf(copy);
    }
    return *this;
}

// An id of any other kind names nothing in this list and gives null.
const Attribute* ListOfValues::FindAttribute(const AttributeId& id) const {
    const ListOfValuesItemId* item = id.As<ListOfValuesItemId>();
    return item != nullptr ? FindAttributeByIndex(item->GetItemIndex()) : nullptr;
}

// The id starts out with its default index; Insert overwrites it with the real position, and also
// refuses a null value or one of the wrong type.
Attribute& ListOfValues::AddAttributeValue(std::unique_ptr<AttributeValue> value) {
    return AddAttribute(MakeShared<Attribute>(std::make_unique<ListOfValuesItemId>(), std::move(value)));
}

void ListOfValues::AddUniquePtrAttributeValues(Values& values) {
    if (values.empty()) {
        return;
    }
    // The whole batch is measured first, so one that is too large adds nothing. A null or
    // mismatched value is noticed only when its turn comes.
    RequireRoomFor(GetSize(), values.size());
    const ChangeBracket change(GetTransactor());
    // An empty list takes a batch in with one allocation. A growing one is left to the vector's doubling, which room
    // for exactly each batch would defeat, so that many small batches would cost a copy of the list each.
    if (m_attributes.empty()) {
        m_attributes.reserve(values.size());
    }
    for (std::unique_ptr<AttributeValue>& value : values) {
        AddAttributeValue(std::move(value));
    }
}

void ListOfValues::ReplaceAttributeValues(Values& values) {
    // Measured against an empty list, since the old items are going away, and before anything is
    // touched.
    RequireRoomFor(0, values.size());
    // The new items are made in a list aside, which keeps the syntax and the flag of this one.
    ListOfValues replacement;
    replacement.m_itemSyntax = m_itemSyntax;
    const auto takeIn = [&] {
        // TakeContentsOf assigns the base part from the replacement, so the flag has to be there
        // beforehand.
        replacement.SetIsSpecified(IsSpecified());
        const ChangeBracket change(GetTransactor());
        m_itemSyntax = replacement.m_itemSyntax;
        TakeContentsOf(replacement);
    };
    try {
        replacement.AddUniquePtrAttributeValues(values);
    } catch (const CPException&) {
        // The values accepted before the failure still replace the old ones. If the second of
        // three values is null, the list ends up with one item and the exception travels on. Any
        // exception other than a CPException leaves the list untouched.
        takeIn();
        throw;
    }
    takeIn();
}

bool ListOfValues::AddUniqueAttributeValues(Values& values) {
    // Checked before a value is moved, because both helpers dereference every candidate.
    if (std::find(values.begin(), values.end(), nullptr) != values.end()) {
        RaiseNullPointer();
    }
    // Either helper empties the slots of values. A small batch keeps its given order, while 5, 4,
    // 4, 2, 1 added to a list holding 1 appends 2, 4, 5.
    Values fresh =
        values.size() < kSortedMergeSize ? TakeNewValuesInOrder(*this, values) : TakeNewValuesAscending(*this, values);
    AddUniquePtrAttributeValues(fresh);
    // Adding moves the values out of fresh but leaves its slots, so its size still tells whether
    // anything was new.
    return !fresh.empty();
}

// A trial run of AddUniqueAttributeValues that moves nothing. Items 1, 2 with values 2, 3, 3 give
// 3: the 2 is known, the first 3 is inserted, and the second finds it. Null values are skipped
// rather than refused, while items without a value still count.
std::size_t ListOfValues::GetSizeAfterAddingUnique(const Values& values) const {
    const std::vector<const AttributeValue*> items = SortedValuesOf(*this);
    std::multiset<const AttributeValue*, decltype(&IsLess)> known(items.begin(), items.end(), IsLess);
    for (const std::unique_ptr<AttributeValue>& value : values) {
        const auto [firstTie, lastTie] = known.equal_range(value.get());
        if (value != nullptr &&
            std::none_of(firstTie, lastTie, [&](auto* tie) { return AreEqual(tie, value.get()); })) {
            known.insert(lastTie, value.get());
        }
    }
    return known.size();
}

void ListOfValues::SwapAttributes(std::uint32_t a, std::uint32_t b) {
    // A position out of range is ignored here, whereas the deleting methods raise an exception.
    if (a >= GetSize() || b >= GetSize()) {
        return;
    }
    // The items are renumbered in place, as after a deletion: the backup of the list covers them.
    const ChangeBracket change(GetTransactor());
    m_attributes[a].swap(m_attributes[b]);
    // Each call covers a single position and gives the item there that position as its index.
    Renumber(a, a, a + 1, nullptr);
    Renumber(b, b, b + 1, nullptr);
}

void ListOfValues::DeleteAttributesByIndex(const std::set<std::uint32_t>& positions) {
    if (positions.empty()) {
        return;
    }
    // The set is ordered, so checking its largest position covers the others before anything is
    // erased.
    RequireIndex(*positions.rbegin());
    const ChangeBracket change(GetTransactor());
    // Erasing from the back keeps the remaining positions valid: for 1 and 3, item 3 goes first
    // and item 1 has not moved.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        Erase(*position);
    }
    // Items before the smallest deleted position keep their index. With 1 and 3 deleted out of
    // five, the old items 2 and 4 become 1 and 2.
    Renumber(*positions.begin(), *positions.begin(), GetSize(), nullptr);
}

bool ListOfValues::Sort(const AttributeValueLessComparison& isLess, ItemIdChanges& changes) {
    // A copy is sorted, so that a comparison that throws loses no item, and the room for the moves is made first, so
    // that the list is renumbered whole once it is in its new order.
    Attributes sorted = m_attributes;
    changes.reserve(changes.size() + GetSize());
    // Items without a value come first and never reach isLess; ties keep their present order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return b->GetValue() != nullptr && (a->GetValue() == nullptr || isLess(*a->GetValue(), *b->GetValue()));
    });
    const ChangeBracket change(GetTransactor());
    m_attributes.swap(sorted);
    // Each item still carries its old index here, which is how the moves are found. Values 3, 1, 2
    // sorted ascending record 1 to 0, 2 to 1 and 0 to 2.
    return Renumber(0, 0, GetSize(), &changes);
}

bool ListOfValues::RenumberItemIds(std::uint32_t startIndex, std::uint32_t first, std::uint32_t last,
                                   ItemIdChanges& changes) {
    const ChangeBracket change(GetTransactor());
    // The end is cut to the size of the list, and an empty range changes nothing.
    return Renumber(startIndex, first, std::min(last, GetSize()), &changes);
}

void ListOfValues::TransferFeatureIdsToSet(std::set<OrvSharedPtr<const FeatureId>>& features) {
    // The first item alone decides whether the list is transferred. After that, items without a
    // feature are skipped, but they are deleted with the rest.
    if (IsEmpty() || AsFeatureOption(*begin()) == nullptr) {
        return;
    }
    for (const Attribute& item : *this) {
        if (const OptionValue* option = AsFeatureOption(item)) {
            features.insert(option->GetFeatureIdValueAsSharedPtr(kSharedPtrStaticCast));
        }
    }
    DeleteAllAttributes();
}

std::unique_ptr<ListValueIterator> ListOfValues::GetIterator() const {
    return std::make_unique<ListOfValuesIterator>();
}

std::unique_ptr<AttributeValue> ListOfValues::Clone() const {
    return std::make_unique<ListOfValues>(*this);
}

std::unique_ptr<AttributeValue> ListOfValues::ShallowClone() const {
    return std::unique_ptr<AttributeValue>(new ListOfValues(*this, Shallow()));
}

// A value of another kind gives false and leaves the list unchanged.
bool ListOfValues::Assign(const AttributeValue& other) {
    const ListOfValues* list = other.As<ListOfValues>();
    if (list != nullptr) {
        *this = *list;
    }
    return list != nullptr;
}

void ListOfValues::Insert(OrvSharedPtr<Attribute> item) {
    // Both checks come before the bracket and the first change, so a refused item leaves no trace.
    RequireAcceptable(*item);
    RequireRoomFor(GetSize(), 1);
    const ChangeBracket change(GetTransactor());
    // The first item fixes the type of the list; for later ones this changes nothing, as
    // RequireAcceptable has just compared the types.
    m_itemSyntax = item->GetValue()->GetAttributeValueType();
    // The size before appending is the position the item will get, so any index it brought along
    // is overwritten.
    static_cast<ListOfValuesItemId&>(GetMutableId(*item)).SetItemIndex(GetSize());
    Append(std::move(item)).ProcessParentTransactorChangeOnNewTransaction(GetTransactor());
}

void ListOfValues::RemoveAt(std::uint32_t index) {
    RequireIndex(index);
    const ChangeBracket change(GetTransactor());
    Erase(index);
    Renumber(index, index, GetSize(), nullptr);
}

bool ListOfValues::HasEquivalentContents(const ListValue& other, const IgnoredSettings& ignored,
                                         bool ignoreAtTopLevelOnly) const {
    // The cast relies on IsEquivalent having found both lists to be of the same type.
    if (GetSize() != other.GetSize() || m_itemSyntax != static_cast<const ListOfValues&>(other).m_itemSyntax) {
        return false;
    }
    // Only this comparison by position honours the ignored settings; the one without order below
    // uses plain equality.
    const bool agreeByPosition = std::equal(begin(), end(), other.begin(), [&](auto& ours, auto& theirs) {
        return AreEquivalent(ours.GetValue(), theirs.GetValue(), ignored, ignoreAtTopLevelOnly);
    });
    // Lists of lists must agree by position. For other types 1, 2 and 2, 1 are equivalent.
    const bool holdsLists = m_itemSyntax == AVTE_LISTOFVALUES || m_itemSyntax == AVTE_LISTOFATTRIBUTES;
    return agreeByPosition || (!holdsLists && HoldSameValuesInAnyOrder(*this, other));
}

CXString ListOfValues::DescribeContents(bool /*verbose*/) const {
    return formatToCXString("LOfV: %ld items of %s. More info available from Dump() method.", GetSize(),
                            GetDebugDisplayString(m_itemSyntax, false));
}

void ListOfValues::RequireAcceptable(const Attribute& item) const {
    if (item.GetAttributeId().As<ListOfValuesItemId>() == nullptr) {
        Raise<CPExceptionInappropriateAttributeId>(
            "Only Attributes with a ListOfValuesItemId AttributeId are allowed in this list. The specified Attribute "
            "has '%s'.",
            item.GetAttributeId().GetDumpDisplayString(true));
    }
    const AttributeValue* value = item.GetValue();
    if (value == nullptr) {
        RaiseNullPointer();
    }
    // An unspecified type accepts any value until Insert sets it. Erasing items does not reset it,
    // so an emptied list still insists on its old type.
    if (m_itemSyntax != AVTE_UNSPECIFIED && m_itemSyntax != value->GetAttributeValueType()) {
        Raise<CPExceptionAttributeValueTypeMismatch>(
            {FailureCategory::kDefinition,
             "The specified type of AttributeValue (%s) does not match the type managed by this ListOfValues object "
             "(%s)!"},
            value->GetTypeDebugDisplayString(false), GetDebugDisplayString(m_itemSyntax, false));
    }
}

void ListOfValues::RequireRoomFor(std::size_t held, std::size_t added) {
    // Subtracting avoids a sum that could overflow for a huge added, but requires that held is at
    // most kMaxItems.
    if (added > kMaxItems - held) {
        Raise<CPExceptionIndexOutOfBounds>("Item %u of a list cannot be named: a path names items up to %u.", kMaxItems,
                                           SettingPathElement::kLargestItemIndex);
    }
}

// The item at position gets the index startIndex + (position - first): with startIndex 5, the
// range from 2 up to but not including 4 is numbered 5 and 6. Items that already have the wanted
// index are neither recorded nor counted as changed.
bool ListOfValues::Renumber(std::uint32_t startIndex, std::uint32_t first, std::uint32_t last, ItemIdChanges* changes) {
    bool anyChanged = false;
    for (std::uint32_t position = first; position < last; ++position) {
        Attribute& item = *m_attributes[position];
        const ListOfValuesItemId wanted(startIndex + (position - first));
        const ListOfValuesItemId* present = item.GetAttributeId().As<ListOfValuesItemId>();
        if (present != nullptr && *present != wanted) {
            if (changes != nullptr) {
                // Recorded before the assignment below, since present refers to the item's own id.
                changes->emplace_back(*present, wanted);
            }
            static_cast<ListOfValuesItemId&>(GetMutableId(item)) = wanted;
            anyChanged = true;
        }
    }
    // Telling an item its place may allocate, so the items are all numbered first.
    for (std::uint32_t position = first; position < last; ++position) {
        Attach(*m_attributes[position]);
    }
    return anyChanged;
}

}  // namespace orvane
