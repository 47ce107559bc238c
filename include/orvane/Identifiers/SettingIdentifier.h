#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingIdentifierIterator.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Identifiers/SettingPathStorage.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

/// The address of one setting: the features that lead from the job down to it, each with a list item or without.
///
///     SettingIdentifier copies = FEAT_COPIES;
///     SettingIdentifier color = {FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
///     SettingIdentifier colorsOnOffer(color, CAPTYPE_SUPPORTED_VALUES);
///
/// The empty path is the job itself. The last element is the leaf and the others are its parents. A path with a
/// capability type names that capability of its leaf; one with `CAPTYPE_NO_MORE_ENUMS` is a feature path.
///
/// A path is a plain value that holds only numbers, and up to four elements allocate nothing. Whatever needs the
/// meaning of a number asks the calling thread's dictionaries, and raises `CPExceptionUnknownKeyRequest` for a number
/// that they lack.
class ORVANE_API SettingIdentifier {
public:
    using Element = SettingPathElement;
    using AttributeIdChain = std::vector<OrvSharedPtr<AttributeId>>;

    // Feature paths from the job downwards. A first feature of `FEAT_JOB` is left out.

    SettingIdentifier() = default;
    SettingIdentifier(tagFeatureEnum feature) { PushFeature(feature); }
    SettingIdentifier(tagFeatureEnum first, tagFeatureEnum second) { PushFeatures(first, second); }
    SettingIdentifier(tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third) {
        PushFeatures(first, second, third);
    }
    SettingIdentifier(tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third, tagFeatureEnum fourth) {
        PushFeatures(first, second, third, fourth);
    }
    SettingIdentifier(tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third, tagFeatureEnum fourth,
                      tagFeatureEnum fifth) {
        PushFeatures(first, second, third, fourth).PushElement({fifth});
    }
    SettingIdentifier(const FeatureId& feature) : SettingIdentifier(feature.GetFeatureEnum()) {}
    SettingIdentifier(const FeatureId& first, const FeatureId& second)
        : SettingIdentifier(first.GetFeatureEnum(), second.GetFeatureEnum()) {}
    SettingIdentifier(const FeatureId& first, const FeatureId& second, const FeatureId& third)
        : SettingIdentifier(first.GetFeatureEnum(), second.GetFeatureEnum(), third.GetFeatureEnum()) {}

    SettingIdentifier(tagFeatureEnum list, PathItemIndex item, tagFeatureEnum member) {
        PushFeature(list, item).PushElement({member});
    }
    SettingIdentifier(tagFeatureEnum list, PathItemIndex item, tagFeatureEnum member, tagFeatureEnum second)
        : SettingIdentifier(list, item, member) {
        PushElement({second});
    }
    SettingIdentifier(tagFeatureEnum list, PathItemIndex item, tagFeatureEnum member, tagFeatureEnum second,
                      tagFeatureEnum third)
        : SettingIdentifier(list, item, member, second) {
        PushElement({third});
    }
    SettingIdentifier(tagFeatureEnum parent, tagFeatureEnum list, PathItemIndex item) {
        PushFeature(parent).PushElement({list, item.Get()});
    }
    SettingIdentifier(tagFeatureEnum parent, tagFeatureEnum list, PathItemIndex item, tagFeatureEnum member)
        : SettingIdentifier(parent, list, item) {
        PushElement({member});
    }

    /// One item of a list. The list must be in the dictionary, and `FEAT_JOB` is kept.
    SettingIdentifier(tagFeatureEnum list, PathItemIndex item);
    SettingIdentifier(const FeatureId& list, PathItemIndex item) : SettingIdentifier(list.GetFeatureEnum(), item) {}

    // Feature paths below a context, whatever that context's capability type.

