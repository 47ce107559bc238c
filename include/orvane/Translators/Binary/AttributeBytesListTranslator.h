#pragma once

#include <memory>

#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/IExportSettingsServices.h"
#include "orvane/Settings/Import/AttributeTranslator.h"

namespace orvane {

class Attribute;
class AttributeFilter;
class AttributeId;
class AttributeValue;
class ListValue;
class SettingId;
class SettingIdentifier;
class Settings;

/// Moves one settings instance to and from binary attribute lists, the form in which presets, the saved-settings
/// store, overridden defaults and capabilities are kept.
///
///     AttributeBytesListTranslator translator(std::move(filter), settings);
///     const AttributeBytesRawList list = translator.ExportSettings(operation);
///     other.ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
///                          AttributeTranslator::E_ACTION_REPLACE);
///
/// Built-in features, capabilities and values travel by number; those numbered at run time, and the private
/// built-in features, travel by name, since their numbers differ between processes. A list or collection is one
/// entry whose value holds its members in order; every entry carries its specified flag.
///
/// The export writes a list only when something inside it was written, so empty lists do not travel. It fails on
/// a page-size value (`CPExceptionUnhandledSyntax`), and then returns nothing.
///
/// The import trusts nothing in the list. An entry whose identifier the calling thread's dictionaries do not know
/// (a capability by name included), whose value has no counterpart, or whose shape does not fit the destination (a
/// scalar where a list or collection stands, a list where a scalar stands or of the other kind, an item identifier
/// among members or a member identifier among items, an item position that a path cannot hold, an item of another
/// class than those of its list) is passed over without report; the rest is imported. A scalar of another class than
/// its feature's is read as it comes. The container never nests deeper than `AttributeBytesList::kMaxDepth`, so the
/// walk needs no bound of its own. An unknown option keyword defines a value at run time for the setting's feature. A
/// boolean entry of `FEAT_ALERT_TIME_STAMP` is read as `FEAT_DEV_EXCEL_FORMID_FALLBACK` when the filter admits that
/// feature.
///
/// An exception raised during the import goes on to the caller after the state is released, with nothing reported;
/// the settings keep what was imported until then. The settings instance must outlive the translator.
class ORVANE_API AttributeBytesListTranslator final : public AttributeTranslator {
public:
    AttributeBytesListTranslator(std::unique_ptr<AttributeFilter> filter, Settings& settings);
    ~AttributeBytesListTranslator() override;

    /// The settings that the filter admits for the operation; when export handlers are registered for it, those of
    /// the instance that they prepared.
    AttributeBytesRawList ExportSettings(IExportSettingsServices::ExportOperationEnum operation) const;

    /// Reads the list into the settings, records its provenance with the settings' upgrade services, and reports
    /// the changes once at the end.
    void ImportSettings(const AttributeBytesList& list, SourceOfTranslatorDataEnum source,
                        ImportListOfValuesActionEnum action);

protected:
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;

private:
    Settings& GetSettings() noexcept { return m_settings; }
    const Settings& GetSettings() const noexcept { return m_settings; }

    // Export.

    /// Appends the admitted members of `list`; `anySpecified` becomes true when one written member is specified.
    void ExportAttributeList(const ListValue& list, const AttributeFilter& filter, const SettingIdentifier& listPath,
                             AttributeBytesRawList& out, bool& anySpecified) const;
    void ExportAttributeInstance(const Attribute& attribute, const AttributeFilter& filter,
                                 const SettingIdentifier& parentPath, AttributeBytesRawList& out,
                                 bool& anySpecified) const;
    /// Raises for a list, a page size or an unspecified syntax.
    static AttributeBytes ConvertToAttributeBytes(const Attribute& attribute);
    static AttributeBytesValue ConvertToAttributeBytesValue(const AttributeValue& value);
    /// Raises `CPExceptionInappropriateAttributeId` for an identifier kind that has no entry form.
    static AttributeBytesId ConvertToAttributeBytesId(const AttributeId& id);

    // Import.

    void ImportAttributeBytesList(const Operation& operation, const Target& target, const AttributeBytesList& list,
                                  bool sourceSpecified);
    void ImportAttributeBytesInstance(const Operation& operation, const EnteredTarget& parent,
                                      const AttributeBytes& entry);
    /// Null when the entry is to be passed over.
    static std::unique_ptr<AttributeId> ConvertToAttributeId(const AttributeBytesId& id);
    static std::unique_ptr<AttributeId> ConvertToOptionAttributeId(const SettingId& leaf, const AttributeBytesId& id);
    static std::unique_ptr<AttributeValue> ConvertToAttributeValue(const SettingIdentifier& path,
                                                                   const AttributeBytesValue& value);
    /// Whether an entry of this identifier and value may go into `parent`: items into lists of values, members into
    /// collections, and a list only where the setting holds one.
    static bool FitsDestination(const ListValue& parent, const AttributeId& id, const SettingIdentifier& path,
                                const AttributeBytesValue& value);
    /// The feature under which an entry is read: the renumbering of the old boolean entry, else its own.
    static const AttributeBytesId& GetImportedId(const AttributeBytes& entry, const AttributeFilter& filter);

    Settings& m_settings;
};

}  // namespace orvane
