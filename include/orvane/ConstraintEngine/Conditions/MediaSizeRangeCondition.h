#pragma once

#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class MediaSizeRangeConditionHandler;

/// The media size is one of the supported sizes whose width and length lie within given bounds, in either orientation.
///
/// Its value set is computed by its handler from the supported media-size options and the page-size dictionary, shared
/// by every equal condition and refilled when the supported sizes change. Evaluation and rectification are those of
/// `MultiValueCondition`. The bounds are kept as given: process direction first, then across it.
class ORVANE_API MediaSizeRangeCondition final : public MultiValueCondition {
public:
    MediaSizeRangeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                            const Dimension& minProcess, const Dimension& maxProcess, const Dimension& minCrossProcess,
                            const Dimension& maxCrossProcess, MediaSizeRangeConditionHandler& handler,
                            const ConditionOptions& options,
                            DerivedClassEnum derivedClass = DC_MEDIA_SIZE_RANGE_CONDITION);
    MediaSizeRangeCondition(const MediaSizeRangeCondition& other);

    const Dimension& GetMinProcessDimension() const noexcept { return m_minProcess; }
    const Dimension& GetMaxProcessDimension() const noexcept { return m_maxProcess; }
    const Dimension& GetMinCrossProcessDimension() const noexcept { return m_minCrossProcess; }
    const Dimension& GetMaxCrossProcessDimension() const noexcept { return m_maxCrossProcess; }
    MediaSizeRangeConditionHandler& GetHandler() const noexcept { return *m_handler; }

    /// The bound setting when specialised, else the job's media-size option.
    OrvSharedPtr<SettingIdentifier> GetMediaSizeOptionFeature() const;

    /// Registers with the handler, which gives the condition its shared set.
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    CXString GetDebugDisplayString() const override;

    // Both need specialised conditions: they compare the bound settings first.

    bool operator==(const MediaSizeRangeCondition& other) const;
    bool operator<(const MediaSizeRangeCondition& other) const;
    /// The order without the settings: the treatment of unspecified (absent counts as "and not unspecified"), then the
    /// four bounds. The handler's registrations use it after a copy of the setting.
    bool IsLessExceptSetting(const MediaSizeRangeCondition& other) const;

private:
    Dimension m_minProcess;
    Dimension m_maxProcess;
    Dimension m_minCrossProcess;
    Dimension m_maxCrossProcess;
    MediaSizeRangeConditionHandler* m_handler;
};

}  // namespace orvane
