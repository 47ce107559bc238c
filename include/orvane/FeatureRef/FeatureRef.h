#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/UnsupportedFeatureAssertEnum.h"
#include "orvane/Transactions/TransactionScope.h"

namespace orvane {

class CapabilitiesNode;
class IObserver;
class IStateInfoManager;

/// The kind of a handle, which follows from the syntax of the setting it addresses.
enum FeatureRefEnum : std::int32_t {
    FEATURE_REF_LIST_OF_FEATURES = 1,
    FEATURE_REF_LIST_OF_VALUES,
    /// Page sizes too.
    FEATURE_REF_OPTION_FEATURE,
    FEATURE_REF_INTEGER_FEATURE,
    FEATURE_REF_DIMENSION_FEATURE,
    FEATURE_REF_STRING_FEATURE,
    FEATURE_REF_RESOLUTION_FEATURE,
    FEATURE_REF_RANGE_FEATURE,
    FEATURE_REF_RANGE_OF_DIMENSION_FEATURE,
    FEATURE_REF_BOOLEAN_FEATURE,
    FEATURE_REF_BYTES_FEATURE,
    FEATURE_REF_DATETIME_FEATURE,
};

/// A typed handle on one setting of one settings instance: the objects it works with and its own copy of the path.
///
///     IntegerFeatureRef copies = services.GetIntegerFeature(FEAT_COPIES);
///     copies.SetValue(3);                    // one transaction, then the observers hear of it
///     std::int32_t value = 0;
///     bool isSpecified = copies.GetValue(value);
///
/// A read takes the stored value, specified or not, and answers whether it is specified; only a setting that does not
/// exist reads the default, and is never specified. No job ticket carries a value that is not specified, so a dialog
/// shows the default in its place (docs/writing-a-host.md).
///
/// Every write opens a transaction, changes the settings, delivers what the change staged and closes the transaction.
/// The transaction is kept also when the change or an observer fails, so that undo keeps working; the failure passes
/// on. A value that a handle writes is in force: the collections and lists around it become specified with it
/// (`Settings::InForce`).
///
/// Each parent list on the path that names no item is read at item 0. A handle of any kind but `ListOfValuesRef` on
/// a list setting without an item addresses the list's first item. A handle keeps no state beyond its path: it may
/// be kept for as long as the objects of its components live. One thread at a time may use it.
class ORVANE_API FeatureRef {
public:
    using FeatureRefEnum = orvane::FeatureRefEnum;
    using enum orvane::FeatureRefEnum;

    virtual ~FeatureRef();

    virtual FeatureRefEnum GetFeatureRefType() const = 0;
    /// A new snapshot of the setting's capabilities, of the class that suits the handle.
    virtual std::unique_ptr<CapabilitiesNode> GetCapabilities() const = 0;
    /// A new value holding the default as the handle reads it. It has no owner.
    virtual std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const = 0;
    virtual std::unique_ptr<FeatureRef> Clone() const = 0;
    virtual void Dump() const {}

    /// "FEATURE_REF_OPTION_FEATURE"; "UNKNOWN!" for a number that is no kind.
    static CXString GetDebugDisplayString(FeatureRefEnum kind);

    // Queries.

    bool IsSpecified() const;
    /// Whether there is a default, and it is specified.
    bool IsDefaultSpecified() const;
    /// True for the job. A parent that lies in a list of collections answers by its own default; any other answers
    /// whether the standard defaults specify it.
    bool IsParentEffectivelySpecifiedInDefaults() const;
    /// The same question with the standard defaults active.
    bool IsParentEffectivelySpecifiedInFactoryDefaults() const;

    /// Handles on capability paths come first, then the paths in their order. The settings instances play no part.
    bool operator<(const FeatureRef& other) const noexcept { return m_path < other.m_path; }

    const SettingIdentifier& GetFeatureIdWithContextRef() const noexcept { return m_path; }
    const SettingsInstanceId& GetSettingsInstanceId() const noexcept;

    // Changes. Each is one transaction.