    SettingIdentifier(SettingIdentifier context, tagFeatureEnum feature) : m_elements(std::move(context.m_elements)) {
        PushFeature(feature);
    }
    SettingIdentifier(SettingIdentifier context, const FeatureId& feature)
        : SettingIdentifier(std::move(context), feature.GetFeatureEnum()) {}
    SettingIdentifier(SettingIdentifier context, tagFeatureEnum list, PathItemIndex item)
        : m_elements(std::move(context.m_elements)) {
        PushFeature(list, item);
    }
    SettingIdentifier(SettingIdentifier context, tagFeatureEnum first, tagFeatureEnum second)
        : m_elements(std::move(context.m_elements)) {
        PushFeature(first).PushFeature(second);
    }
    SettingIdentifier(SettingIdentifier context, tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third)
        : m_elements(std::move(context.m_elements)) {
        PushFeatures(first, second, third);
    }
    SettingIdentifier(SettingIdentifier context, tagFeatureEnum parent, tagFeatureEnum list, PathItemIndex item)
        : m_elements(std::move(context.m_elements)) {
        PushFeature(parent).PushFeature(list, item);
    }

    // Capability paths. `FEAT_JOB` is kept as their leaf. All items of a list have the capabilities of its first, so
    // every parent that is a list gets item 0.

    SettingIdentifier(tagFeatureEnum feature, CapabilityTypeEnum type) : m_capabilityType(type) {
        PushElement({feature});
    }
    SettingIdentifier(const CapabilityId& capability)
        : SettingIdentifier(capability.GetFeatureEnum(), capability.GetCapabilityTypeEnum()) {}
    SettingIdentifier(const SettingIdentifier& setting, CapabilityTypeEnum type);
    SettingIdentifier(SettingIdentifier context, tagFeatureEnum feature, CapabilityTypeEnum type);
    SettingIdentifier(SettingIdentifier context, const CapabilityId& capability)
        : SettingIdentifier(std::move(context), capability.GetFeatureEnum(), capability.GetCapabilityTypeEnum()) {}

    /// The one capability path whose parents keep their items.
    static SettingIdentifier CreateCapabilityIdWithContextWithNonZeroItemIds(SettingIdentifier context,
                                                                             const CapabilityId& capability) {
        context.PushFullContext(capability);
        return context;
    }

    // Paths of either kind.

    /// Exactly these elements.
    explicit SettingIdentifier(CapabilityTypeEnum type, std::span<const Element> elements = {})
        : m_elements(elements), m_capabilityType(type) {}
    /// One path after the other, with the second's capability type.
    SettingIdentifier(SettingIdentifier context, const SettingIdentifier& relative)
        : m_elements(std::move(context.m_elements)) {
        PushFullContext(relative);
    }

    /// A lasting path for the job ticket and for the special pages; the job's path for any other feature. The path of
    /// `FEAT_EXCEPTION_PAGE_RANGE` names item 0.
    static const SettingIdentifier& GetConstantFeatureIdWithContext(tagFeatureEnum feature);

    void swap(SettingIdentifier& other) noexcept { std::swap(*this, other); }
    void swap(SettingIdentifier&& other) noexcept { *this = std::move(other); }

    // The elements, outermost first.

    std::span<const Element> GetElements() const noexcept { return m_elements.View(); }
    std::span<Element> GetElements() noexcept { return m_elements.View(); }
    /// All elements but the leaf.
    std::span<const Element> GetParents() const noexcept {
        return GetElements().first(IsFeatJob() ? 0 : GetSize() - 1);
    }
    std::size_t GetSize() const noexcept { return GetElements().size(); }
    SettingIdentifierIterator GetIterator() const noexcept { return {GetElements(), m_capabilityType}; }
    /// Replaces the vector's contents by one path for each element; the leaf's has the capability type.
    void GetComponents(std::vector<SettingIdentifier>& components) const;

    CapabilityTypeEnum GetCapabilityType() const noexcept { return m_capabilityType; }
    bool IsFeatureIdentifier() const noexcept { return m_capabilityType == CAPTYPE_NO_MORE_ENUMS; }
    bool IsCapabilityIdentifier() const noexcept { return !IsFeatureIdentifier(); }
    bool IsFeatJob() const noexcept { return GetElements().empty(); }

