#pragma once

#include <memory>

#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/SemtraSyntax.h"

namespace orvane {

class NestedAttributeId;

/// An identifier that names a setting of its own: a feature or one of its capabilities.
///
/// Names and syntaxes come from the calling thread's dictionary; asking for them raises
/// `CPExceptionUnknownKeyRequest` when it has no entry for the setting.
class ORVANE_API SettingId : public AttributeId {
public:
    virtual tagFeatureEnum GetFeatureEnum() const noexcept = 0;

    /// The key of the setting's dictionary entry.
    virtual const NestedAttributeId& GetNestedAttributeId() const = 0;
    /// The root of that key. For a list setting this is list item 0, not the setting itself.
    const AttributeId& GetAttributeId() const;

    /// The keyword that no other setting of this kind has.
    virtual const CXString& GetUniqueName() const = 0;
    CXString GetAsSemtraString() const final { return GetUniqueName(); }

    /// The syntax of the setting's value; for a list setting, of one item.
    virtual AttributeValueEnum GetSyntax() const = 0;
    /// The syntax of the value as it is stored: `AVTE_LISTOFVALUES` for a list setting.
    virtual AttributeValueEnum GetUniqueSyntax() const = 0;
    virtual SemtraSyntax GetSemtraSyntax() const = 0;
    virtual SemtraDefinedFlagEnum GetSemtraDefinedFlagEnum() const = 0;

    bool IsValidSyntax(AttributeValueEnum syntax) const { return syntax == GetSyntax(); }
    /// True for a list whose items are collections.
    bool IsListOfValuesOfListOfAttributes() const {
        return GetUniqueSyntax() == AVTE_LISTOFVALUES && GetSyntax() == AVTE_LISTOFATTRIBUTES;
    }

    virtual std::unique_ptr<SettingId> CloneSettingId() const = 0;
    std::unique_ptr<AttributeId> Clone() const final { return CloneSettingId(); }

protected:
    explicit SettingId(AttributeIdEnum kind) noexcept : AttributeId(kind) {}
    SettingId(const SettingId&) = default;
    SettingId& operator=(const SettingId&) = default;
};

}  // namespace orvane
