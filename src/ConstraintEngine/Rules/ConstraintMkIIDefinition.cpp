#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

namespace {

/// An engine holds one definition per rule.
constexpr std::size_t kMostDefinitionBytes = 96;
static_assert(sizeof(ConstraintMkIIDefinition) <= kMostDefinitionBytes);

/// Numbers definitions in creation order across the process. Constraints are built by one thread at a time; the
/// counter is atomic only so that no number is ever handed out twice.
std::atomic<std::uint32_t> g_nextDefinitionNumber{1};

std::uint32_t TakeDefinitionNumber() noexcept {
    return g_nextDefinitionNumber.fetch_add(1, std::memory_order_relaxed);
}

/// The features that the conditions of most definitions name between them: the trigger's one and the target's one.
constexpr std::size_t kUsualRepresentedFeatures = 2;

/// Whether every context of the feature has a state to bind; a syntax without a kind of state leaves gaps.
bool HasEveryState(const RepresentedFeature& feature) noexcept {
    return !feature.states.empty() &&
           std::ranges::none_of(feature.states, [](const OrvSharedPtr<FeatureInfo>& state) { return !state; });
}

/// How many constraints the represented features give: entries of one state join every combination, all others must
/// share one count. Unequal counts give none, and so does a feature without a state, which cannot be bound.
std::size_t CountCombinations(const RepresentedFeatures& features) noexcept {
    std::size_t count = 1;
    for (const RepresentedFeature& feature : features) {
        const std::size_t size = feature.states.size();
        if (!HasEveryState(feature) || (size != count && size != 1 && count != 1)) {
            return 0;
        }
        count = std::max(count, size);
    }
    return count;
}

/// The states of the next combination, the k-th of each entry together; an entry stays on its last state.
VecShpFeatInfoType TakeCombination(RepresentedFeatures& features) {
    VecShpFeatInfoType states;
    states.reserve(features.size());
    for (RepresentedFeature& feature : features) {
        states.push_back(feature.states[feature.position]);
        if (feature.position + 1 < feature.states.size()) {
            ++feature.position;
        }
    }
    return states;
}

/// The path of the list's first item that the constraints do not yet cover.
SettingIdentifier GetFirstUncoveredItem(const SettingIdentifier& list, std::uint32_t covered) {
    SettingIdentifier item = list;
    if (!item.IsFeatJob()) {
        item.GetElements().back().itemIndex = static_cast<std::int16_t>(covered);
    }
    return item;
}

/// Whether one of the states lies in the list at or after its first uncovered item.
bool ReachesBeyond(const VecShpFeatInfoType& states, const SettingIdentifier& list,
                   const SettingIdentifier& firstUncovered) noexcept {
    return std::ranges::any_of(states, [&](const OrvSharedPtr<FeatureInfo>& state) {
        const SettingIdentifier& setting = state->GetSettingIdentifier();
        return setting.StartsWith(list) && !(setting < firstUncovered);
    });
}

}  // namespace

ConstraintMkIIDefinition::ConstraintMkIIDefinition()
    : m_options(MakeShared<ConstraintMkIIOptions>()), m_number(TakeDefinitionNumber()) {}

ConstraintMkIIDefinition::ConstraintMkIIDefinition(const Condition& trigger, const Condition& target,
                                                   const ConstraintMkIIOptions& options)
    : m_trigger(trigger.GetICondition()),
      m_target(target.GetICondition()),
      m_options(ConstraintMkIIOptions::Hold(options)),
      m_makesMetaData(true),
      m_number(TakeDefinitionNumber()) {}

ConstraintMkIIDefinition::ConstraintMkIIDefinition(const ConstraintMkIIDefinition& other)
    : m_engine(other.m_engine),
      m_trigger(other.m_trigger),
      m_target(other.m_target),
      m_options(other.m_options),
      m_origin(ConstraintMkII::Origin::Of(other.m_origin->Location(), other.m_origin->Macro(), {})),
      m_isFromXml(other.m_isFromXml) {
    SetConstraintMetaData(other.GetConstraintMetaData());
    // Taken last, so that a copy that fails leaves no gap in the numbers.
    m_number = TakeDefinitionNumber();
}

