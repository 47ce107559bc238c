#include "Settings/ListItems.h"

#include "Settings/PathStep.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

const ListOfValues& GetEmptyList() {
    static const ListOfValues kEmpty;
    return kEmpty;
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
    const bool ofCollections = list.GetItemSyntax() == AVTE_LISTOFATTRIBUTES;
    if (ofCollections) {
        settings.GetFeatureListCache().Clear();
    } else {
        settings.GetFeatureListCache().Invalidate(WithoutLeafItem(path));
    }
    IListOfFeaturesNotifier* notifier = settings.GetSettingsContext().GetListOfFeaturesNotifierPtr();
    if (notifier != nullptr && (ofCollections || Settings::IsSettingAListOfFeatures(WithoutLeafItem(path)))) {
        notifier->PrepareForListOfFeaturesChanges();
    }
}

}  // namespace orvane
