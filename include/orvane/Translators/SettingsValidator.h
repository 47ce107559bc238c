#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/AttributeTransformer.h"
#include "orvane/Settings/ListOfFeaturesSettingsReference.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Translators/SettingsValidationAttributeFilter.h"

namespace orvane {

class AttributeValue;
class CapabilitiesManager;
class ListValue;
class Settings;

/// Something in a settings instance that its capabilities do not allow.
class ORVANE_API SettingsValidatorProblem {
public:
    /// Where the offending member sits.
    enum KindEnum : std::uint32_t {
        E_IN_UNSPECIFIED_SETTING = 1,  ///< It, or its collection, is not specified.
        E_IN_SPECIFIED_SETTING,        ///< It and its collection are both specified.
    };

    SettingsValidatorProblem(SettingIdentifier context, OrvSharedPtr<AttributeId> member, SettingIdentifier path,
                             KindEnum kind)
        : m_context(std::move(context)), m_member(std::move(member)), m_path(std::move(path)), m_kind(kind) {}
    virtual ~SettingsValidatorProblem();

    /// The collection in which it was found.
    const SettingIdentifier& GetContext() const noexcept { return m_context; }
    const AttributeId& GetMember() const noexcept { return *m_member; }
    const SettingIdentifier& GetPath() const noexcept { return m_path; }
    KindEnum GetKind() const noexcept { return m_kind; }

private:
    SettingIdentifier m_context;
    OrvSharedPtr<AttributeId> m_member;
    SettingIdentifier m_path;
    KindEnum m_kind;
};

/// A feature that the capabilities do not support where it stands.
class ORVANE_API UnsupportedFeatureProblem final : public SettingsValidatorProblem {
public:
    using SettingsValidatorProblem::SettingsValidatorProblem;
};

/// In the order found.
using SettingsValidatorProblemSet = std::vector<OrvSharedPtr<SettingsValidatorProblem>>;

/// Checks one settings instance against the capabilities, and in a repairing mode brings it within them.
///
/// Below every collection each feature that the filter has validated must be supported there, and each value must lie
/// within its capabilities. A repair deletes what is unsupported, replaces values by their default or by a value within
/// the limits, and may create missing required features; the instance's observers then hear of the changes. A
/// validator serves one `ValidateSettings`. What the store or the capabilities raise leaves the validation incomplete
/// and unreported.
class ORVANE_API SettingsValidator : public AttributeTransformer {
public:
    /// The capabilities and the settings must outlive the validator.
    SettingsValidator(const CapabilitiesManager& capabilities,
                      std::unique_ptr<SettingsValidationAttributeFilter> filter, Settings& settings);
    ~SettingsValidator() override;

    /// False when a feature was not supported, whether or not it was deleted; a replaced value does not count.
    bool ValidateSettings(SettingsValidatorModeEnum mode, FeatureServices::EnforceRequiredFeaturesEnum enforce);

    /// What the last validation found.
    const SettingsValidatorProblemSet& GetProblems() const noexcept { return m_problems; }

private:
    /// Handed down from a collection to the lists below it; empty until asked for.
    using FeatureList = std::optional<ListOfFeaturesSettingsReference>;
    class ListTrail;
    class Place;
    /// A member's path: as it was found, or, while the walk follows the edits of observers, where it stands now.
    struct MemberPath {
        const SettingIdentifier& found;
        const Place* place;
        /// Only while the member is there.
        const SettingIdentifier& Now() const;
    };
    /// What the members of one list share.
    struct Members {
        const ListTrail& trail;
        const SettingIdentifier& context;
        const SettingIdentifier& lookup;
        const ListOfFeaturesSettingsReference& supported;
        const ListOfFeaturesSettingsReference& userDefinable;
        bool isCollection;
        bool isUnspecified;
        /// Whether the walk finds each list and member again after what may have let an observer at work.
        bool follows;
    };
    /// The value where it stands now, or null once it has gone.
    using FindValue = std::function<AttributeValue*()>;

    /// True when the filter passes over unspecified members.
    bool ChildrenMustBeSpecified() const;
    /// `context` is the list's path in the settings and `lookup` the path under which the capabilities are asked;
    /// `trail` finds the list again.
    void ValidateCollection(const ListTrail& trail, ListValue& list, const SettingIdentifier& context,
                            const SettingIdentifier& lookup, FeatureList supported, FeatureList userDefinable,
                            bool parentUnspecified);
    /// Holds an unsupported member for deletion, or validates what it holds.
    void ValidateMember(const Members& members, Attribute& child,
                        std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported);
    bool IsSupported(const FeatureId& feature, const Attribute& child, const SettingIdentifier& lookup,
                     const ListOfFeaturesSettingsReference& supported, bool collectionUnspecified) const;
    /// Makes the required features of the collection specified; defined with the handler of required features.
    void EnforceRequiredFeatures(const SettingIdentifier& context, const SettingIdentifier& lookup,
                                 const ListValue& collection);
    /// Removes the unsupported members; their observers hear of it once the walk is over.
    void DeleteUnsupported(ListValue& list, const SettingIdentifier& context,
                           const std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported, bool follows);
    /// Walks the members of the list that are still there, each once, while observers who hear at once may edit it:
    /// a member of a list of values is known by its place, which their edits change, so those yet to be walked follow
    /// the edits.
    void ValidateFollowedMembers(const ListTrail& trail, const Members& shared,
                                 std::vector<OrvSharedPtr<SettingsValidatorProblem>>& unsupported);
    /// Reports each removal in turn, and takes back what its observers were yet to hear of it. An observer that hears
    /// at once may edit the lists, so the walk holds none by then, and the removals yet to be told follow its edits.
    /// Each removal is told also when telling another fails, as an observer's failure or a lack of memory: the first
    /// failure goes on to the caller once all have been told, and any later one is only logged.
    void ReportDeletions();

    void ValidateValue(const FindValue& find, const MemberPath& path, const SettingIdentifier& lookup,
                       const ListOfFeaturesSettingsReference& userDefinable, bool collectionUnspecified);
    using ReadDefault = std::function<std::unique_ptr<AttributeValue>()>;
    /// Null while the option is allowed. The default is read only for an option that is not.
    std::unique_ptr<AttributeValue> ReplaceUnsupportedOption(const AttributeValue& value,
                                                             const SettingIdentifier& lookup,
                                                             const ListOfFeaturesSettingsReference& userDefinable,
                                                             const ReadDefault& readDefault) const;
    /// The replacement keeps an unspecified value unspecified, and a required one specified.
    void ApplyReplacement(const FindValue& find, AttributeValue& replacement, const MemberPath& path,
                          const SettingIdentifier& lookup, bool collectionUnspecified);

    const CapabilitiesManager& m_capabilities;
    std::unique_ptr<SettingsValidationAttributeFilter> m_filter;
    Settings& m_settings;

    // The state of one validation.
    SettingsValidatorProblemSet m_problems;
    SetOfSettingIds m_changedValues;
    SetOfSettingIds m_specifiedParents;
    /// One set for each member removed, in the order of the removals, kept in line with the edits of observers until it
    /// is reported.
    std::vector<std::unique_ptr<SetOfSettingIds>> m_deleted;
    bool m_isObserved = false;
    bool m_repairs = false;
    bool m_statusFeaturesNeedSpecifying = false;
    FeatureServices::EnforceRequiredFeaturesEnum m_enforce = FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced;
};

}  // namespace orvane
