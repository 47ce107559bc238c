#include "Settings/ListItems.h"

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

}  // namespace orvane