    // The leaf. That of the empty path is `FEAT_JOB` without an item.

    Element GetLeaf() const noexcept { return IsFeatJob() ? Element{FEAT_JOB} : GetElements().back(); }
    tagFeatureEnum GetLeafFeatureEnum() const noexcept { return GetLeaf().feature; }
    bool IsLeafAListOfValuesItemId() const noexcept { return GetLeaf().HasItem(); }
    bool IsLeafAListOfValuesItemIdWithValueOfZero() const noexcept { return GetLeaf().itemIndex == 0; }
    /// Zero when the leaf names no item.
    std::uint32_t GetLeafListOfValuesItemIdIndex() const noexcept {
        return IsLeafAListOfValuesItemId() ? GetLeaf().GetItemIndex() : 0;
    }
    /// Null when the leaf names no item.
    OrvUniquePtr<ListOfValuesItemId> TryToGetLeafListOfValuesItemId() const;

    /// The leaf's feature or capability; it lives as long as the calling thread's dictionaries.
    const SettingId& GetSetting() const;
    /// Also hands out the leaf's item, or null.
    const SettingId& GetSetting(OrvUniquePtr<ListOfValuesItemId>& item) const;
    /// The leaf's feature, of a capability path too.
    const FeatureId& GetFeatureIdByRef() const;
    const FeatureId& GetFeatureIdByRef(OrvUniquePtr<ListOfValuesItemId>& item) const;
    /// For capability paths only.
    const CapabilityId& GetCapabilityIdByRef() const;

    AttributeValueEnum GetLeafSettingUniqueSyntax() const;
    bool IsLeafListOfValuesParentSetting() const;
    /// True for a whole list of collections, false for one of its items.
    bool IsListOfValuesOfListOfAttributes() const;

    // The parents. `FEAT_ANY` is never taken for a list.

    /// The innermost parent, or `FEAT_JOB`.
    tagFeatureEnum GetContextFeatureEnum() const noexcept {
        return GetParents().empty() ? FEAT_JOB : GetParents().back().feature;
    }
    /// The outermost parent, or `FEAT_JOB`.
    tagFeatureEnum GetTopContextFeatureEnum() const noexcept {
        return GetParents().empty() ? FEAT_JOB : GetParents().front().feature;
    }
    bool DoAllParentListOfValuesHaveItemIds() const;
    /// The first parent list that names no item and is not followed by a wildcard; `FEAT_ANY` when there is none.
    tagFeatureEnum FindParentListOfValuesWithNoItemIdOrWildcard() const;

    // What the path holds anywhere.

    /// Every path contains `FEAT_JOB`. The leaf of a capability path counts as a capability and not as a feature.
    bool Contains(const AttributeId& id) const;
    bool Contains(AttributeId::AttributeIdEnum kind) const noexcept;
    /// True for an element of `FEAT_ANY` and for the type `CAPTYPE_ANY`.
    bool ContainsWildcards() const noexcept;
    bool ContainsListOfValuesItemId() const noexcept;
    bool ContainsNonZeroListOfValuesItemId() const noexcept;
    bool ContainsSemtraContextSettings() const;
    /// The most context parents that one path may hold. The deepest real settings hold four: the size of the medium of
    /// a sheet inserted into an exception page, and that of the back cover of pad printing. The more general forms of
    /// a path grow with a high power of its context parents, so a printer's document that nests deeper is passed over.
    static constexpr std::size_t kMostContextParents = 8;
    /// True when a context parent stands on the path more than once, or when the path holds more than
    /// `kMostContextParents` of them. No real setting does, so nothing supports such a path, none falls back to a more
    /// general one, and no import takes it.
    bool IsBeyondContextNesting() const;
    bool ContainsListOfValuesOfListOfAttributes() const;
    /// Counts features: the leaf of a capability path is tested as a feature too.
    std::uint32_t GetNumberOfListOfValuesOfListOfAttributes() const;

    // Comparisons. They read numbers only and never fail.

