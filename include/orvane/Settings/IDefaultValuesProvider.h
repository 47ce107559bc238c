#pragma once

#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/UnsupportedFeatureAssertEnum.h"

namespace orvane {

/// Tells a settings instance with which value a setting starts that is created without one.
class ORVANE_API IDefaultValuesProvider {
public:
    virtual ~IDefaultValuesProvider() = default;

    /// Null when the setting has no default.
    virtual std::unique_ptr<AttributeValue> GetFeatureDefaultAttributeValue(
        const SettingIdentifier& path, UnsupportedFeatureAssertEnum unsupported) const = 0;
};

}  // namespace orvane
