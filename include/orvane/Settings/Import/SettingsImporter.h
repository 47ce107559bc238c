#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/InMemoryTranslator.h"

namespace orvane {

/// Copies the settings that its filter admits from another instance, or from any list, into a settings instance.
///
/// Values arrive with their specified flags. An admitted setting that the source lacks ends unspecified, unless the
/// caller asks to apply only what the source brings. After a failure the destination keeps what had arrived, and its
/// observers are told of it.
class ORVANE_API SettingsImporter : public InMemoryTranslator {
public:
    /// Imports at the level of the job.
    SettingsImporter(std::unique_ptr<AttributeFilter> filter, Settings& destination);
    /// Imports into `startList`, which the destination holds at `startPath`.
    SettingsImporter(std::unique_ptr<AttributeFilter> filter, Settings& destination, const SettingIdentifier& startPath,
                     bool startAncestorsUnspecified, ListValue& startList);

    void ImportSettings(const Settings& source, SourceOfTranslatorDataEnum sourceKind,
                        ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings);
    void ImportSettings(const ListValue& source, SourceOfTranslatorDataEnum sourceKind,
                        ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings);

private:
    void ImportIntoStartList(const Operation& operation, const ListValue& source) const;
    void ImportAttributeList(const Operation& operation, const Target& target, const ListValue& source) const;
    void ImportAttributeInstance(const Operation& operation, const EnteredTarget& parent, const AttributeId& id,
                                 const AttributeValue& value) const;

    CXString Describe(const CXString& fromWhereToWhere, SourceOfTranslatorDataEnum sourceKind,
                      ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings) const;
};

}  // namespace orvane
