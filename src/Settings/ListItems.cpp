#include "Settings/ListItems.h"

#include "Settings/PathStep.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"

namespace orvane {

const ListOfValues& GetEmptyList() {
    static const ListOfValues kEmpty;
    return kEmpty;
}

void RequireNameableItems(const SettingIdentifier& path, std::size_t size) {
    if (size > ListOfValues::kMaxItems) {
        Raise<CPExceptionIndexOutOfBounds>("Item %u of %s cannot be named: a path names items up to %u.",
                                           ListOfValues::kMaxItems, path.GetDumpDisplayString(false, false, true),
                                           SettingPathElement::kLargestItemIndex);
    }
}

SharedFeatureIdSet CollectFeatures(const ListValue* list) {
    SharedFeatureIdSet features;
    for (const Attribute& item : list != nullptr ? *list : GetEmptyList()) {
        if (GetItemOption<FeatureId>(item) != nullptr) {
            features.InsertFeatureId(
                GetItemValue<OptionValue>(item)->GetFeatureIdValueAsSharedPtr(kSharedPtrStaticCast));
        }
    }
    return features;
}

void ForgetCachedFeatures(const Settings& settings, const SettingIdentifier& path, const ListOfValues& list) {
    ForgetCachedFeatures(settings, path, list.GetItemSyntax() == AVTE_LISTOFATTRIBUTES);
}

void ForgetCachedFeatures(const Settings& settings, const SettingIdentifier& path, bool itemsAreCollections) {
    if (itemsAreCollections) {
        settings.GetFeatureListCache().Clear();
    } else {
        settings.GetFeatureListCache().Invalidate(WithoutLeafItem(path));
    }
    IListOfFeaturesNotifier* notifier = settings.GetSettingsContext().GetListOfFeaturesNotifierPtr();
    if (notifier != nullptr && (itemsAreCollections || Settings::IsSettingAListOfFeatures(WithoutLeafItem(path)))) {
        notifier->PrepareForListOfFeaturesChanges();
    }
}

}  // namespace orvane
