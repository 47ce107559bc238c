#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/NestedAttributeId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The lists around a setting, outermost first, and the last step of a walk: from a collection to one of its settings.
///
/// The steps report nothing. They set `containerUnspecified`, and never clear it, when they go through a list that is
/// not specified.
class ORVANE_API ParentLists {
public:
    struct ParentInformation {
        /// Not owned.
        ListValue* list;
        SettingIdentifier path;
    };

    /// An attribute that was met or created on the way.
    struct CreatedAttribute {
        OrvSharedPtr<const AttributeId> id;
        /// It was created within lists that are all specified, so the caller must report it.
        bool isNewlySpecified;
    };

    struct LeafList {
        ListValue& list;
        bool created;
    };

    struct LeafAttribute {
        Attribute* attribute = nullptr;
        /// The list of a list setting, found or created, and then the attribute if it was created.
        std::vector<CreatedAttribute> records;
        /// One of the records is newly specified.
        bool createdWhileSpecified = false;
        bool itemAppended = false;
    };

    void Append(ListValue& list, const SettingIdentifier& path) { m_parents.push_back({&list, path}); }
    std::uint32_t GetSize() const noexcept { return static_cast<std::uint32_t>(m_parents.size()); }
    /// Raises `CPExceptionIndexOutOfBounds`.
    const ParentInformation& GetParentInformationByIndex(std::uint32_t index) const;

    /// The list that holds the values of the setting with this key: the container itself, or the list of a list
    /// setting, which is null when it is missing.
    static const ListValue* FindLeafList(const NestedAttributeId& key, const ListValue& container,
                                         bool& containerUnspecified);
    /// As above, but adds an empty list where it is missing.
    static LeafList FindOrCreateLeafList(const NestedAttributeId& key, ListValue& container,
                                         bool& containerUnspecified);
    /// The setting's attribute, added with an empty value of the syntax where it is missing. `itemIndex` counts only
    /// for a list setting; a missing item is appended, whatever its index.
    static LeafAttribute FindOrCreateLeafAttribute(const NestedAttributeId& key, ListValue& container,
                                                   std::uint32_t itemIndex, AttributeValueEnum syntax,
                                                   bool& containerUnspecified);

private:
    std::vector<ParentInformation> m_parents;
};

}  // namespace orvane
