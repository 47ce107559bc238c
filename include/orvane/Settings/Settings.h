#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Settings/ListItemValues.h"
#include "orvane/Settings/ListOfFeaturesSettingsReference.h"
#include "orvane/Settings/ListOfValuesChangeDetails.h"
#include "orvane/Settings/ListOfValuesSettingsReference.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Settings/SettingsFeatureListCache.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

/// One settings instance (the current settings, a set of defaults, the capabilities): a tree of attributes that is
/// read and written by path, and that reports its changes through its context.
///
///     settings.SetIntegerValue(FEAT_COPIES, 3);
///     settings.SetOptionValue({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_MEDIA_COLOR_BLUE, true);
///
/// A value counts as specified only when its own flag and that of every list around it are set. A list setting
/// without an item means the whole list where a list can be meant, and item 0 anywhere else.
///
/// The store neither opens transactions nor delivers staged notifications. What an immediate observer raises passes
/// through the writer, and the change stays. One thread at a time may use an instance.
///
/// A setting stands at most `kMaxDepth` levels below the job, so that every document written of it can be read back: a
/// write deeper raises `CPExceptionInvalidArgument` before anything changes, and an import passes over what would stand
/// deeper.
class ORVANE_API Settings {
public:
    enum SettingStateEnum : std::int32_t {
        SSET_SPECIFIED = 1,
        /// There is a value, and it is handed out, but it or a list around it is not specified.
        SSET_UNSPECIFIED,
        /// The path leads nowhere or to a value of another type. Outputs are left as they were.
        SSET_NONEXISTENT,
    };
    /// Members of a collection that an operation leaves out.
    using ExcludedSettings = std::vector<OrvSharedPtr<SettingId>>;

    /// The elements of a document around its settings: the root of a job ticket and its group.
    static constexpr std::size_t kDocumentElementsAroundSettings = 2;
    /// The deepest that a setting stands: as deep as the XML reader reads a job ticket that holds it.
    static constexpr std::size_t kMaxDepth = OrvaneXmlParser::kMaxDepth - kDocumentElementsAroundSettings;

    /// How many levels below the job the setting's value is written, as a document nests its elements: one for each
    /// collection on the way and for the setting, one more for each list of values (its item is a level of its own),
    /// and one more for a value of several parts (a range, a resolution), which are written as elements.
    static std::size_t GetDepth(const SettingIdentifier& path);
    /// The levels below the setting's own that its value takes: the items of a list setting, the parts of a value.
    static std::size_t GetLevelsBelow(const SettingIdentifier& path);
    /// The most that `GetLevelsBelow` gives: the items of a list of ranges, and their bounds.
    static constexpr std::size_t kMostLevelsBelow = 2;
    /// How deep the members of the collection, or the items of the list, at the path stand.
    static std::size_t GetDepthOfMembers(const SettingIdentifier& path);
    /// Looks nothing up for a path of fewer elements than could ever reach the limit.
    static bool IsWithinMaxDepth(const SettingIdentifier& path) {
        return path.GetSize() < kMaxDepth / kMostLevelsPerElement || GetDepth(path) <= kMaxDepth;
    }

    /// An empty instance with a copy of the context, writable and active.
    explicit Settings(const SettingsContext& context);
    /// Copies the context and the tree. The copy is attached to no transaction log.
    Settings(const Settings& other);
    /// Keeps this context and imports the other's tree, which reports the changes.
    Settings& operator=(const Settings& other);
    ~Settings();

    /// With `byImport`, the copy is filled as by assignment; without, it gets the very same tree and reports nothing.
    static OrvUniquePtr<Settings> CreateSettingsCopyWithDifferentContext(const SettingsContext& context,
                                                                         const Settings& source, bool byImport);

    const SettingsContext& GetSettingsContext() const noexcept { return m_context; }
    SettingsContext& GetSettingsContext() noexcept { return m_context; }

    // Reading one value. Nothing is converted, and a path that leads nowhere is no failure.

