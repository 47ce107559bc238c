// Making, questioning and changing a path. Matching, derived paths and texts have files of their own.

#include "orvane/Identifiers/SettingIdentifier.h"

#include <array>

#include "Identifiers/Scramble.h"

namespace orvane {
namespace {

using Element = SettingPathElement;

bool IsList(Element element) {
    return element.feature != FEAT_ANY && FeatureId::IsListOfValuesParentFeature(element.feature);
}

bool IsListWithoutItem(Element element) {
    return !element.HasItem() && IsList(element);
}

std::span<Element> ParentsOf(std::span<Element> path) {
    return path.first(path.empty() ? 0 : path.size() - 1);
}

bool HasFeature(std::span<const Element> elements, tagFeatureEnum feature) {
    return std::ranges::find(elements, feature, &Element::feature) != elements.end();
}

}  // namespace

SettingIdentifier::SettingIdentifier(tagFeatureEnum list, PathItemIndex item) {
    // The look-up is made for its failure: it refuses a number that is no feature.
    PushElement({FeatureId::GetFeatureIdRef(list).GetFeatureEnum(), item.Get()});
}

SettingIdentifier::SettingIdentifier(const SettingIdentifier& setting, CapabilityTypeEnum type)
    : m_elements(setting.m_elements), m_capabilityType(type) {
    // The leaf names the capability and no item of it; the job's capabilities lie at the job's own element.
    if (m_elements.View().empty()) {
        PushElement({FEAT_JOB});
    } else {
        GetElements().back().itemIndex = Element::kNoItem;
    }
    EnsureParentListOfValuesHaveItemIdsOfZero_Helper(GetElements());
}

SettingIdentifier::SettingIdentifier(SettingIdentifier context, tagFeatureEnum feature, CapabilityTypeEnum type)
    : m_elements(std::move(context.m_elements)), m_capabilityType(type) {
    PushElement({feature});
    EnsureParentListOfValuesHaveItemIdsOfZero_Helper(GetElements());
}

const SettingIdentifier& SettingIdentifier::GetConstantFeatureIdWithContext(tagFeatureEnum feature) {
    // A path caches nothing, so all threads can share these.
    static const std::array<SettingIdentifier, 8> kPaths = {
        FEAT_JOB,         FEAT_PRINT_JOTIF,        FEAT_FRONT_COVER,
        FEAT_BACK_COVER,  FEAT_PAGE_EXCEPTION,     SettingIdentifier().PushFeature(FEAT_EXCEPTION_PAGE_RANGE, 0),
        FEAT_PAGE_INSERT, FEAT_PAGE_INSERTS_AFTER,
    };
    const auto found = std::ranges::find(kPaths, feature, &SettingIdentifier::GetLeafFeatureEnum);
    return found != kPaths.end() ? *found : kPaths.front();
}

void SettingIdentifier::GetComponents(std::vector<SettingIdentifier>& components) const {
    std::vector<SettingIdentifier> result;
    result.reserve(GetSize());
    for (const Element& element : GetElements()) {
        result.emplace_back().PushElement(element);
    }
    if (!result.empty()) {
        result.back().m_capabilityType = m_capabilityType;
    }
    components = std::move(result);
}

OrvUniquePtr<ListOfValuesItemId> SettingIdentifier::TryToGetLeafListOfValuesItemId() const {
    return IsLeafAListOfValuesItemId() ? std::make_unique<ListOfValuesItemId>(GetLeaf().GetItemIndex()) : nullptr;
}

const SettingId& SettingIdentifier::GetSettingAt(std::size_t position) const {
    if (IsCapabilityIdentifier() && position + 1 == GetSize()) {
        return GetCapabilityIdByRef();
    }
    return FeatureId::GetFeatureIdRef(GetElements()[position].feature);
}

const SettingId& SettingIdentifier::GetSetting() const {
    return IsFeatJob() ? FeatureId::GetConstantFeatureId(FEAT_JOB) : GetSettingAt(GetSize() - 1);
}

const SettingId& SettingIdentifier::GetSetting(OrvUniquePtr<ListOfValuesItemId>& item) const {
    item = TryToGetLeafListOfValuesItemId();
    return GetSetting();
}

const FeatureId& SettingIdentifier::GetFeatureIdByRef() const {
    return IsFeatJob() ? FeatureId::GetConstantFeatureId(FEAT_JOB) : FeatureId::GetFeatureIdRef(GetLeafFeatureEnum());
}

const FeatureId& SettingIdentifier::GetFeatureIdByRef(OrvUniquePtr<ListOfValuesItemId>& item) const {
    item = TryToGetLeafListOfValuesItemId();
    return GetFeatureIdByRef();
}

const CapabilityId& SettingIdentifier::GetCapabilityIdByRef() const {
    return CapabilityId::GetCapabilityIdRef(GetLeafFeatureEnum(), m_capabilityType);
}

AttributeValueEnum SettingIdentifier::GetLeafSettingUniqueSyntax() const {
    return IsFeatJob() ? AVTE_LISTOFATTRIBUTES : GetSetting().GetUniqueSyntax();
}

bool SettingIdentifier::IsLeafListOfValuesParentSetting() const {
    if (IsFeatJob()) {
        return false;
    }
    return IsFeatureIdentifier() ? FeatureId::IsListOfValuesParentFeature(GetLeafFeatureEnum())
                                 : CapabilityId::IsListOfValuesParentCapability(GetLeafFeatureEnum(), m_capabilityType);
}

bool SettingIdentifier::IsListOfValuesOfListOfAttributes() const {
    return !IsFeatJob() && !IsLeafAListOfValuesItemId() && GetSetting().IsListOfValuesOfListOfAttributes();
}

bool SettingIdentifier::DoAllParentListOfValuesHaveItemIds() const {
    return std::ranges::none_of(GetParents(), IsListWithoutItem);
}

tagFeatureEnum SettingIdentifier::FindParentListOfValuesWithNoItemIdOrWildcard() const {
    const auto elements = GetElements();
    const auto found = std::ranges::adjacent_find(
        elements, [](Element parent, Element child) { return IsListWithoutItem(parent) && child.feature != FEAT_ANY; });
    return found != elements.end() ? found->feature : FEAT_ANY;
}

bool SettingIdentifier::Contains(const AttributeId& id) const {
    if (const auto* feature = id.As<FeatureId>()) {
        return feature->GetFeatureEnum() == FEAT_JOB ||
               HasFeature(IsFeatureIdentifier() ? GetElements() : GetParents(), feature->GetFeatureEnum());
    }
    if (const auto* item = id.As<ListOfValuesItemId>()) {
        return std::ranges::count(GetElements(), PathItemIndex(*item).Get(), &Element::itemIndex) != 0;
    }
    return IsCapabilityIdentifier() && !IsFeatJob() && id.IsEqual(CapabilityId(GetLeafFeatureEnum(), m_capabilityType));
}

bool SettingIdentifier::Contains(AttributeId::AttributeIdEnum kind) const noexcept {
    switch (kind) {
        case FeatureId::kKind: return true;
        case CapabilityId::kKind: return IsCapabilityIdentifier();
        case ListOfValuesItemId::kKind: return ContainsListOfValuesItemId();
        default: return false;
    }
}

bool SettingIdentifier::ContainsWildcards() const noexcept {
    return m_capabilityType == CAPTYPE_ANY || HasFeature(GetElements(), FEAT_ANY);
}

bool SettingIdentifier::ContainsListOfValuesItemId() const noexcept {
    return std::ranges::any_of(GetElements(), &Element::HasItem);
}

bool SettingIdentifier::ContainsNonZeroListOfValuesItemId() const noexcept {
    return std::ranges::any_of(GetElements(), [](Element element) { return element.itemIndex > 0; });
}

bool SettingIdentifier::ContainsSemtraContextSettings() const {
    return std::ranges::any_of(GetElements(),
                               [](Element element) { return FeatureId(element.feature).IsSemtraContextFeature(); });
}

bool SettingIdentifier::IsBeyondContextNesting() const {
    const std::span<const Element> elements = GetElements();
    // Numbers are compared first: the dictionary is consulted only for a repeated number, or on a path long enough to
    // hold too many context parents.
    const bool mayHoldTooMany = elements.size() > kMostContextParents;
    std::size_t contextParents = 0;
    for (std::size_t position = 0; position < elements.size(); ++position) {
        const tagFeatureEnum feature = elements[position].feature;
        const bool repeats = HasFeature(elements.first(position), feature);
        if ((repeats || mayHoldTooMany) && FeatureId(feature).IsContextParentFeature() &&
            (repeats || ++contextParents > kMostContextParents)) {
            return true;
        }
    }
    return false;
}

std::size_t SettingIdentifier::FindListOfCollections(std::uint32_t ordinal) const {
    for (std::size_t position = 0; position < GetSize(); ++position) {
        if (GetSettingAt(position).IsListOfValuesOfListOfAttributes() && ordinal-- == 0) {
            return position;
        }
    }
    return GetSize();
}

bool SettingIdentifier::ContainsListOfValuesOfListOfAttributes() const {
    return FindListOfCollections(0) != GetSize();
}

std::uint32_t SettingIdentifier::GetNumberOfListOfValuesOfListOfAttributes() const {
    return static_cast<std::uint32_t>(std::ranges::count_if(
        GetElements(), [](Element element) { return FeatureId(element.feature).IsListOfValuesOfListOfAttributes(); }));
}

std::uint32_t SettingIdentifier::GetSettingIdWithContextChecksum() const noexcept {
    constexpr std::uint32_t kStepWeight = 32;
    const auto elements = GetElements();
    std::uint32_t folded = 0;
    for (const Element& element : elements) {
        const bool isCapability = IsCapabilityIdentifier() && &element == &elements.back();
        folded = folded * kStepWeight +
                 (isCapability ? CapabilityId::GetValueForChecksumStatic(element.feature, m_capabilityType)
                               : FeatureId::GetValueForChecksumStatic(element.feature));
        if (element.HasItem()) {
            folded = folded * kStepWeight + ListOfValuesItemId::GetValueForChecksumStatic(element.GetItemIndex());
        }
    }
    return Scramble(folded);
}

SettingIdentifier& SettingIdentifier::PushFullContext(const SettingIdentifier& relative) {
    m_elements.Append(relative.GetElements());
    m_capabilityType = relative.m_capabilityType;
    return *this;
}

SettingIdentifier& SettingIdentifier::PushListOfValuesItemId(PathItemIndex item) noexcept {
    if (!IsFeatJob()) {
        GetElements().back().itemIndex = item.Get();
    }
    return *this;
}

bool SettingIdentifier::ChangeLastListOfValuesItemId(PathItemIndex item) noexcept {
    const auto elements = GetElements();
    const auto last = std::ranges::find_if(elements.rbegin(), elements.rend(), &Element::HasItem);
    if (last == elements.rend()) {
        return false;
    }
    last->itemIndex = item.Get();
    return true;
}

SettingIdentifier& SettingIdentifier::SetFeatureId(tagFeatureEnum feature) {
    m_capabilityType = CAPTYPE_NO_MORE_ENUMS;
    if (IsFeatJob()) {
        return PushElement({feature});
    }
    GetElements().back() = {feature};
    return *this;
}

SettingIdentifier& SettingIdentifier::ClearFullContext() noexcept {
    return *this = SettingIdentifier();
}

bool SettingIdentifier::EnsureParentListOfValuesHaveItemIds_Helper(std::span<Element> path) {
    bool wasComplete = true;
    for (Element& parent : ParentsOf(path)) {
        if (IsListWithoutItem(parent)) {
            parent.itemIndex = 0;
            wasComplete = false;
        }
    }
    return wasComplete;
}

void SettingIdentifier::EnsureParentListOfValuesHaveItemIdsOfZero_Helper(std::span<Element> path) {
    for (Element& parent : ParentsOf(path)) {
        if (IsList(parent)) {
            parent.itemIndex = 0;
        }
    }
}

}  // namespace orvane
