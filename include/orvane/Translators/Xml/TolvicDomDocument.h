#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"

namespace orvane {

/// The capabilities document being written: two blanks per level, and the group that takes the top-level settings
/// of the destination now being written.
class ORVANE_API TolvicDomDocument final : public OrvaneDomDocument {
public:
    static constexpr wchar_t kIndentUnit[] = L"  ";

    /// The group elements, by the destination whose settings they hold.
    enum GroupEnum : std::uint32_t {
        kCapabilitiesGroup = 2,
        kDefaultSettingsGroup,
        kSupplementalDefaultsGroup,
        kPrinterDefaultsGroup,
        kCurrentSettingsGroup,
    };

    TolvicDomDocument(std::unique_ptr<XmlDomDocument> document, bool enhanceLegibility)
        : OrvaneDomDocument(std::move(document), CXString(kIndentUnit), enhanceLegibility) {}

    GroupEnum GetCurrentGroup() const noexcept { return m_currentGroup; }
    void SetCurrentGroup(GroupEnum group) noexcept { m_currentGroup = group; }

private:
    GroupEnum m_currentGroup = kCapabilitiesGroup;
};

}  // namespace orvane
