#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"

#include <optional>

#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {

namespace {

/// The path of a setting without its leaf, as a plain setting; the job for a path of one element or none.
SettingIdentifier ContextOf(const SettingIdentifier& setting) {
    return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, setting.GetParents());
}

/// The setting that a context stands for: the context with the feature appended, or the context itself for the job.
SettingIdentifier RepresentedSetting(const SettingIdentifier& context, tagFeatureEnum feature,
                                     CapabilityTypeEnum type) {
    SettingIdentifier setting(type, context.GetElements());
    if (feature != FEAT_JOB) {
        setting.PushElement({feature});
    }
    return setting;
}

/// Whether a context the host reports is another item of the same list of collections as `context`: the same
/// capability type and the same features at every level, and at least one item above 0.
bool IsFurtherItemOf(const SettingIdentifier& candidate, const SettingIdentifier& context) {
    const auto others = candidate.GetElements();
    const auto mine = context.GetElements();
    if (!candidate.ContainsNonZeroListOfValuesItemId() ||
        candidate.GetCapabilityType() != context.GetCapabilityType() || others.size() != mine.size()) {
        return false;
    }
    for (std::size_t level = 0; level < mine.size(); ++level) {
        if (others[level].feature != mine[level].feature) {
            return false;
        }
    }
    return true;
}

}  // namespace

ConstrainableFeature::ConstrainableFeature() : m_feature(FEAT_JOB), m_contexts(MakeShared<ContextSet>()) {}

ConstrainableFeature::ConstrainableFeature(tagFeatureEnum feature) : ConstrainableFeature(FeatureId(feature)) {}

ConstrainableFeature::ConstrainableFeature(const FeatureId& feature)
    : m_feature(feature), m_contexts(MakeShared<ContextSet>()) {
    m_contexts->Add(SettingIdentifier());
}

ConstrainableFeature::ConstrainableFeature(const SettingIdentifier& setting)
    : m_feature(setting.GetLeafFeatureEnum()), m_contexts(MakeShared<ContextSet>()) {
    m_contexts->Add(ContextOf(setting));
}

ConstrainableFeature::ConstrainableFeature(const FeatureId& feature, const SettingIdentifier& context)
    : m_feature(feature), m_contexts(MakeShared<ContextSet>()) {
    m_contexts->Add(context);
}

ConstrainableFeature::ConstrainableFeature(const FeatureId& feature, const ContextSet& contexts,
                                           tagSetIncludeOrExcludeEnum /*sense*/)
    : m_feature(feature), m_contexts(MakeShared<ContextSet>(contexts)) {}

ConstrainableFeature::ConstrainableFeature(const FeatureId& feature, OrvSharedPtr<ContextSet> contexts,
                                           tagSetIncludeOrExcludeEnum /*sense*/)
    : m_feature(feature), m_contexts(std::move(contexts)) {}

ConstrainableFeature::ConstrainableFeature(const ConstrainableFeature& other)
    : m_feature(other.m_feature), m_contexts(other.m_contexts), m_sense(other.m_sense), m_engine(other.m_engine) {}

ConstrainableFeature& ConstrainableFeature::operator=(const ConstrainableFeature& other) {
    if (this != &other) {
        m_feature = other.m_feature;
        m_contexts = other.m_contexts;
        m_sense = other.m_sense;
        m_engine = other.m_engine;
        m_soleState = nullptr;
    }
    return *this;
}

ConstrainableFeature::~ConstrainableFeature() = default;

ContextSetIterator ConstrainableFeature::GetContextSetIterator() const {
    return m_contexts->GetIterator();
}

bool ConstrainableFeature::operator==(const ConstrainableFeature& other) const {
    if (this == &other) {
        return true;
    }
    if (GetFeatureEnum() != other.GetFeatureEnum() || m_sense != other.m_sense) {
        return false;
    }
    if (m_contexts == other.m_contexts) {
        return true;
    }
    return m_contexts && other.m_contexts && *m_contexts == *other.m_contexts;
}

bool ConstrainableFeature::operator<(const ConstrainableFeature& other) const {
    if (this == &other) {
        return false;
    }
    const auto mine = static_cast<std::int32_t>(GetFeatureEnum());
    const auto theirs = static_cast<std::int32_t>(other.GetFeatureEnum());
    if (mine != theirs) {
        return mine < theirs;
    }
    if (m_sense != other.m_sense) {
        return m_sense < other.m_sense;
    }
    if (m_contexts == other.m_contexts) {
        return false;
    }
    if (!m_contexts || !other.m_contexts) {
        return !m_contexts && other.m_contexts;
    }
    return *m_contexts < *other.m_contexts;
}