    bool IsSpecified(const SettingIdentifier& path) const;
    /// A copy of the value, of whatever type, or null.
    std::unique_ptr<AttributeValue> GetValue(const SettingIdentifier& path, SettingStateEnum& state) const;
    /// The stored value itself, or null. It may not outlast the next write.
    const AttributeValue* GetActualValue(const SettingIdentifier& path, SettingStateEnum& state) const;

    SettingStateEnum GetOptionValue(const SettingIdentifier& path, ValueId& value) const;
    /// The option's identifier, whether it names a value or a feature, or null.
    std::unique_ptr<AttributeId> GetOptionValueAttributeId(const SettingIdentifier& path,
                                                           SettingStateEnum& state) const;
    /// `VAL_UNSPECIFIED` unless the option is specified.
    tagValueEnum GetOptionValueAsSimpleValueEnum(const SettingIdentifier& path) const;
    SettingStateEnum GetIntegerValue(const SettingIdentifier& path, std::int32_t& value) const;
    SettingStateEnum GetDimensionValue(const SettingIdentifier& path, Dimension& value) const;
    SettingStateEnum GetStringValue(const SettingIdentifier& path, CXString& value) const;
    SettingStateEnum GetBooleanValue(const SettingIdentifier& path, bool& value) const;
    SettingStateEnum GetBytesValue(const SettingIdentifier& path, ByteBuffer& value) const;
    SettingStateEnum GetDateTimeValue(const SettingIdentifier& path, UtcTime& value) const;
    SettingStateEnum GetRangeValues(const SettingIdentifier& path, std::int32_t& lower, std::int32_t& upper) const;
    SettingStateEnum GetDimensionRangeValues(const SettingIdentifier& path, Dimension& lower, Dimension& upper) const;
    SettingStateEnum GetResolutionValues(const SettingIdentifier& path, std::int32_t& crossFeed, std::int32_t& feed,
                                         std::int32_t& units) const;
    SettingStateEnum GetPageSizeValues(const SettingIdentifier& path, Dimension& width, Dimension& height) const;

    // The members of a collection and the items of a list, specified or not, in their own order.

    std::uint32_t GetNumberOfChildren(const SettingIdentifier& path) const;
    /// Null when there is no such child.
    const AttributeId* GetChildAttributeIdByIndex(const SettingIdentifier& path, std::uint32_t index) const;
    /// The path itself when there is no such child.
    SettingIdentifier GetChildSettingWithContextIdByIndex(const SettingIdentifier& path, std::uint32_t index) const;
    std::vector<SettingIdentifier> GetSettingIdWithContextChildren(const SettingIdentifier& path) const;
    /// Adds the paths of everything below a list that stands at the path.
    void IdentifyAllChildren(const SettingIdentifier& path, const ListValue& list, SetOfSettingIds& children) const;
    /// Replaces the set's contents by the specified status features of the collection at the path.
    void GetSpecifiedStatusFeaturesInContext(const SettingIdentifier& path, SharedFeatureIdSet& features) const;

