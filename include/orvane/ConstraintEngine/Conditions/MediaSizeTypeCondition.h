#pragma once

#include <vector>

#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/Dictionaries/PageSizeTypeEnum.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class MediaSizeTypeConditionHandler;

/// The media size is one of the supported sizes of given page-size types.
///
/// A listed type matches dictionary entries of exactly that type, except that the constructor from one type, and the
/// condition builder, expand `PAGE_SIZE_TYPE_ANY_CUSTOM` into the three custom kinds. The value set is computed and
/// shared by the handler as for `MediaSizeRangeCondition`.
class ORVANE_API MediaSizeTypeCondition final : public MultiValueCondition {
public:
    using PageSizeTypes = std::vector<PageSizeTypeEnum>;

    /// `PAGE_SIZE_TYPE_ANY_CUSTOM` stands for its three kinds.
    MediaSizeTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, PageSizeTypeEnum type,
                           MediaSizeTypeConditionHandler& handler, const ConditionOptions& options,
                           DerivedClassEnum derivedClass = DC_MEDIA_SIZE_TYPE_CONDITION);
    /// The list as given.
    MediaSizeTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, PageSizeTypes types,
                           MediaSizeTypeConditionHandler& handler, const ConditionOptions& options,
                           DerivedClassEnum derivedClass = DC_MEDIA_SIZE_TYPE_CONDITION);
    MediaSizeTypeCondition(const MediaSizeTypeCondition& other);

    /// A copy of the list with `PAGE_SIZE_TYPE_ANY_CUSTOM` replaced by its three kinds, in their order.
    static PageSizeTypes ExpandPageSizeTypes(const PageSizeTypes& types);

    const PageSizeTypes& GetPageSizeTypes() const noexcept { return m_types; }
    MediaSizeTypeConditionHandler& GetHandler() const noexcept { return *m_handler; }
    /// The bound setting when specialised, else the job's media-size option.
    OrvSharedPtr<SettingIdentifier> GetMediaSizeOptionFeature() const;

    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    CXString GetDebugDisplayString() const override;

    bool operator==(const MediaSizeTypeCondition& other) const;
    bool operator<(const MediaSizeTypeCondition& other) const;
    /// The treatment of unspecified, then the type lists.
    bool IsLessExceptSetting(const MediaSizeTypeCondition& other) const;

    /// "PAGE_SIZE_TYPE_ORV_STD" and so on; "UNKNOWN" for any other value.
    static CXString GetPageSizeTypeDebugDisplayString(PageSizeTypeEnum type);

private:
    PageSizeTypes m_types;
    MediaSizeTypeConditionHandler* m_handler;
};

}  // namespace orvane
