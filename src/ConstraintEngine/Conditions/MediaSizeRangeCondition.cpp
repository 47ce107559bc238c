#include "orvane/ConstraintEngine/Conditions/MediaSizeRangeCondition.h"

#include "ConstraintEngine/Conditions/ConditionKeys.h"
#include "ConstraintEngine/Conditions/ConditionText.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"

namespace orvane {

namespace {

/// Bounds closer than half a hundredth of a millimetre count as one bound when registrations are ordered.
bool AreEquivalentBounds(const Dimension& a, const Dimension& b) {
    return Dimension::IsEquivalent(a, b, Dimension::kHundredthsOfAMillimetre, 0, kRoundingTerm);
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
    return condition_keys::BoundSettingOr(*this, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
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
    return condition_keys::HaveSameSettingAndTreatment(*this, other) && m_minProcess == other.m_minProcess &&
           m_maxProcess == other.m_maxProcess && m_minCrossProcess == other.m_minCrossProcess &&
           m_maxCrossProcess == other.m_maxCrossProcess;
}

bool MediaSizeRangeCondition::operator<(const MediaSizeRangeCondition& other) const {
    return condition_keys::IsLessBySettingFirst(*this, other);
}

bool MediaSizeRangeCondition::IsLessExceptSetting(const MediaSizeRangeCondition& other) const {
    if (const auto order = condition_keys::CompareTreatments(*this, other); order != 0) {
        return order < 0;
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
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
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
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
