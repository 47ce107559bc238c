#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class AttributeFilter;
class ListValue;
class SetOfSettingIds;
class SettingIdentifier;
class SettingsContext;

/// Tells the store and its imports which settings the printer supports inside a collection.
///
/// A supported setting shows its default even when no attribute holds it, so its observers must hear when the
/// collection around it is filled, created or specified.
class ORVANE_API ISupportedFeatureNotifier {
public:
    virtual ~ISupportedFeatureNotifier() = default;

    /// Adds to `result` the supported features of `parent` that the filter admits for import; those of a list of
    /// values once for each item. Adds none unless `isEnabled`. Sets `isListOfValues` for such a list, and never
    /// clears it.
    virtual void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier& parent, bool isEnabled,
                                                                    const ListValue& list,
                                                                    const AttributeFilter& filter,
                                                                    SetOfSettingIds& result, bool& isListOfValues) = 0;

    /// These bracket every import, with the same filter. The second is called during unwinding too and must not throw.
    virtual void PrepareForTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) = 0;
    virtual void CleanUpFollowingTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) = 0;
};

}  // namespace orvane
