#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/AttributeTransformer.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

class ListLocator;

/// The base of everything that writes settings from some source into a settings instance, through a filter.
///
/// It supplies the steps that all imports share; a derived class only walks its kind of source:
///
///     ImportAndReport(*state, kind, [&] {
///         PrepareDestinationForImport(source, action, *state);
///         ImportList(operation, GetStartTarget(*state), document);
///         UnspecifyTheseParents(operation);
///         CollectRemainingChanges(*state);
///     });
///
/// where `ImportList` calls `EnterList`; then, for each member that passes `AdmitForImport`, either
/// `ImportNewAttribute` or itself between `BeginChildList` and `FinishChildList`; and last `LeaveList`.
///
/// The steps change the tree directly. Undo can take back every change, but observers hear of them only at the end.
/// A translator keeps nothing between its imports.
class ORVANE_API AttributeTranslator : public AttributeTransformer {
public:
    /// How a list of values in the source meets the one in the destination.
    enum ImportListOfValuesActionEnum : std::int32_t {
        E_ACTION_REPLACE = 1,
        E_ACTION_ADD,
        /// Appends the values that are not there yet. An only item that is a list goes into the other's only item.
        E_ACTION_MERGE,
    };

    enum SourceOfTranslatorDataEnum : std::int32_t {
        E_INTERNAL_DATA_CURRENT_VERSION = 5,
        /// The upgrade observers are told what such data brings in.
        E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
    };

    ~AttributeTranslator() override;

    const AttributeFilter& GetAttributeFilter() const noexcept { return *m_filter; }

    static CXString GetDebugDisplayString(ImportListOfValuesActionEnum action);
    static CXString GetDebugDisplayString(SourceOfTranslatorDataEnum source);

protected:
    /// What stays the same throughout an import into one destination.
    struct Operation {
        SingleSettingsImportState& state;
        SourceOfTranslatorDataEnum source;
        ImportListOfValuesActionEnum action;
        /// Settings that the source does not bring are to stay as they are.
        bool appliesOnlySpecifiedSettings = false;
    };

    /// Whether any list around a setting was unspecified in the destination, or is so in the source.
    struct UnspecifiedAncestors {
        bool inDestination = false;
        bool inSource = false;
    };

    /// A list of the destination that is to receive the members of a list of the source.
    struct Target {
        const SettingIdentifier& path;
        ListValue& list;
        UnspecifiedAncestors ancestors;
        bool isListOfFeatures = false;
        /// How many levels below the job the list's members stand, as `Settings::GetDepth` counts them.
        std::size_t membersDepth = 1;
    };

    /// A target that is receiving them. Its `ancestors` are now those of the members.
    struct EnteredTarget : Target {
        std::uint32_t sizeOnEntry = 0;
        bool hasOneSourceItem = false;
    };

    /// A target inside another. A new one stays out of the tree until it is filled.
    struct ChildTarget : Target {
        OrvUniquePtr<ListValue> created;
    };

    explicit AttributeTranslator(std::unique_ptr<AttributeFilter> filter);

    virtual std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) = 0;
    /// The path of a member or an item of the list at `parentPath`.
    virtual SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                            const AttributeId& child,
                                                            bool useParentOfContextFeature) const = 0;

    // The frame.

    /// Runs `import` and reports its changes. When it throws, nothing is rolled back: what it changed until then is
    /// reported, and then its exception goes on to the caller.
    void ImportAndReport(ImportState& state, DriverVersionAttributes::KindOfDriverDataEnum kind,
                         const std::function<void()>& import);

    // Before the walk.

    /// Unless the filter merges: unspecifies the admitted scalars, resets managed collections to their defaults and,
    /// for `E_ACTION_REPLACE`, empties lists of values. The managed collections of the capabilities, whose default is
    /// empty, are reset only for `E_ACTION_REPLACE`; before any import into them, the copies that reads made from more
    /// general contexts are taken out, so that a cover's media fall back to the job's again. Acts only on a
    /// `SingleSettingsImportState`.
    virtual void PrepareDestinationForImport(SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
                                             ImportState& state);

    // The walk.

    static Target GetStartTarget(const SingleSettingsImportState& state);
    /// Also brings the list's specified flag in line with the source.
    static EnteredTarget EnterList(SingleSettingsImportState& state, const Target& target, bool sourceSpecified,
                                   std::uint32_t sourceSize);
    /// Marks the list as one that the source has brought.
    static void LeaveList(SingleSettingsImportState& state, const Target& target);

    /// False for a setting that the filter keeps out, or that would stand deeper than `Settings::kMaxDepth` among the
    /// members of `parent`. Any other is noted for the upgrade observers.
    static bool AdmitForImport(const Operation& operation, const Target& parent, const SettingIdentifier& path);
    /// Puts one scalar into the parent. True when it became a new item of a list of values.
    static bool ImportNewAttribute(const Operation& operation, const Target& parent, const SettingIdentifier& path,
                                   const AttributeId& id, std::unique_ptr<AttributeValue> value);

    /// Finds or makes the list that receives a list of the source, and clears the way in it. Keeps a reference to
    /// `path`.
    ChildTarget BeginChildList(const Operation& operation, const EnteredTarget& parent, const SettingIdentifier& path,
                               const AttributeId& id, AttributeValueEnum syntax) const;
    /// The preparation resets a managed collection that it finds to the collection's default; one that the walk makes
    /// takes the same default here, whatever the action, so that what the source leaves out does not depend on what
    /// the destination held.
    void GiveNewCollectionItsDefault(const Operation& operation, ChildTarget& child) const;
    /// Gives the child the specified flag of its source and, when it is new, its place in the parent.
    void FinishChildList(SingleSettingsImportState& state, const Target& parent, ChildTarget child,
                         const AttributeId& id, bool sourceSpecified) const;
    /// Whether a filled new list counts as a parent that has come into being: when it is logically specified.
    virtual bool IsReportedAsNewParent(const Target& child) const;

    /// The list in `parent` that corresponds to `child`, or null. Items correspond only when each side has just one
    /// and the action is `E_ACTION_MERGE`.
    static const ListValue* GetChildAttributeList(const ListValue& parent, std::uint32_t parentItemCount,
                                                  const AttributeId& child, ImportListOfValuesActionEnum action,
                                                  bool oneSourceItem);

    // After the walk.

    /// Unspecifies the managed collections that the source did not bring, and their scalars.
    void UnspecifyTheseParents(const Operation& operation) const;
    /// Adds the value changes that the walk does not note itself: those that the supported-feature notifier
    /// identifies or, without it, the scalars that stay unspecified.
    void CollectRemainingChanges(SingleSettingsImportState& state) const;

    // The supported-feature notifier. Where it is used, it alone says which values have changed.

    static bool SupportedFeatureNotificationManagerShouldBeUsed(const SingleSettingsImportState& state);
    void UseSupportedFeatureNotificationManagerToAddNotifications(SingleSettingsImportState& state) const;
    /// The bracket that a `SingleSettingsImportState` makes by itself, for an import that has no such state.
    static void SetupBeforeTranslatorImport(SettingsContext& destination, const AttributeFilter& filter);
    static void CleanUpAfterTranslatorImport(SettingsContext& destination, const AttributeFilter& filter);

    /// These do nothing while nobody listens to the destination.
    static void NoteValueChange(SingleSettingsImportState& state, const SettingIdentifier& path);
    static void NoteParentChange(SingleSettingsImportState& state, const SettingIdentifier& path);