    /// The path of a child of the list at `path`. A media feature goes below `FEAT_MEDIA_COL`, where it belongs.
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& path, const AttributeId& child,
                                                    bool useParentOfContextFeature = false) const;
    /// True for the capabilities whose items name features: the supported, required and user-definable features.
    static bool IsSettingAListOfFeatures(const SettingIdentifier& path);

    // Writing one value.
    //
    // The lists on the way are created, each new collection with its default; an item beyond the end of its list is
    // appended. Where the context forbids new attributes, that raises `CPExceptionFeatureNotFound`; a setting deeper
    // than `kMaxDepth` raises `CPExceptionInvalidArgument`, and nothing is created. A value of the wrong syntax and an
    // option of another feature are dropped silently. Writing what is there reports nothing.

    /// Makes the next write through the instance, while the guard lives, a caller's own: it also specifies each
    /// collection and list on its way that is not specified, so that what it writes is in force. Such a collection
    /// first takes its default, as one created on the way does, so that nothing it kept while it was not specified
    /// comes into force along. A list of scalar values that the write enters for one of its items starts empty, as a
    /// new one does, and the item goes to its end; one made specified as a whole, or a list of collections, keeps its
    /// items. Each is reported as though its flag alone had been set, and undo gives back what the write found. A write
    /// that is dropped changes nothing.
    ///
    /// The handles write a value in this way. A write without it, an import's, a copy's or a rule's, leaves the lists
    /// on its way as they are, and a value written below one that is not specified waits there unspecified.
    class ORVANE_API InForce {
    public:
        explicit InForce(Settings& settings) noexcept : m_settings(settings) { m_settings.m_nextWriteInForce = true; }
        ~InForce() { m_settings.m_nextWriteInForce = false; }
        InForce(const InForce&) = delete;
        InForce& operator=(const InForce&) = delete;

    private:
        Settings& m_settings;
    };

    /// A list replaces the stored one; a collection is imported into it. A null value does nothing.
    void SetValue(const SettingIdentifier& path, std::unique_ptr<AttributeValue> value);
    void SetValue(const SettingIdentifier& path, const AttributeValue& value) { SetValue(path, value.Clone()); }

    void SetOptionValue(const SettingIdentifier& path, const ValueId& value, bool specified = true);
    void SetIntegerValue(const SettingIdentifier& path, std::int32_t value);
    void SetDimensionValue(const SettingIdentifier& path, const Dimension& value);
    void SetStringValue(const SettingIdentifier& path, const CXString& value);
    void SetBooleanValue(const SettingIdentifier& path, bool value);
    void SetBytesValue(const SettingIdentifier& path, const ByteBuffer& value);
    void SetDateTimeValue(const SettingIdentifier& path, const UtcTime& value);
    /// The bounds of a range may come in either order.
    void SetRangeValues(const SettingIdentifier& path, std::int32_t lower, std::int32_t upper);
    void SetDimensionRangeValues(const SettingIdentifier& path, const Dimension& lower, const Dimension& upper);
    void SetResolutionValues(const SettingIdentifier& path, std::int32_t crossFeed, std::int32_t feed,
                             std::int32_t units);
    void SetPageSizeValues(const SettingIdentifier& path, const Dimension& width, const Dimension& height);

    /// Changes only the setting's own flag. A missing setting is created with its default, and an option that was
    /// never chosen takes its default on becoming specified. The last argument has no effect.
    void SetIsSpecified(const SettingIdentifier& path, bool specified, bool = true);

    /// Deletes the list item that the path names, and nothing that is not one. An item beyond the end raises
    /// `CPExceptionIndexOutOfBounds`.
    void DeleteValue(const SettingIdentifier& path);

    // Reading a list. One whose items have another syntax does not exist.

    /// Alone among these, empties the vector when the list does not exist.
    SettingStateEnum GetListOfOptionValues(const SettingIdentifier& path, std::vector<ValueId>& values) const;
    SettingStateEnum GetListOfResolutionValues(const SettingIdentifier& path, std::vector<Resolution>& values) const;
    SettingStateEnum GetListOfBytesValues(const SettingIdentifier& path, std::vector<ByteBuffer>& values) const;
    SettingStateEnum GetListOfDateTimeValues(const SettingIdentifier& path, std::vector<UtcTime>& values) const;
    SettingStateEnum GetListOfStringValues(const SettingIdentifier& path, std::vector<CXString>& values) const;
    SettingStateEnum GetListOfRangeValues(const SettingIdentifier& path, std::vector<RangeOfInteger>& values) const;

    /// These copy nothing. Where there is no list, the reference shows an empty one.
    ListOfValuesSettingsReference GetListOfOptions(const SettingIdentifier& path, SettingStateEnum& state) const;
    ListOfValuesSettingsReference GetListOfOptionValues(const SettingIdentifier& path, SettingStateEnum& state) const {
        return GetListOfOptions(path, state);
    }
    ListOfFeaturesSettingsReference GetListOfFeatureValues(const SettingIdentifier& path,
                                                           SettingStateEnum& state) const;

    /// Appends the features that both lists hold, in ascending order, whether the lists are specified or not.
    void GetIntersectionOfListOfFeatureValues(const SettingIdentifier& a, const SettingIdentifier& b,
                                              std::vector<OrvSharedPtr<const FeatureId>>& common) const;
    /// Replaces the set's contents by copies of the values that the setting has in all items of all lists on the path,
    /// whichever items the path names. An unspecified setting is passed over with everything in it.
    void GetUniqueValuesForAllInstancesOfSettingInListOfValues(
        const SettingIdentifier& path, std::set<OrvSharedPtr<AttributeValue>, AttributeValueCompare>& values) const;

    // Writing a list. Each returns true when the list changed, and then reports it once.
    //
    // A missing list is created as for one value. A setting that is no list, or a list of another syntax, gives false.
    // A list that would hold more than `ListOfValues::kMaxItems` items, more than a path names, raises
    // `CPExceptionIndexOutOfBounds` before anything changes; a merge counts only the values that the list lacks.

    /// Replacing items by equal ones counts as a change.
    bool SetListOfOptionValues(const SettingIdentifier& path, const std::vector<ValueId>& values);
    bool SetListOfResolutionValues(const SettingIdentifier& path, const std::vector<Resolution>& values);
    bool SetListOfBytesValues(const SettingIdentifier& path, const std::vector<ByteBuffer>& values);
    bool SetListOfDateTimeValues(const SettingIdentifier& path, const std::vector<UtcTime>& values);
    bool SetListOfRangeValues(const SettingIdentifier& path, const std::vector<RangeOfInteger>& values);
    bool SetListOfPageSizeValues(const SettingIdentifier& path, const std::vector<PageSize>& values);

    /// Append what the list lacks: from up to four values in their order, from five or more in ascending order.
    bool MergeListOfOptionValues(const SettingIdentifier& path, const std::vector<ValueId>& values);
    bool MergeListOfResolutionValues(const SettingIdentifier& path, const std::vector<Resolution>& values);
    bool MergeListOfBytesValues(const SettingIdentifier& path, const std::vector<ByteBuffer>& values);
    bool MergeListOfDateTimeValues(const SettingIdentifier& path, const std::vector<UtcTime>& values);
    bool MergeListOfRangeValues(const SettingIdentifier& path, const std::vector<RangeOfInteger>& values);
    bool MergeListOfPageSizeValues(const SettingIdentifier& path, const std::vector<PageSize>& values);

    /// Replaces or merges with values that it takes out of the vector, and gives the list the flag, if there is one.
    /// Only the first value is checked against the setting; a later one of another syntax raises
    /// `CPExceptionAttributeValueTypeMismatch`.
    bool SetOrMergeListOfValuesHelper(const SettingIdentifier& path, ListOfValues::Values& values, bool merge,
                                      const bool* specified = nullptr);
    /// Appends a value for each element, of any type that `CreateListItemValue` takes.
    template <typename Elements>
    static void PopulateUniquePtrVectorWithAttributes(const Elements& elements, ListOfValues::Values& values) {
        for (const auto& element : elements) {
            values.push_back(CreateListItemValue(element));
        }
    }

    // Writing a list of features. Each feature is added once, in ascending order, and after the report the context's
    // list-of-features notifier hears what was gained and lost.

    bool SetListOfFeatureValues(const SettingIdentifier& path, const std::vector<FeatureId>& features);
    bool SetListOfFeatureValues(const SettingIdentifier& path,
                                const std::vector<OrvSharedPtr<const FeatureId>>& features);
    bool SetListOfFeatureValues(const SettingIdentifier& path, const std::set<OrvSharedPtr<const FeatureId>>& features);
    bool MergeListOfFeatureValues(const SettingIdentifier& path, const std::vector<FeatureId>& features);
    bool MergeListOfFeatureValues(const SettingIdentifier& path,
                                  const std::vector<OrvSharedPtr<const FeatureId>>& features);
    bool MergeListOfFeatureValues(const SettingIdentifier& path,
                                  const std::set<OrvSharedPtr<const FeatureId>>& features);
    /// Also gives the list the flag, if there is one.
    bool SetOrMergeListOfFeatureValuesHelper(const SettingIdentifier& path, const SharedFeatureIdSet& features,
                                             bool merge, const bool* specified = nullptr);
    /// The reference is to the list at the path in this instance. It loses any sets that were added to it.
    bool RemoveFromListOfFeatureValues(const SettingIdentifier& path, const FeatureId& feature,
                                       ListOfFeaturesSettingsReference& list);

    // Deleting and moving items. They are renumbered, waiting notifications follow them, a list event is raised and the
    // list is reported. Where there is no list, or nothing to delete or move, nothing happens.

    /// The items are named by their positions before the call. One beyond the end raises
    /// `CPExceptionIndexOutOfBounds`, and none is deleted.
    void DeleteSpecificValues(const SettingIdentifier& path, const std::vector<ListOfValuesItemId>& items);
    void DeleteAllValues(const SettingIdentifier& path);
    /// Does nothing unless both items exist.
    void SwapListOfValuesItems(const SettingIdentifier& path, const ListOfValuesItemId& first,
                               const ListOfValuesItemId& second);

    /// True when any item moved. Every sort is stable, so that the order is the same on every system.
    bool StableSortListOfValuesByValue(const SettingIdentifier& path, const AttributeValueLessComparison& isLess);
    bool SortListOfValuesByValue(const SettingIdentifier& path, const AttributeValueLessComparison& isLess) {
        return StableSortListOfValuesByValue(path, isLess);
    }
    /// Orders collections by the value at `member` in each; those where it is missing or unspecified come first.
    bool StableSortListOfValuesOfAttributesByValue(const SettingIdentifier& path, const SettingIdentifier& member);
    bool SortListOfValuesOfAttributesByValue(const SettingIdentifier& path, const SettingIdentifier& member) {
        return StableSortListOfValuesOfAttributesByValue(path, member);
    }

    // Finding the items of a list that are alike. The details are not copied with the instance.

    /// Discards any earlier details of the list.
    void EstablishListOfValuesChangeDetails(const SettingIdentifier& path, const ExcludedSettings& excluded);
    /// Computed on the first request and on demand, and valid until they are established again.
    const ListOfValuesChangeDetails& GetListOfValuesChangeDetails(const SettingIdentifier& path, bool recompute) const;
    ListOfValuesChangeDetails& GetListOfValuesChangeDetails(const SettingIdentifier& path, bool recompute) {
        return const_cast<ListOfValuesChangeDetails&>(
            std::as_const(*this).GetListOfValuesChangeDetails(path, recompute));
    }

    // Copying and comparing.

    void CopyValue(const SettingIdentifier& from, const SettingIdentifier& to) { CopyValue(*this, from, to, true); }
    /// Where there is nothing to copy, a list at `to` is emptied and any other setting, unless it is a capability,
    /// becomes unspecified. So does the target of an unspecified scalar, unless `copyUnspecified` is set.
    void CopyValue(const Settings& source, const SettingIdentifier& from, const SettingIdentifier& to,
                   bool copyUnspecified);
    /// As above, for a value that was already read; null stands for none.
    void CopyValue(std::unique_ptr<AttributeValue> value, const SettingIdentifier& from, const SettingIdentifier& to,
                   bool copyUnspecified);

    /// Writes the specified members of one collection into another, whose other members stay. Does nothing unless both
    /// paths name collections. A missing source counts as empty, so the target is still created.
    void CopyFilteredListOfAttributes(const SettingIdentifier& from, const SettingIdentifier& to,
                                      const ExcludedSettings& excluded);
    /// Writes what is specified at `from`, of any type, over what is at `to`. A missing source does nothing.
    void ApplyFilteredListOfSpecifiedSettings(const SettingIdentifier& from, const SettingIdentifier& to,
                                              const ExcludedSettings& excluded);
    void ApplySpecifiedSettings(const SettingIdentifier& from, const SettingIdentifier& to) {
        ApplyFilteredListOfSpecifiedSettings(from, to, {});
    }
    /// Leaves specified at `to` only what agrees with `from`. Lists need a context with feature policies.
    void IntersectSettings(const SettingIdentifier& from, const SettingIdentifier& to);

    /// Missing and unspecified settings are all equal. Only the values' own flags count.
    bool AreEqualValuesExcept(const SettingIdentifier& a, const SettingIdentifier& b,
                              const ExcludedSettings& excluded) const;
    bool AreEqualValues(const SettingIdentifier& a, const SettingIdentifier& b) const {
        return AreEqualValuesExcept(a, b, {});
    }

    // Reporting `FEAT_CHANGE_VALUE_CHANGED`. Nothing is sent or collected while notifications are not enabled.

    bool AreNotificationsEnabled() const { return m_context.AreNotificationsEnabled(); }
    /// These nest and go in pairs. Prefer a scope guard on the context.
    void DisableNotifications() { m_context.DisableNotifications(); }
    void EnableNotifications() { m_context.EnableNotifications(); }
    void BeginDeferredNotifications() { m_context.BeginDeferredNotifications(); }
    void EndDeferredNotifications() { m_context.EndDeferredNotifications(); }

    void ReportSettingChange(const SettingIdentifier& path);
    void ReportSettingsChanged(SetOfSettingIds paths);
    /// These reach the observers late in the next delivery, after the reports that were not deferred.
    void ReportSettingChangeDeferred(const SettingIdentifier& path);
    void ReportSettingsChangedDeferred(SetOfSettingIds paths);
    void ReportAllSettingsChanged();

    // Undo.

    /// Hangs the tree below the root transactor of a log, which from then on records its changes.
    void SetTransactor(Transactor* parent) { m_root.ProcessParentTransactorChange(parent); }
    /// Reports the list at the path, if there is one, and its children as after a change of its flag.
    void SendRollbackNotificationsForParentListLogicalSpecifiedStateChange(const SettingIdentifier& path);
    /// Adds the members that were specified in the collection as it stood `before` a rollback, if the rollback has
    /// removed or unspecified that collection.
    void CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(const SettingIdentifier& path,
                                                                                const ListOfAttributes& before,
                                                                                SetOfSettingIds& changed) const;

    // The tree itself, for the parts of the library that walk it. Who changes it in this way reports the change.
    //
    // Each look-up starts at any list, allocates nothing and gives null for a path that leads nowhere. It finds
    // unspecified values too, and sets `containerUnspecified`, which it never clears, when a list around what it
    // returns is not specified.

    const ListOfAttributes& GetAttributes() const noexcept {
        return static_cast<const ListOfAttributes&>(*m_root.GetValue());
    }
    ListOfAttributes& GetAttributes() noexcept { return static_cast<ListOfAttributes&>(*m_root.GetValue()); }

    /// Takes the setting at the path out of the tree, the whole list for a list setting, and reports nothing: for a
    /// write into a place that held nothing, which has failed part of the way and must leave nothing behind. The lists
    /// on the way stay.
    void TakeOutSetting(const SettingIdentifier& path);

    // Copies from more general contexts. A read of the capabilities that finds a setting's capability only in a more
    // general context, as a cover's media types in the job's media, copies it down to the setting's own path. Such a
    // copy holds nothing that the printer said of the setting itself: an import takes it out before it reads, so that
    // what the import brings to the general context shows through again. A write at the copy's path, or of a
    // collection around it, makes it a value of the setting's own, and so does any change of what it holds.

    /// Notes the value now at the path as a copy from a more general context.
    void NoteCopiedFromMoreGeneralContext(const SettingIdentifier& path);
    /// What the capabilities of the setting hold, of any type, serves as its own from now on, as a clone's master's.
    void ForgetCopiesFromMoreGeneralContexts(const SettingIdentifier& setting);
    /// Takes out each noted copy that is still one, without a report, and forgets every note. Gives the paths taken
    /// out.
    std::vector<SettingIdentifier> TakeOutCopiesFromMoreGeneralContexts();

    /// Who changes a list of features in the tree keeps its entry here in step.
    SettingsFeatureListCache& GetFeatureListCache() const noexcept { return m_featureLists; }

    /// The list that holds the leaf. For a list setting, with or without an item, that is its own list.
    static const ListValue* FindParentList(const ListValue& start, const SettingIdentifier& path,
                                           bool& containerUnspecified);
    static ListValue* FindParentList(ListValue& start, const SettingIdentifier& path, bool& containerUnspecified) {
        return const_cast<ListValue*>(FindParentList(std::as_const(start), path, containerUnspecified));
    }

    /// The list of a list setting, if its items can have that syntax; `AVTE_UNSPECIFIED` accepts any list.
    static const ListOfValues* GetListOfValuesParentPtr(const ListValue& start, const SettingIdentifier& path,
                                                        AttributeValueEnum itemSyntax, bool& containerUnspecified);
    static ListOfValues* GetListOfValuesParentPtr(ListValue& start, const SettingIdentifier& path,
                                                  AttributeValueEnum itemSyntax, bool& containerUnspecified) {
        return const_cast<ListOfValues*>(
            GetListOfValuesParentPtr(std::as_const(start), path, itemSyntax, containerUnspecified));
    }

    /// The value at the path: the whole list for a list setting without an item, and `start` for the job.
    static const AttributeValue* FindSpecifiedAttributeValuePtr(const ListValue& start, const SettingIdentifier& path,
                                                                bool& containerUnspecified);
    static AttributeValue* FindSpecifiedAttributeValuePtr(ListValue& start, const SettingIdentifier& path,
                                                          bool& containerUnspecified) {
        return const_cast<AttributeValue*>(
            FindSpecifiedAttributeValuePtr(std::as_const(start), path, containerUnspecified));
    }

    /// The attribute of the leaf: item 0 for a list setting without an item, and none for the job.
    static const Attribute* FindSpecifiedLeafAttributePtr(const ListValue& start, const SettingIdentifier& path,
                                                          bool& containerUnspecified);
    /// Raises `CPExceptionFeatureNotFound` in place of giving null.
    static const Attribute& FindSpecifiedLeafAttribute(const ListValue& start, const SettingIdentifier& path,
                                                       bool& containerUnspecified);

    static CXString GetDebugDisplayString(SettingStateEnum state);
    void Dump() const {}