ConstraintMkIIDefinition& ConstraintMkIIDefinition::operator=(const ConstraintMkIIDefinition& other) {
    // The steps that can fail come first, so that an assignment that fails leaves the definition as it was.
    OrvSharedPtr<const ConstraintMkII::Origin> origin =
        ConstraintMkII::Origin::Of(other.m_origin->Location(), other.m_origin->Macro(), m_origin->Xml());
    SetConstraintMetaData(other.GetConstraintMetaData());
    m_engine = other.m_engine;
    m_trigger = other.m_trigger;
    m_target = other.m_target;
    m_options = other.m_options;
    m_origin = std::move(origin);
    return *this;
}

ConstraintMkIIDefinition::~ConstraintMkIIDefinition() = default;

std::uint32_t ConstraintMkIIDefinition::GetNextConstraintDefinitionId() noexcept {
    return g_nextDefinitionNumber.load(std::memory_order_relaxed);
}

const OrvSharedPtr<ConstraintMetaData>& ConstraintMkIIDefinition::GetConstraintMetaData() const {
    static const OrvSharedPtr<ConstraintMetaData> none;
    if (m_makesMetaData) {
        Rare& rare = GetRare();
        rare.metaData = MakeShared<ConstraintMetaData>();
        m_makesMetaData = false;
    }
    return m_rare ? m_rare->metaData : none;
}

void ConstraintMkIIDefinition::SetConstraintMetaData(OrvSharedPtr<ConstraintMetaData> metaData) {
    if (metaData || m_rare) {
        GetRare().metaData = std::move(metaData);
    }
    m_makesMetaData = false;
}

ConstraintMkIIDefinition::Rare& ConstraintMkIIDefinition::GetRare() const {
    if (!m_rare) {
        m_rare = std::make_unique<Rare>();
    }
    return *m_rare;
}

bool ConstraintMkIIDefinition::Equals(const ConstraintMkIIDefinition& other) const {
    if (this == &other) {
        return true;
    }
    if (!HasBothConditions() || !other.HasBothConditions()) {
        return false;
    }
    return m_trigger->IsEqual(*other.m_trigger) && m_target->IsEqual(*other.m_target) && *m_options == *other.m_options;
}

void ConstraintMkIIDefinition::SetDebugOriginStrings(const wchar_t* place, std::uint32_t line, const wchar_t* first,
                                                     const wchar_t* second, const CXString& xml) {
    const std::string location = formatToCXString("Added in %s - Line: %ld", place, line).ToUtf8();
    if (xml.IsEmpty()) {
        SetOrigin(location, formatToCXString("ADD_CONSTRAINT( %s, %s );", first, second).ToUtf8(), m_origin->Xml());
        return;
    }
    SetOrigin(location, formatToCXString("ADD_XML_CONSTRAINT( %s, %s );", first, second).ToUtf8(), xml.ToUtf8());
}

void ConstraintMkIIDefinition::SetDebugOriginStrings(const CXString& macro, const CXString& xml) {
    SetDebugOriginStringsInUtf8(macro.ToUtf8(), xml.ToUtf8());
}

void ConstraintMkIIDefinition::SetDebugOriginStringsInUtf8(std::string_view macro, std::string_view xml) {
    SetOrigin(m_origin->Location(), macro, xml);
}

void ConstraintMkIIDefinition::SetDebugOriginLocationString(const CXString& location) {
    SetOrigin(location.ToUtf8(), m_origin->Macro(), m_origin->Xml());
}

void ConstraintMkIIDefinition::SetDebugOriginMacroString(const CXString& macro) {
    SetOrigin(m_origin->Location(), macro.ToUtf8(), m_origin->Xml());
}

void ConstraintMkIIDefinition::SetXmlDebugOutputString(const CXString& xml) {
    SetOrigin(m_origin->Location(), m_origin->Macro(), xml.ToUtf8());
}

void ConstraintMkIIDefinition::SetOrigin(std::string_view location, std::string_view macro, std::string_view xml) {
    m_origin = ConstraintMkII::Origin::Of(location, macro, xml);
}