    friend bool operator==(const SettingIdentifier& a, const SettingIdentifier& b) noexcept {
        return a.m_capabilityType == b.m_capabilityType && std::ranges::equal(a.GetElements(), b.GetElements());
    }
    /// By capability type, then as `ConceptuallyLessThan`.
    friend bool operator<(const SettingIdentifier& a, const SettingIdentifier& b) noexcept {
        return a.m_capabilityType != b.m_capabilityType ? a.m_capabilityType < b.m_capabilityType
                                                        : a.ConceptuallyLessThan(b);
    }
    /// By the elements alone; a path comes before those below it.
    bool ConceptuallyLessThan(const SettingIdentifier& other) const noexcept {
        return std::ranges::lexicographical_compare(GetElements(), other.GetElements());
    }
    bool IsEqualIgnoringListOfValuesItemIds(const SettingIdentifier& other) const noexcept;

    /// `FEAT_ANY` on either side stands for any run of features and items, an empty run too. The run ends at the first
    /// match of what follows it and is never reconsidered. `CAPTYPE_ANY` matches only itself, and "no item" does not
    /// match an item.
    bool IsEqualWithWildcards(const SettingIdentifier& other) const noexcept;
    /// As above, with this path's own `FEAT_ANY` taken for an ordinary feature.
    bool IsEqualWithWildcardsOnlyOnRight(const SettingIdentifier& other) const noexcept;

    /// True for the prefix itself and for what lies below it. A prefix whose leaf names no item covers all items.
    bool StartsWith(const SettingIdentifier& prefix) const noexcept;
    /// True when this path goes through an item of the list; only then is `index` set.
    bool GetIndexIfOneExistsAfterThis(const SettingIdentifier& list, std::uint32_t& index) const noexcept;

    /// Equal for equal paths, and the same on every system.
    std::uint32_t GetSettingIdWithContextChecksum() const noexcept;
    std::uint32_t CalculateSettingIdentifierCheckSum() const noexcept { return GetSettingIdWithContextChecksum(); }

    // Derived paths. They keep the capability type unless they say otherwise.

