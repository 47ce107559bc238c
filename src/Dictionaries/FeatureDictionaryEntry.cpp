#include "orvane/Dictionaries/FeatureDictionaryEntry.h"

#include <utility>

#include "Dictionaries/ListKey.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {

FeatureDictionaryEntry::FeatureDictionaryEntry(tagFeatureEnum feature, CXString keyword,
                                               const FeatureProperties& properties,
                                               FeatureIdList featuresWithSameValues, Shape shape)
    : NestedAttributeId(shape == Shape::kList ? ListKey(FeatureId(feature), keyword) : NestedAttributeId(feature)),
      m_feature(feature),
      m_properties(properties),
      m_featuresWithSameValues(std::move(featuresWithSameValues)),
      m_leafName(IsList() ? CXString(kListItemName) : std::move(keyword)) {
    if (HasDefault()) {
        m_nameForDefaults = GetUniqueName() + kDefaultSuffix;
    }
}

const FeatureId& FeatureDictionaryEntry::GetFeatureIdRef() const {
    return static_cast<const FeatureId&>(GetLeafAttributeId());
}

}  // namespace orvane
