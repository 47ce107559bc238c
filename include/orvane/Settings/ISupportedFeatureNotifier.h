#pragma once

#include <functional>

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

    /// Finds the list of a parent again, or gives null once it has gone. The capabilities that the notifier reads may
    /// be copied down as they are read, and the observers who hear of that at once may change the settings.
    using FindList = std::function<const ListValue*()>;

    /// Adds to `result` the supported features of `parent` that the filter admits for import; those of a list of
    /// values once for each item that it holds when they are known. Adds none unless `isEnabled`. Sets
    /// `isListOfValues` for such a list, and never clears it.
    virtual void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier& parent, bool isEnabled,
                                                                    const FindList& list, const AttributeFilter& filter,
                                                                    SetOfSettingIds& result, bool& isListOfValues) = 0;

    /// These bracket every import, with the same filter. The second is called during unwinding too and must not throw.
    virtual void PrepareForTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) = 0;
    virtual void CleanUpFollowingTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) = 0;
};

}  // namespace orvane
