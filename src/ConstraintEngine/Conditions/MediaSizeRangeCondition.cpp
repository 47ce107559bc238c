#include "orvane/ConstraintEngine/Conditions/MediaSizeRangeCondition.h"

#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {

namespace {

/// Bounds closer than half a hundredth of a millimetre count as one bound when registrations are ordered.
bool AreEquivalentBounds(const Dimension& a, const Dimension& b) {
    return Dimension::IsEquivalent(a, b, Dimension::kHundredthsOfAMillimetre, 0, kRoundingTerm);
}

ConditionOptions::TreatmentOfUnspecifiedEnum TreatmentOf(const SimpleCondition& condition) {
    return condition.GetConditionOptions().GetInterpretedTreatmentOfUnspecified();
}

}  // namespace

MediaSizeRangeCondition::MediaSizeRangeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                                 const Dimension& minProcess, const Dimension& maxProcess,
                                                 const Dimension& minCrossProcess, const Dimension& maxCrossProcess,
                                                 MediaSizeRangeConditionHandler& handler,
                                                 const ConditionOptions& options, DerivedClassEnum derivedClass)
    : MultiValueCondition(feature, comparison, ValSet(), options, derivedClass),
      m_minProcess(minProcess),
      m_maxProcess(maxProcess),
      m_minCrossProcess(minCrossProcess),
      m_maxCrossProcess(maxCrossProcess),
      m_handler(&handler) {}

MediaSizeRangeCondition::MediaSizeRangeCondition(const MediaSizeRangeCondition& other) = default;

OrvSharedPtr<SettingIdentifier> MediaSizeRangeCondition::GetMediaSizeOptionFeature() const {
    const OrvSharedPtr<FeatureInfo>& state = GetFeatureInfo();
    return state ? MakeShared<SettingIdentifier>(state->GetSettingIdentifier())
                 : MakeShared<SettingIdentifier>(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
}

void MediaSizeRangeCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                         std::size_t& position, bool isTrigger) {
    MultiValueCondition::Specialize(constraint, states, position, isTrigger);
    m_handler->RegisterMediaSizeRangeCondition(*this);
}

OrvSharedPtr<IConditionMkII> MediaSizeRangeCondition::Clone() const {
    return MakeShared<MediaSizeRangeCondition>(*this);
}

OrvSharedPtr<IConditionMkII> MediaSizeRangeCondition::CloneToPreSpecializeState() const {
    return MakeShared<MediaSizeRangeCondition>(*GetConstrainableFeature(), GetComparisonEnum(), m_minProcess,
                                               m_maxProcess, m_minCrossProcess, m_maxCrossProcess, *m_handler,
                                               GetConditionOptions(), DC_MEDIA_SIZE_RANGE_CONDITION);
}

bool MediaSizeRangeCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    if (!MultiValueCondition::IsEqual(other)) {
        return false;
    }
    const auto& peer = static_cast<const MediaSizeRangeCondition&>(other);
    return m_minProcess == peer.m_minProcess && m_maxProcess == peer.m_maxProcess &&
           m_minCrossProcess == peer.m_minCrossProcess && m_maxCrossProcess == peer.m_maxCrossProcess;
}

bool MediaSizeRangeCondition::operator==(const MediaSizeRangeCondition& other) const {
    if (this == &other) {
        return true;
    }
    return *GetMediaSizeOptionFeature() == *other.GetMediaSizeOptionFeature() &&
           TreatmentOf(*this) == TreatmentOf(other) && m_minProcess == other.m_minProcess &&
           m_maxProcess == other.m_maxProcess && m_minCrossProcess == other.m_minCrossProcess &&
           m_maxCrossProcess == other.m_maxCrossProcess;
}

bool MediaSizeRangeCondition::operator<(const MediaSizeRangeCondition& other) const {
    const OrvSharedPtr<SettingIdentifier> mine = GetMediaSizeOptionFeature();
    const OrvSharedPtr<SettingIdentifier> theirs = other.GetMediaSizeOptionFeature();
    if (!(*mine == *theirs)) {
        return *mine < *theirs;
    }
    return IsLessExceptSetting(other);
}

bool MediaSizeRangeCondition::IsLessExceptSetting(const MediaSizeRangeCondition& other) const {
    const auto mine = static_cast<std::int32_t>(TreatmentOf(*this));
    const auto theirs = static_cast<std::int32_t>(TreatmentOf(other));
    if (mine != theirs) {
        return mine < theirs;
    }
    const std::pair<const Dimension*, const Dimension*> bounds[] = {
        {&m_minProcess, &other.m_minProcess},
        {&m_maxProcess, &other.m_maxProcess},
        {&m_minCrossProcess, &other.m_minCrossProcess},
    };
    for (const auto& [a, b] : bounds) {
        if (*a < *b) {
            return true;
        }
        if (!AreEquivalentBounds(*a, *b)) {
            return false;
        }
    }
    return m_maxCrossProcess < other.m_maxCrossProcess;
}

CXString MediaSizeRangeCondition::GetDebugDisplayString() const {
    CXString text = GetSubjectDebugDisplayString();
    text += L" ";
    text += GetDebugDisplayStringForComparisonEnum(GetComparisonEnum());
    text += L" MinProcess: ";
    text += m_minProcess.GetDumpDisplayString(false);
    text += L" MaxProcess: ";
    text += m_maxProcess.GetDumpDisplayString(false);
    text += L" MinCrossProcess: ";
    text += m_minCrossProcess.GetDumpDisplayString(false);
    text += L" MaxCrossProcess: ";
    text += m_maxCrossProcess.GetDumpDisplayString(false);
    text += L" Sizes in range: ";
    text += GetValueToCompareDumpDisplayString(true);
    const CXString options = GetConditionOptions().GetDumpDisplayString(false);
    if (!options.IsEmpty()) {
        text += L" ";
        text += options;
    }
    return text;
}

}  // namespace orvane
