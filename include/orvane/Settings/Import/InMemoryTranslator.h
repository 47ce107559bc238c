#pragma once

#include <functional>
#include <memory>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/AttributeTranslator.h"

namespace orvane {

/// A translator whose source is another attribute tree, bound to one list of one settings instance.
///
/// The destination and its start list must outlive the translator, and the source must be no part of the start list.
class ORVANE_API InMemoryTranslator : public AttributeTranslator {
public:
    Settings& GetSettings() noexcept { return m_destination; }
    const Settings& GetSettings() const noexcept { return m_destination; }

protected:
    InMemoryTranslator(std::unique_ptr<AttributeFilter> filter, Settings& destination, SettingIdentifier startPath,
                       bool startAncestorsUnspecified, ListValue& startList);

    const SettingIdentifier& GetStartPath() const noexcept { return m_startPath; }
    CXString DescribeDestination() const;

    /// Gives `change` a state of its own, and reports what it notes there.
    void RunOperation(const std::function<void(SingleSettingsImportState&)>& change);

    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;

private:
    Settings& m_destination;
    SettingIdentifier m_startPath;
    bool m_startAncestorsUnspecified;
    ListValue& m_startList;
};

}  // namespace orvane
