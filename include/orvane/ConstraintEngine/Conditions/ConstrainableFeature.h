#pragma once

#include <cstdint>

#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Conditions/SetIncludeOrExcludeEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ConstraintEngineMkII;

/// What a condition talks about: one feature, and the contexts in which the condition means it. The media type in the
/// job and in every cover is one constrainable feature.
///
/// It answers whether a setting is one it stands for, whether a context is touched at all, and, once bound to an
/// engine, which feature states it stands for: one per context, and one per item where a context lies inside a list of
/// collections. Copies share the context set, so a feature built from a shared set sees later changes to it.
///
/// The engine host interns constrainable features by `operator<`, so that equal ones share one object.
class ORVANE_API ConstrainableFeature {
public:
    /// `FEAT_JOB` with no context: it stands for nothing.
    ConstrainableFeature();
    /// The feature at the job level.
    ConstrainableFeature(tagFeatureEnum feature);
    ConstrainableFeature(const FeatureId& feature);
    /// The setting's leaf feature, in the context of the setting's path without its leaf.
    explicit ConstrainableFeature(const SettingIdentifier& setting);
    ConstrainableFeature(const FeatureId& feature, const SettingIdentifier& context);
    /// A copy of the set. Only `SET_INCLUDE` is kept, whatever is passed.
    ConstrainableFeature(const FeatureId& feature, const ContextSet& contexts, tagSetIncludeOrExcludeEnum sense);
    /// The set itself, shared.
    ConstrainableFeature(const FeatureId& feature, OrvSharedPtr<ContextSet> contexts, tagSetIncludeOrExcludeEnum sense);
    /// A copy is bound to the same engine but remembers no feature state of it.
    ConstrainableFeature(const ConstrainableFeature& other);
    ConstrainableFeature& operator=(const ConstrainableFeature& other);
    ~ConstrainableFeature();

    const FeatureId& GetFeatureId() const noexcept { return m_feature; }
    tagFeatureEnum GetFeatureEnum() const noexcept { return m_feature.GetFeatureEnum(); }
    operator const FeatureId&() const noexcept { return m_feature; }

    /// Binds the feature to the engine, through which `GetAllRepresentedFeatures` reaches the host.
    void Initialize(ConstraintEngineMkII* engine) noexcept {
        m_engine = engine;
        m_soleState = nullptr;
    }
    ConstraintEngineMkII* GetConstraintEngine() const noexcept { return m_engine; }

    ContextSetIterator GetContextSetIterator() const;
    std::uint32_t GetNumberOfContexts() const noexcept { return m_contexts ? m_contexts->GetSize() : 0; }
    const OrvSharedPtr<ContextSet>& GetContextSet() const noexcept { return m_contexts; }
    tagSetIncludeOrExcludeEnum GetIncludeOrExcludeEnum() const noexcept { return m_sense; }

    /// The same feature, sense and context set, members in order.
    bool operator==(const ConstrainableFeature& other) const;
    /// By feature number, then sense, then context set.
    bool operator<(const ConstrainableFeature& other) const;

    /// The setting's leaf feature is this one and its context is in the set.
    bool IsRepresented(const SettingIdentifier& setting) const;
    /// Some context of the set lies at or below the given one.
    bool IsContextInvolved(const SettingIdentifier& context) const;
    /// Appends the feature states this stands for, per context in set order: the state of the first list item, then
    /// those of the further items (the items in which the feature exists under the "invalid if unsupported" treatment,
    /// else every item the list has). Needs `Initialize`. A state whose feature has no kind of state is left out.
    void GetAllRepresentedFeatures(VecShpFeatInfoType& states,
                                   ConditionOptions::TreatmentOfUnsupportedFeatureEnum treatment) const;

    /// The feature's dump text and " [Contexts: - ...]".
    CXString GetDebugDisplayString() const;
    void Dump(bool /*verbose*/, std::size_t /*indent*/) const {}

private:
    FeatureId m_feature;
    OrvSharedPtr<ContextSet> m_contexts;
    tagSetIncludeOrExcludeEnum m_sense = SET_INCLUDE;
    ConstraintEngineMkII* m_engine = nullptr;
    /// The state that a sole context outside every list of collections stands for, once the host has handed it out:
    /// the host never replaces such a state, and each definition on the feature asks for it. It is checked against
    /// the setting on every use, as the shared context set may change.
    mutable OrvSharedPtr<FeatureInfo> m_soleState;
};

}  // namespace orvane
