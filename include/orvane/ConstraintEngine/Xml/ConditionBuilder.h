#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "orvane/Attributes/RangeOfDimension.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/Dictionaries/KeyMap.h"
#include "orvane/Dictionaries/PageSizeTypeEnum.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SemtraSyntax.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class FeatureDictionaryEntry;
class IConstraintsIntegratorMkII;
class MediaSizeRangeConditionHandler;
class MediaSizeTypeConditionHandler;
class XmlConstraintParser;

/// The features at the job level that the conditions of one import talk about, each made once and shared by all of
/// them, as the rules that a driver builds in code share theirs.
class ORVANE_API JobLevelFeatures {
public:
    JobLevelFeatures() = default;
    /// Not copied: it owns the one feature of each kind that the conditions share.
    JobLevelFeatures(const JobLevelFeatures&) = delete;
    JobLevelFeatures& operator=(const JobLevelFeatures&) = delete;
    /// A feature moved with the rest stays where it was.
    JobLevelFeatures(JobLevelFeatures&&) = default;
    JobLevelFeatures& operator=(JobLevelFeatures&&) = default;

    const ConstrainableFeature& Of(const FeatureId& feature);

private:
    NumberMap<tagFeatureEnum, std::unique_ptr<ConstrainableFeature>> m_byFeature;
};

/// Assembles one condition of the XML constraint document from what an `if` or `then` element says.
///
/// The reader writes the fields directly while it reads the element, asks once for the condition and, for a `then`,
/// once for the disable behaviour, and resets the builder before the next element. `GetComparisonEnum` may add to the
/// values or the options ("absent-or-equal-to" and "present-and-not-equal-to"), so it is called once per build. What
/// makes no condition gives an empty pointer, or from `Build` an empty condition.
class ORVANE_API ConditionBuilder {
public:
    /// What a document names when it gives no syntax.
    static constexpr SemtraSyntax::SemtraSyntaxEnum kNoSyntax = SemtraSyntax::ESEMTRA_UNKNOWN;
    /// The unit of the lengths that a constraint document writes.
    static constexpr Dimension::UnitsEnum kDocumentUnits = Dimension::kHundredthsOfAMillimetre;

    /// Without shared features, each condition makes its own.
    ConditionBuilder(IConstraintsIntegratorMkII& integrator, MediaSizeRangeConditionHandler& rangeHandler,
                     MediaSizeTypeConditionHandler& typeHandler, JobLevelFeatures* sharedFeatures = nullptr) noexcept
        : m_integrator(integrator),
          m_rangeHandler(rangeHandler),
          m_typeHandler(typeHandler),
          m_sharedFeatures(sharedFeatures) {}

    /// As made, but that the room its texts and lists took stays for the next element.
    void Reset();
    /// The operation keyword, written in the room of the one before.
    void SetOperation(std::wstring_view keyword);
    /// The options become the current ones `|` the given ones: an option already present stays.
    void AddConditionOptions(const ConditionOptions& options);
    /// The operation keyword's comparison; an unknown keyword, or none, is EQUAL_TO.
    tagComparisonEnum GetComparisonEnum();
    /// The feature at the job level when no context is given, else in the given contexts, in their order.
    static ConstrainableFeature MakeConstrainableFeature(const FeatureId& feature,
                                                         const std::vector<SettingIdentifier>& contexts);
    /// By the value syntax; empty when the parts make no condition.
    Condition Build();
    /// `Build`, held by a pointer that is empty when the parts make no condition.
    void BuildCondition(OrvSharedPtr<Condition>& condition);
    /// Merges the disable behaviour the user-interface states ask for; the last state in the list decides.
    void ApplyUiStates(ConstraintMkIIOptions& options) const;

    OrvSharedPtr<Condition> BuildKeywordCondition();
    OrvSharedPtr<Condition> BuildFeatureRelationCondition();
    OrvSharedPtr<Condition> BuildMediaSizeRangeCondition();
    /// `PAGE_SIZE_TYPE_ANY_CUSTOM` stands for its three kinds, as in the condition's single-type constructor.
    OrvSharedPtr<Condition> BuildMediaSizeTypeCondition();
    /// The syntax of `m_feature`'s values, as its dictionary entry gives it now.
    SemtraSyntax::SemtraSyntaxEnum GetFeatureSyntax() const;
    /// `MakeConstrainableFeature`, shared where the feature stands at the job level.
    ConstrainableFeature MakeSubject(const FeatureId& feature, const std::vector<SettingIdentifier>& contexts) const;

    // What the element says.

    IConstraintsIntegratorMkII& m_integrator;
    MediaSizeRangeConditionHandler& m_rangeHandler;
    MediaSizeTypeConditionHandler& m_typeHandler;
    JobLevelFeatures* m_sharedFeatures;
    FeatureId m_feature;
    std::vector<SettingIdentifier> m_contexts;
    CXString m_operation;
    std::vector<CXString> m_uiStates;
    SemtraSyntax::SemtraSyntaxEnum m_valueSyntax = kNoSyntax;
    std::vector<tagValueEnum> m_values;
    std::int32_t m_integerValue = 0;
    bool m_booleanValue = true;
    Dimension m_dimensionValue;
    RangeOfInteger m_integerRange{0, 0};
    RangeOfDimension m_dimensionRange{Dimension(0.0, Dimension::kMillimetres), Dimension(0.0, Dimension::kMillimetres)};
    CXString m_textValue;
    FeatureId m_otherFeature;
    std::vector<SettingIdentifier> m_otherContexts;
    std::vector<PageSizeTypeEnum> m_pageSizeTypes;
    /// Media-size bounds in the document's unit.
    std::int32_t m_minX = 0;
    std::int32_t m_maxX = 0;
    std::int32_t m_minY = 0;
    std::int32_t m_maxY = 0;
    ConditionOptions m_conditionOptions;

private:
    friend class XmlConstraintParser;

    /// The entry of `m_feature` that the reader found with it, which spares the dictionary's look-up by number. It is
    /// read only in the call that set it, so that it never outlives the thread's dictionary: a caller's builder has it
    /// taken back when the reading returns, and the reader's own builder is reset before each element. An entry keeps
    /// its address when it is replaced, so what it says is always current.
    const FeatureDictionaryEntry* m_featureEntry = nullptr;

    // The conditions of the public builds, held by value.
    Condition MakeKeywordCondition();
    Condition MakeFeatureRelationCondition();
    Condition MakeMediaSizeRangeCondition();
    Condition MakeMediaSizeTypeCondition();
};

}  // namespace orvane
