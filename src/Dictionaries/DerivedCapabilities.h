/// The capabilities that follow from the syntax of a feature, for features that the built-in table does not know.

#pragma once

#include <vector>

#include "Dictionaries/Tables/CapabilityTable.h"
#include "orvane/Dictionaries/CapabilityDictionary.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {

struct DerivedCapability {
    CapabilityTypeEnum type;
    CapabilityDictionary::Naming naming = CapabilityDictionary::Naming::kByFeature;
    CapabilitySyntax form = UsualSyntaxOf(type);
};

/// In the order in which they are to be added.
std::vector<DerivedCapability> DeriveCapabilities(const FeatureId& feature);

CXString DeriveCapabilityKeyword(const FeatureId& feature, CapabilityTypeEnum type,
                                 CapabilityDictionary::Naming naming);

}  // namespace orvane