    /// The feature path of the parents.
    SettingIdentifier GetContextCopy() const { return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, GetParents()); }
    /// As `GetContextCopy`, but null for the job.
    std::unique_ptr<SettingIdentifier> GetSettingParent() const;
    /// Null when nothing would be left.
    OrvUniquePtr<SettingIdentifier> GetCopyWithoutFirstParentSettingId() const;
    /// Hands out the item that it takes off, or null.
    SettingIdentifier GetWithoutLeafListOfValuesItemId(OrvUniquePtr<ListOfValuesItemId>& item) const;
    /// Each context feature gives way to the feature that it is the context of, where there is one.
    SettingIdentifier GetWithoutSemtraContextSettings() const;
    SettingIdentifier GetCopyWhereParentListOfValuesHaveItemIdsOfZero() const;
    SettingIdentifier GetCopyWithZeroedListOfValueItemIds() const;
    /// Each item becomes an element of `FEAT_ANY` after its list.
    SettingIdentifier GetCopyWithWildcardedListOfValueItemIds() const;
    SettingIdentifier GetCopyWithoutListOfValueItemIds() const;
    /// The feature path that this capability describes. A media feature is put below `FEAT_MEDIA_COL`, where its value
    /// is kept.
    SettingIdentifier GetFeatureIdWithContextFromCapability() const;
    /// The same path through another item of the list. A path that goes through none gives the job, and false.
    SettingIdentifier CreateCopyWithNewIndexIfOneExistsAfterThis(const SettingIdentifier& list, std::uint32_t index,
                                                                 bool& changed) const;
    /// Cuts the path after its list of collections number `ordinal` (from 0) into the list, the item and the rest, as
    /// feature paths. All three come back empty when there is no such list.
    void SplitAtListOfValuesOfListOfAttributes(std::uint32_t ordinal, SettingIdentifier& list, SettingIdentifier& rest,
                                               OrvUniquePtr<ListOfValuesItemId>& item) const;

    // Changes in place.

    /// Appends the element as it is, `FEAT_JOB` too.
    SettingIdentifier& PushElement(Element element) {
        m_elements.Append(element);
        return *this;
    }
    /// Appends the feature unless it is `FEAT_JOB`.
    SettingIdentifier& PushFeature(tagFeatureEnum feature) { return PushFeature(feature, Element::kNoItem); }
    SettingIdentifier& PushFeature(const FeatureId& feature) { return PushFeature(feature.GetFeatureEnum()); }
    SettingIdentifier& PushFeature(tagFeatureEnum list, PathItemIndex item) {
        return list == FEAT_JOB ? *this : PushElement({list, item.Get()});
    }
    SettingIdentifier& PushFeature(const FeatureId& list, PathItemIndex item) {
        return PushFeature(list.GetFeatureEnum(), item);
    }
    /// Only the first feature is left out when it is `FEAT_JOB`.
    SettingIdentifier& PushFeatures(tagFeatureEnum first, tagFeatureEnum second) {
        return PushFeature(first).PushElement({second});
    }
    SettingIdentifier& PushFeatures(tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third) {
        return PushFeatures(first, second).PushElement({third});
    }
    SettingIdentifier& PushFeatures(tagFeatureEnum first, tagFeatureEnum second, tagFeatureEnum third,
                                    tagFeatureEnum fourth) {
        return PushFeatures(first, second, third).PushElement({fourth});
    }
    /// Appends the other path's elements and takes its capability type.
    SettingIdentifier& PushFullContext(const SettingIdentifier& relative);
    /// Makes the leaf name this item. The job stays as it is.
    SettingIdentifier& PushListOfValuesItemId(PathItemIndex item) noexcept;
    /// Changes the innermost item; false when the path names none.
    bool ChangeLastListOfValuesItemId(PathItemIndex item) noexcept;
    /// Replaces the leaf, or gives the job one, and makes this a feature path.
    SettingIdentifier& SetFeatureId(tagFeatureEnum feature);
    SettingIdentifier& SetFeatureId(const FeatureId& feature) { return SetFeatureId(feature.GetFeatureEnum()); }
    /// Makes this the path of the job.
    SettingIdentifier& ClearFullContext() noexcept;

    /// Gives item 0 to every parent list that names no item; true when none needed it.
    bool EnsureParentListOfValuesHaveItemIds() { return EnsureParentListOfValuesHaveItemIds_Helper(GetElements()); }
    static bool EnsureParentListOfValuesHaveItemIds_Helper(std::span<Element> path);
    /// Gives item 0 to every parent list, whatever item it named.
    static void EnsureParentListOfValuesHaveItemIdsOfZero_Helper(std::span<Element> path);

    // Texts: "A -> B -> C", or leaf first "C Context: A -> B"; in keyword form "a | b | c" and "c in a | b".

    CXString GetDumpDisplayString(bool verbose = false, bool keywordForm = false, bool leafFirst = false) const;
    CXString GetDumpDisplayStringMultiLine(bool /*verbose*/) const { return {}; }
    static CXString BuildDisplayString(const AttributeIdChain& chain, bool verbose, bool keywordForm, bool leafFirst);
    /// New identifiers for the steps of a path. An item of something that is no list is left out.
    static AttributeIdChain GetAttributeIdChain(std::span<const Element> path, CapabilityTypeEnum type);
    void Dump(bool /*verbose*/) const {}

private:
    /// What the element at this position names: the capability at the leaf of a capability path, else the feature.
    const SettingId& GetSettingAt(std::size_t position) const;
    /// The position of the list of collections with this ordinal, or the path's size.
    std::size_t FindListOfCollections(std::uint32_t ordinal) const;

    SettingPathStorage m_elements;
    CapabilityTypeEnum m_capabilityType = CAPTYPE_NO_MORE_ENUMS;
};

}  // namespace orvane

template <>
struct std::hash<orvane::SettingIdentifier> {
    std::size_t operator()(const orvane::SettingIdentifier& path) const noexcept {
        return path.GetSettingIdWithContextChecksum();
    }
};