bool ConstrainableFeature::IsRepresented(const SettingIdentifier& setting) const {
    if (setting.GetLeafFeatureEnum() != GetFeatureEnum() || !m_contexts) {
        return false;
    }
    const bool inSet = m_contexts->Contains(ContextOf(setting));
    return m_sense == SET_INCLUDE ? inSet : !inSet;
}

bool ConstrainableFeature::IsContextInvolved(const SettingIdentifier& context) const {
    if (m_sense != SET_INCLUDE) {
        return true;
    }
    if (!m_contexts) {
        return false;
    }
    for (const SettingIdentifier& member : m_contexts->GetMembers()) {
        if (member.StartsWith(context)) {
            return true;
        }
    }
    return false;
}

void ConstrainableFeature::GetAllRepresentedFeatures(
    VecShpFeatInfoType& states, ConditionOptions::TreatmentOfUnsupportedFeatureEnum treatment) const {
    if (!m_contexts) {
        return;
    }
    IConstraintEngineMkIIHost& host = m_engine->GetHost();
    const auto append = [&](const SettingIdentifier& setting, bool dump) {
        OrvSharedPtr<FeatureInfo> state = host.GetOrCreateFeatureInfo(setting, true);
        if (!state) {
            return;  // No kind of state exists for the feature's syntax.
        }
        if (dump) {
            state->DumpToLog(false, 0);
        }
        states.push_back(std::move(state));
    };
    // Asked of the host on the first need only, and kept for the rest of the call.
    std::optional<std::vector<SettingIdentifier>> featureContexts;

    const bool hasSoleContext = m_contexts->GetSize() == 1;
    for (const SettingIdentifier& context : m_contexts->GetMembers()) {
        SettingIdentifier represented = RepresentedSetting(context, GetFeatureEnum(), CAPTYPE_NO_MORE_ENUMS);
        if (!context.ContainsListOfValuesOfListOfAttributes()) {
            if (hasSoleContext && m_soleState && m_soleState->GetSettingIdentifier() == represented) {
                states.push_back(m_soleState);
                continue;
            }
            const std::size_t before = states.size();
            append(represented, false);
            if (hasSoleContext && states.size() > before) {
                m_soleState = states.back();
            }
            continue;
        }
        SettingIdentifier::EnsureParentListOfValuesHaveItemIds_Helper(represented.GetElements());
        append(represented, false);

        if (treatment == ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED) {
            if (!featureContexts) {
                featureContexts.emplace();
                host.GetAllContextsForFeature(m_feature, *featureContexts);
            }
            bool matched = false;
            for (const SettingIdentifier& candidate : *featureContexts) {
                if (!IsFurtherItemOf(candidate, context)) {
                    if (matched) {
                        break;  // The items of one list follow each other.
                    }
                    continue;
                }
                matched = true;
                append(RepresentedSetting(candidate, GetFeatureEnum(), candidate.GetCapabilityType()), true);
            }
            continue;
        }

        SettingIdentifier list;
        SettingIdentifier rest;
        OrvUniquePtr<ListOfValuesItemId> item;
        represented.SplitAtListOfValuesOfListOfAttributes(0, list, rest, item);
        if (list.IsFeatJob()) {
            continue;
        }
        OrvSharedPtr<FeatureInfo> listState = host.GetOrCreateFeatureInfo(list, true);
        if (!listState || listState->GetKind() != FEATURE_INFO_CONTEXT) {
            continue;
        }
        const std::uint32_t items = static_cast<ContextFeatureInfo&>(*listState).GetNumberOfItems();
        for (std::uint32_t index = 1; index < items; ++index) {
            SettingIdentifier itemSetting(rest.GetCapabilityType(), list.GetElements());
            itemSetting.GetElements().back().itemIndex = PathItemIndex(index).Get();
            for (const SettingPathElement& element : rest.GetElements()) {
                itemSetting.PushElement(element);
            }
            append(itemSetting, true);
        }
    }
}

CXString ConstrainableFeature::GetDebugDisplayString() const {
    CXString text = m_feature.GetDumpDisplayString(false);
    text += L" [Contexts: ";
    if (m_contexts) {
        for (const SettingIdentifier& context : m_contexts->GetMembers()) {
            text += L"- ";
            text += context.GetDumpDisplayString();
        }
    }
    text += L"]";
    return text;
}

}  // namespace orvane