private:
    /// Where a write stands on its way down.
    struct ParentList {
        ListValue* list = nullptr;
        /// A list around `list` is not specified.
        bool containerUnspecified = false;
        /// `list` is that of a list setting, and has just been created and reported.
        bool createdLeafList = false;
        /// The attribute created last. It keeps `list` alive should an observer, on hearing of it, delete it.
        OrvSharedPtr<Attribute> created;
        /// Where the path stands once observers told of what was created on the way have edited the lists it goes
        /// through, or nothing if they have taken it away. Unset while they have left it where it was.
        std::optional<std::optional<SettingIdentifier>> movedTo;

        /// Where the write's `path` stands now, or null once observers have taken it away.
        const SettingIdentifier* Where(const SettingIdentifier& path) const noexcept {
            return !movedTo ? &path : *movedTo ? &**movedTo : nullptr;
        }
    };

    /// How a collection or a list of collections is imported into the stored one.
    struct WriteOptions {
        /// Takes only what is specified, and leaves the rest of the target as it is.
        bool onlyIfSpecified = false;
        const ExcludedSettings* excluded = nullptr;
    };

    /// What has happened to a list whose children are to be reported.
    enum class ListChange { kCreated, kFlagChanged, kRolledBack };

    class Write;

    static SettingStateEnum GetState(const AttributeValue* value, bool containerUnspecified) noexcept;
    template <typename Value, typename Read>
    SettingStateEnum ReadLeaf(const SettingIdentifier& path, Read read) const;
    const ListValue* FindList(const SettingIdentifier& path) const;

    void SetValueHelper(const SettingIdentifier& path, std::unique_ptr<AttributeValue> value, WriteOptions options);
    void SetListOfScalars(const SettingIdentifier& path, const ListOfValues& list);
    void EmptyList(const SettingIdentifier& path);
    /// Imports into the stored list at the path, with the notifications deferred.
    void ImportList(const ListValue& source, const SettingIdentifier& path, bool containerUnspecified,
                    ListValue& target, WriteOptions options);

    /// The most levels that one element of a path stands for: a list of values and its item. The parts of a value
    /// add one level to a path, for which the quick test of `IsWithinMaxDepth` leaves room.
    static constexpr std::size_t kMostLevelsPerElement = 2;

    /// Raises `CPExceptionInvalidArgument` for a setting deeper than `kMaxDepth`.
    static void RequireWithinMaxDepth(const SettingIdentifier& path);
    /// As `FindParentList` from the root, but creates and reports the lists that are missing. Raises
    /// `CPExceptionFeatureNotFound` when the context forbids that, and for a setting deeper than `kMaxDepth`
    /// `CPExceptionInvalidArgument`, before anything changes.
    ParentList CreateParentLists(const SettingIdentifier& path);
    /// As above, but stops at the collection that holds the leaf setting.
    ParentList CreateParentCollections(const SettingIdentifier& path);
    /// A write at the path: a copy there, or in a collection written there, is no longer one.
    void ForgetCopiesWrittenAt(const SettingIdentifier& path);
    /// How a walk treats a list on its way that is not specified: as it is, or, for a write in force, specifies it,
    /// and empties a list of scalar values that it enters for one of its items.
    enum class WayIn : std::uint8_t { kAsItIs, kInForce, kInForceToAnItem };
    class CreatedWay;
    ParentList CreateParentCollections(const SettingIdentifier& path, CreatedWay& created);
    void EnterLeafList(ParentList& position, const NestedAttributeId& key, std::size_t context, WayIn way,
                       CreatedWay& created);
    /// For a write in force: the list at hand, which lies at `pathNow()`, is held by `holder` (if any) in `container`
    /// and is not specified, becomes so. A collection first takes its default; a list of scalar values entered for one
    /// of its items is emptied. Nothing is reported once observers have taken the way away.
    template <typename PathNow>
    void SpecifyOnTheWay(ParentList& position, ListValue& container, const Attribute* holder, const PathNow& pathNow,
                         WayIn way, CreatedWay& created);
    void CreateParent(ParentList& position, const AttributeId& id, std::size_t elements, CreatedWay& created);
    void ApplyListOfAttributesDefaultValueOnCreation(const ParentList& position, std::size_t elements,
                                                     CreatedWay& created);
    void RequireNewAttributesAllowed() const;

    template <typename Value, typename Element, typename Read>
    SettingStateEnum ReadList(const SettingIdentifier& path, std::vector<Element>& elements, Read read) const;
    /// True when that changes whether the list counts as specified.
    static bool SetListFlag(const ParentList& position, const bool* specified);
    void ReportReorderedItems(const SettingIdentifier& path, const ListOfValues::ItemIdChanges& moves);
    void ReportFeatureListChange(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                 const SharedFeatureIdSet& removed);

    /// For a write that changed nothing: a deferred change of the path that has not been released yet goes out now.
    bool ReportPendingChange(const SettingIdentifier& path);
    void ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(const SettingIdentifier& path,
                                                                              const ListValue& list, ListChange change);

    SettingsContext m_context;
    /// Its value is always a collection.
    Attribute m_root;
    mutable SettingsFeatureListCache m_featureLists;
    /// Set by `InForce`, and taken by the first walk down a path after it.
    bool m_nextWriteInForce = false;
    /// Each copy from a more general context, with what it held when it was made.
    std::vector<std::pair<SettingIdentifier, std::unique_ptr<AttributeValue>>> m_copiesFromMoreGeneralContexts;
    mutable std::map<SettingIdentifier, ListOfValuesChangeDetails> m_changeDetails;
};

}  // namespace orvane
