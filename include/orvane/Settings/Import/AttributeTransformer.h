#pragma once

#include "orvane/Platform/Export.h"
#include "orvane/Settings/DriverVersionAttributes.h"

namespace orvane {

class ImportState;
class ListOfAttributes;
class ListValue;
class SetOfSettingIds;
class SettingIdentifier;
class Settings;
class SingleSettingsImportState;
struct ImportChanges;

/// The base of everything that changes a settings tree directly, behind the back of the store's setters.
///
/// It keeps track of the lists of features that such an operation rewrites, and reports all the changes at its end.
/// What an observer or a notifier throws stops the report and reaches the caller.
class ORVANE_API AttributeTransformer {
public:
    AttributeTransformer(const AttributeTransformer&) = delete;
    AttributeTransformer& operator=(const AttributeTransformer&) = delete;
    virtual ~AttributeTransformer();

protected:
    AttributeTransformer() = default;

    static ListOfAttributes& GetListOfAttributesFromSettings(Settings& settings);
    static const ListOfAttributes& GetListOfAttributesFromSettings(const Settings& settings);

    // Lists of features.

    /// Call it before changing a list. True for a list of features whose changes somebody wants to know; the state
    /// then remembers what the list held the first time.
    static bool PrepareToImportListOfFeatures(SingleSettingsImportState& state, const SettingIdentifier& path,
                                              const ListValue& list);
    /// Call it once such a list is filled: hands the state's collected features over to it.
    static void DoPostProcessingForImportOfListOfFeatures(SingleSettingsImportState& state,
                                                          const SettingIdentifier& path);
    /// For an operation that broke off: reads from the tree what has become of each list that it touched.
    static void RereadListsOfFeatures(SingleSettingsImportState& state);

    // The end of an operation: `ReportImportChanges`, then for an import `DoneImportingAndReportingChanges`.

    /// Acts only on a `SingleSettingsImportState`.
    virtual void ReportImportChanges(ImportState& state);
    /// Tells each of the destinations' upgrade services, once, that the import is complete.
    static void DoneImportingAndReportingChanges(ImportState& state,
                                                 DriverVersionAttributes::KindOfDriverDataEnum kind);

    /// Gives the job's imported time zone, if there is one, to the imported moments. Nobody is notified of it.
    static void AssignTimeZoneOffsetToImportedDateTimeAttributes(SingleSettingsImportState& state);
    /// Values, parents, supported, required and user-definable features, and last the upgrade observers.
    static void ReportAllSettingsAffectedByImportOperation(Settings& settings, const ImportChanges& changes);
    static void ReportSettingsAffectedByOperation(Settings& settings, const SetOfSettingIds& valueChanged,
                                                  const SetOfSettingIds& parentSpecified);
    /// Withdraws whatever is deferred or staged for these settings.
    static void RevokeNotificationsForDeletedSettings(Settings& settings, const SetOfSettingIds& deleted);
};

}  // namespace orvane
