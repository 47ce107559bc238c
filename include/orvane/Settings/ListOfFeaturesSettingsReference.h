#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdIndexedSets.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class Settings;

/// A view of a list of features, usable for as long as the list stays in its settings. Without a list it shows an empty
/// one, whatever the settings hold at the path.
///
/// The features are also offered as indexed sets: set 0 is the list's, shared with the settings' cache, and a caller
/// may add others that only the reference knows of. Making a reference and asking it for a feature copy nothing.
class ORVANE_API ListOfFeaturesSettingsReference {
public:
    ListOfFeaturesSettingsReference(const Settings& settings, SettingIdentifier path,
                                    const ListOfValues* list = nullptr, bool containerUnspecified = false)
        : m_settings(&settings), m_path(std::move(path)), m_list(list), m_containerUnspecified(containerUnspecified) {}
    /// Once the other has read its sets, the copy shares them: a set added through either is seen through both.
    ListOfFeaturesSettingsReference(const ListOfFeaturesSettingsReference& other);
    ListOfFeaturesSettingsReference& operator=(const ListOfFeaturesSettingsReference& other);
    ListOfFeaturesSettingsReference(ListOfFeaturesSettingsReference&& other) = default;
    ListOfFeaturesSettingsReference& operator=(ListOfFeaturesSettingsReference&& other) = default;

    const ListOfValues& GetListOfValuesRef() const;
    /// True when a list around this one was not specified as the reference was made.
    bool IsContainerUnspecified() const noexcept { return m_containerUnspecified; }

    // These read the list itself until one of the members below has been called, and the sets from then on.

    bool IsEmpty() const { return GetSize() == 0; }
    std::uint64_t GetSize() const;
    /// Replaces the vector's contents: by the items in their order, or by one set after the other, each ascending.
    void GetVectorOfFeatures(std::vector<FeatureId>& features) const;

    // These work on the sets.

    const SharedFeatureIdIndexedSets& GetAsSharedFeatureIdIndexedSets() const { return GetSets(); }
    bool IsFeatureIdInList(const FeatureId& feature) const;
    bool IsFeatureIdInList(const OrvSharedPtr<const FeatureId>& feature) const { return IsFeatureIdInList(*feature); }
    bool HasAtLeastOneFeatureInCommon(const ListOfFeaturesSettingsReference& other) const;
    /// Adds to the set at the index or, where there is none yet, shares the given one. The settings are not changed.
    void AddFeaturesAtSpecificIndex(const SharedFeatureIdSet& features, std::uint32_t index);

    void Dump() const {}

private:
    friend class Settings;

    const SharedFeatureIdSet& GetListedFeatures() const;
    SharedFeatureIdIndexedSets& GetSets() const;
    /// The sets for a copy of this reference; none while set 0 has not been read.
    std::optional<SharedFeatureIdIndexedSets> ShareSets() const;
    /// Deletes the first item that names the feature and forgets the sets. The cache is left to the caller.
    bool RemoveFeatureIdFromList(const FeatureId& feature);

    const Settings* m_settings;
    SettingIdentifier m_path;
    const ListOfValues* m_list;
    bool m_containerUnspecified;
    /// Set 0 by itself, which spares most references the sequence around it.
    mutable std::optional<SharedFeatureIdSet> m_listedFeatures;
    mutable std::optional<SharedFeatureIdIndexedSets> m_sets;
};

}  // namespace orvane
