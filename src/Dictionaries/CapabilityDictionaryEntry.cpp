#include "orvane/Dictionaries/CapabilityDictionaryEntry.h"

#include <utility>

#include "Dictionaries/ListKey.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {

CapabilityDictionaryEntry::CapabilityDictionaryEntry(tagFeatureEnum feature, CapabilityTypeEnum type, CXString keyword,
                                                     AttributeValueEnum syntax, SemtraSyntax semtraSyntax,
                                                     SemtraDefinedFlagEnum semtraDefined, Shape shape)
    : NestedAttributeId(shape == Shape::kList ? ListKey(CapabilityId(feature, type), keyword)
                                              : NestedAttributeId(CapabilityId(feature, type))),
      m_feature(feature),
      m_type(type),
      m_syntax(syntax),
      m_semtraSyntax(semtraSyntax),
      m_semtraDefined(semtraDefined),
      m_leafName(IsList() ? CXString(kListItemName) : std::move(keyword)) {}

const CapabilityId& CapabilityDictionaryEntry::GetCapabilityIdRef() const {
    return static_cast<const CapabilityId&>(GetLeafAttributeId());
}

}  // namespace orvane