    /// Changes only whether the setting is specified. The second argument has no effect. A setting made specified is
    /// in force: so are the collections and lists around it.
    void SetIsSpecified(bool specified, bool = true);
    /// Stores the default; without one, the setting becomes unspecified (a list is emptied).
    void SetToDefaultValue();
    /// Copies, within this handle's settings, the value at the other handle's path. The other's settings instance
    /// is not consulted.
    void CopyFrom(const FeatureRef& other);
    /// Writes the specified members of the other's collection, but for those excluded, over this one's.
    void CopyFromWithFilteredListOfAttributes(const FeatureRef& other, const Settings::ExcludedSettings& excluded);
    /// Copies only when the two differ: one is specified and the other not, or both are and their values differ.
    /// Otherwise no transaction is opened.
    void CopyFromIfValuesLogicallyDiffer(const FeatureRef& other);

    // Observers of the changes of this setting, other than its parent's creation, in the given instance.

    void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, std::uint32_t priority);
    void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, std::uint32_t priority);

protected:
    /// Raises `CPExceptionFeatureIsOfADifferentType` when the kind does not suit the setting. A wildcard suits an
    /// option handle.
    FeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path, FeatureRefEnum kind);
    FeatureRef(const FeatureRef& other) = default;
    /// Takes the other's path, and keeps its own components.
    FeatureRef& operator=(const FeatureRef& other) {
        m_path = other.m_path;
        return *this;
    }

    const FeatureRefComponents& GetFeatureRefComponents() const noexcept { return m_components; }
    DataModelServicesBase& GetDataModelFeatureServicesRef() const noexcept {
        return m_components.GetDataModelFeatureServices();
    }
    /// Never null.
    FeatureServices* GetFeatureServices() const noexcept { return &GetDataModelFeatureServicesRef(); }
    /// The settings this handle addresses, whichever instance they are.
    Settings& GetCurrentSettingsRef() const noexcept { return m_components.GetSettings(); }
    const FeaturePolicies& GetFeaturePoliciesRef() const noexcept { return m_components.GetFeaturePolicies(); }
    CapabilitiesManager& GetCapabilitiesRef() const noexcept { return m_components.GetCapabilitiesManager(); }
    DefaultSettings& GetDefaultSettingsRef() const noexcept { return m_components.GetDefaultSettings(); }
    /// Null while there is no rule engine.
    const IStateInfoManager* GetStateInfoManagerPtr() const;

    /// The default of the setting from the active defaults, or null.
    std::unique_ptr<AttributeValue> FindDefaultAttributeValue() const;
    /// Asks the capabilities, which remember the answer.
    bool IsSupportedByCapabilities() const;
    /// Runs the read with the standard defaults active, and makes the defaults that were active so again on every
    /// path.
    bool ReadWithStandardDefaultsActive(const std::function<bool()>& read) const;

    /// The recursive form of `IsParentEffectivelySpecifiedInDefaults`, which follows the defaults up the path.
    bool PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults() const;

    /// Changes the settings inside a transaction, then delivers what the change staged. The transaction is kept on
    /// every path; a failure passes on after it was closed.
    template <typename Change>
    void Write(Change&& change) {
        TransactionScope transaction(GetDataModelFeatureServicesRef().GetOpenTransactionRef());
        std::forward<Change>(change)(GetCurrentSettingsRef());
        GetDataModelFeatureServicesRef().NotifyObservers();
        transaction.Close(true);
    }

    /// As `Write`, for a change that writes the caller's own value: each collection and list on its way that is not
    /// specified becomes so, and the value is in force (`Settings::InForce`).
    template <typename Change>
    void WriteInForce(Change&& change) {
        Write([&](Settings& settings) {
            const Settings::InForce inForce(settings);
            std::forward<Change>(change)(settings);
        });
    }

private:
    template <typename Handle>
    friend struct ScalarFeatureRefMembers;

    FeatureRefComponents m_components;
    SettingIdentifier m_path;
};

}  // namespace orvane