FeatureParticipationInConstraintEnum ConstraintMkIIDefinition::DoesFeatureParticipate(
    const SettingIdentifier& setting) const {
    if (m_trigger && m_trigger->DoesFeatureParticipate(setting)) {
        return FPC_IN_TRIGGER;
    }
    if (m_target && m_target->DoesFeatureParticipate(setting)) {
        return FPC_IN_TARGET_ONLY;
    }
    return FPC_NOT_PARTICIPATING;
}

void ConstraintMkIIDefinition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    if (m_trigger) {
        m_trigger->GetParticipatingFeatureIds(features);
    }
    if (m_target) {
        m_target->GetParticipatingFeatureIds(features);
    }
}

void ConstraintMkIIDefinition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    features.reserve(features.size() + kUsualRepresentedFeatures);
    if (m_trigger) {
        m_trigger->GetRepresentedFeatures(features);
    }
    if (m_target) {
        m_target->GetRepresentedFeatures(features);
    }
}

void ConstraintMkIIDefinition::Initialize(ConstraintEngineMkII& engine) {
    m_engine = &engine;
    if (!HasBothConditions()) {
        return;
    }
    const ObserverPriorityEnum priority = GetPriority();
    m_trigger->Initialize(&engine, priority);
    m_target->Initialize(&engine, priority);
    Normalize();
}

void ConstraintMkIIDefinition::Normalize() {
    // The options may be shared with copies of this definition, with its constraints or process-wide: normalising
    // replaces them instead of changing them in place.
    ConstraintMkIIOptions normalized = *m_options;
    NormalizeConstraintDefinition(m_target.get(), normalized);
    if (!(normalized == *m_options)) {
        m_options = ConstraintMkIIOptions::Hold(normalized);
    }
}

void ConstraintMkIIDefinition::NormalizeConstraintDefinition(const IConditionMkII* target,
                                                             ConstraintMkIIOptions& options) {
    if (target != nullptr && target->IsDerivedClass(IConditionMkII::DC_DISABLE_CONDITION) &&
        !options.IsDisableBehaviorSpecified()) {
        options.SetDisableBehaviorEnum(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS);
    }
}

bool ConstraintMkIIDefinition::CanExpand() const noexcept {
    return m_engine != nullptr && HasBothConditions();
}

void ConstraintMkIIDefinition::AddConstraints() {
    if (!CanExpand()) {
        return;
    }
    RepresentedFeatures features;
    GetRepresentedFeatures(features);
    const std::size_t combinations = CountCombinations(features);
    for (std::size_t k = 0; k < combinations; ++k) {
        AddConstraint(TakeCombination(features));
    }
}

bool ConstraintMkIIDefinition::IsListOfCollectionsFeatureInvolved(const FeatureInfo& list) {
    const SettingIdentifier& setting = list.GetSettingIdentifier();
    auto& answers = GetRare().listOfCollectionsAnswers;
    const auto found = std::ranges::find(answers, setting, &std::pair<SettingIdentifier, bool>::first);
    if (found != answers.end()) {
        return found->second;
    }
    const bool involved = HasBothConditions() &&
                          (m_trigger->DoesContextParticipate(setting) || m_target->DoesContextParticipate(setting));
    answers.emplace_back(setting, involved);
    return involved;
}

void ConstraintMkIIDefinition::AddMissingListOfCollectionsConstraints(const FeatureInfo& list, std::uint32_t covered) {
    if (!CanExpand()) {
        return;
    }
    const SettingIdentifier& listSetting = list.GetSettingIdentifier();
    const SettingIdentifier firstUncovered = GetFirstUncoveredItem(listSetting, covered);
    RepresentedFeatures features;
    GetRepresentedFeatures(features);
    const std::size_t combinations = CountCombinations(features);
    for (std::size_t k = 0; k < combinations; ++k) {
        VecShpFeatInfoType states = TakeCombination(features);
        if (ReachesBeyond(states, listSetting, firstUncovered)) {
            AddConstraint(states);
        }
    }
}

void ConstraintMkIIDefinition::AddConstraint(const VecShpFeatInfoType& states) {
    m_engine->AddConstraint(
        ConstraintMkII::Make(*m_engine, *m_trigger, *m_target, ConstraintMkII::Shared{m_options, m_origin}, states));
}

}  // namespace orvane