private:
    enum class Preparation {
        kWhole,
        /// The scalars hold their defaults already.
        kAfterReset,
        kUnspecifyOnly,
    };

    void ReportAfterFailure(ImportState& state, DriverVersionAttributes::KindOfDriverDataEnum kind) noexcept;

    void PrepareAttributeListForImport(const Operation& operation, const SettingIdentifier& path, ListValue& list,
                                       Preparation preparation) const;
    void PrepareMembersForImport(const Operation& operation, const SettingIdentifier& path, ListValue& list,
                                 Preparation preparation) const;
    void PrepareAttributeInstanceForImport(const Operation& operation, const SettingIdentifier& path,
                                           AttributeValue& value, Preparation preparation) const;
    void PrepareListOfValuesForImport(const Operation& operation, const SettingIdentifier& path, ListValue& list) const;
    /// Empties the list. The lists of features that go with its items leave the cache, and the state keeps what they
    /// held, to report.
    void PrepareToReplaceListOfValues(SingleSettingsImportState& state, const SettingIdentifier& path, ListValue& list,
                                      bool isListOfFeatures) const;
    /// A managed collection that is not an item of a list: the preparation resets it, and a new one takes its default.
    static bool IsResetToItsDefault(const Operation& operation, const SettingIdentifier& path, const ListValue& list);
    /// To `fresh`, the default that the caller has read already, or else to the one it reads itself.
    void ResetToDefault(SingleSettingsImportState& state, const SettingIdentifier& path, ListOfAttributes& collection,
                        std::unique_ptr<AttributeValue> fresh = nullptr) const;
    void PrepareToDropListsOfFeatures(SingleSettingsImportState& state, const SettingIdentifier& path,
                                      const ListValue& list) const;

    static UnspecifiedAncestors ProcessListValueSpecifiedState(SingleSettingsImportState& state, const Target& target,
                                                               bool sourceSpecified);
    static bool ImportItem(const Operation& operation, const Target& parent, const SettingIdentifier& path,
                           const AttributeId& id, std::unique_ptr<AttributeValue> value);
    static void ImportMember(SingleSettingsImportState& state, const Target& parent, const SettingIdentifier& path,
                             const AttributeId& id, std::unique_ptr<AttributeValue> value);
    static bool UpdateMember(SingleSettingsImportState& state, UnspecifiedAncestors ancestors,
                             const SettingIdentifier& path, Attribute& member, std::unique_ptr<AttributeValue> value);
    static ChildTarget GetOrCreateChildAttributeList(const Operation& operation, const EnteredTarget& parent,
                                                     const SettingIdentifier& path, const AttributeId& id,
                                                     AttributeValueEnum syntax);
    void AttachChildList(SingleSettingsImportState& state, const Target& parent, ChildTarget& child,
                         const AttributeId& id) const;

    void IdentifySupportedFeatures(ISupportedFeatureNotifier& notifier, SingleSettingsImportState& state,
                                   const SettingIdentifier& path, const ListLocator& list, bool ancestorsUnspecified,
                                   bool isItem) const;

    std::unique_ptr<AttributeFilter> m_filter;
};

}  // namespace orvane
