// Writing single values and specified flags.

#include <optional>

#include "Settings/ListItems.h"
#include "Settings/PathStep.h"
#include "orvane/Attributes/AttributeValueFactory.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/CustomAttributeFilter.h"
#include "orvane/Settings/Import/SettingsImporter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

// Shared by ChangeFlag and Import, the two places that open a context for deferred notifications
// of children.
constexpr std::uint32_t kDeferChildrenContextId = 31520;
constexpr std::uint32_t kImportListContextId = 31573;
constexpr const char* kContextName = "Settings::SetValueHelper";

// A list of attributes is a collection, so a list of values whose item syntax passes this test is
// a list of collections or of lists, not of scalars.
bool IsListSyntax(AttributeValueEnum syntax) {
    return syntax == AVTE_LISTOFVALUES || syntax == AVTE_LISTOFATTRIBUTES;
}

// True just for an option that holds a ValueId failing both association tests. Values of other
// types, and options holding another kind of id, give false, so SetValue goes on with them.
bool IsOptionOfAnotherFeature(const AttributeValue& value, const SettingIdentifier& path) {
    const OptionValue* option = value.As<OptionValue>();
    const ValueId* id = option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
    return id != nullptr && !id->IsAssociatedWithThisFeature(path.GetLeafFeatureEnum()) &&
           !id->IsAssociatedWithAnyFeature();
}

// An empty list has no item syntax to contradict the setting, so it qualifies wherever the setting
// itself is scalar. An empty list for a collection setting fails the first test and goes to
// SetValueHelper instead.
bool IsListOfScalarsFor(const ListOfValues& list, const SettingIdentifier& path) {
    return !IsListSyntax(path.GetSetting().GetSyntax()) && (list.IsEmpty() || !IsListSyntax(list.GetItemSyntax()));
}

/// A value that is no list of values also fits a list setting without an item: it is meant for item 0.
bool HasSyntaxOf(const AttributeValue& value, const SettingIdentifier& path) {
    const AttributeValueEnum syntax = path.GetSetting().GetSyntax();
    const ListOfValues* list = value.As<ListOfValues>();
    // When the path stands for the whole list, the setting's syntax describes one item, so the
    // item syntax is compared and not the type of the list value. An empty list fits whatever the
    // syntax.
    if (list != nullptr && NamesWholeList(path)) {
        return list->IsEmpty() || list->GetItemSyntax() == syntax;
    }
    return value.GetAttributeValueType() == syntax;
}

// Decides solely which settings are left out. The policy for unspecified attributes is still open
// on the returned filter, and ImportList sets it next.
std::unique_ptr<AttributeFilter> CreateFilterExcluding(const Settings::ExcludedSettings& excluded,
                                                       const SettingsContext& context) {
    std::unique_ptr<AttributeFilter> filter = context.GetAttributeFilterCreator().CreateAttributeFilter(
        FPE_CUSTOM_FEATURES, context.GetContextParentFilterType(), IOEFE_EXCLUSIVE);
    if (auto* custom = dynamic_cast<CustomAttributeFilter*>(filter.get())) {
        custom->SetExportSettings(excluded, {}, CustomAttributeFilter::E_MATCH_LEAF, /*semtraOnly=*/false, /*depth=*/1,
                                  /*rootAdmitted=*/false);
        custom->SetImportSettings(excluded, {}, CustomAttributeFilter::E_MATCH_LEAF, /*semtraOnly=*/false, /*depth=*/1,
                                  /*rootAdmitted=*/false);
    }
    return filter;
}

}  // namespace

/// One write in progress. Making it walks the path and creates the lists on the way.
class Settings::Write {
public:
    /// What is written. It decides what a list setting without an item stands for.
    enum class Subject { kValue, kWholeList, kFlag };

    Write(Settings& settings, const SettingIdentifier& path, Subject subject);

    // Chooses the branch of a write: Replace or ChangeFlag when true, Create or CreateFromDefault
    // when false. Add sets m_value, so the answer is true once the setting has been created; ask
    // before changing the tree.
    bool SettingExists() const noexcept { return m_value != nullptr; }

    /// Each of these changes the tree and reports what follows from that, but not the setting itself.
    void Create(std::unique_ptr<AttributeValue> value, WriteOptions options);
    void CreateFromDefault(bool specified);
    /// These return false when nothing had to change.
    bool Replace(std::unique_ptr<AttributeValue> value, WriteOptions options);
    bool ChangeFlag(bool specified);

    // Comes last, after the one change, because observers told during that change may have moved
    // the setting or removed it.
    void Report(bool changed);

private:
    void Add(std::unique_ptr<AttributeValue> value);
    /// Where the setting stands now; where it stood, once observers have taken it away.
    const SettingIdentifier& Path() const noexcept { return m_movedTo && *m_movedTo ? **m_movedTo : m_path; }
    void Import(const ListValue& source, WriteOptions options);
    bool NamesItemOfExistingScalarList() const;
    void ForgetFeaturesOfList() const;

    Settings& m_settings;
    // A reference, so the caller's path must outlive the write. It keeps the path as asked for;
    // Path() gives the place after edits by observers.
    const SettingIdentifier& m_path;
    // Members are initialised in the order of their declaration, and m_id is taken from this one,
    // so it has to stay above m_id.
    const PathStep m_leaf;
    const AttributeId& m_id;
    // Has to stay above m_movedTo, which starts from the move recorded while the path was walked.
    ParentList m_position;
    /// Null until the setting exists, and also when the value is the list at `m_position` itself.
    Attribute* m_attribute = nullptr;
    AttributeValue* m_value = nullptr;
    // Affects just the text of the execution context that Import opens.
    bool m_isFromDefault = false;
    /// Taken while the path is walked: an observer told of the write may remove the list before it is reported.
    bool m_isItemOfListOfFeatures = false;
    bool m_isItemOfListOfCollections = false;
    /// Where a new item stands once the observers told of its coming have edited its list, or nothing if they have
    /// taken it away again. Unset while they have left it where it was.
    std::optional<std::optional<SettingIdentifier>> m_movedTo;
};

// A whole list needs its parent collections alone, whereas a single value or a flag needs the
// parent lists as well. The walk happens before anything is compared, so lists created on the way
// are there even if the write then finds nothing to change.
Settings::Write::Write(Settings& settings, const SettingIdentifier& path, Subject subject)
    : m_settings(settings),
      m_path(path),
      m_leaf(path),
      m_id(subject == Subject::kWholeList ? m_leaf.GetKey().GetLeafAttributeId() : m_leaf.GetId()),
      m_position(subject == Subject::kWholeList ? settings.CreateParentCollections(path)
                                                : settings.CreateParentLists(path)),
      m_movedTo(m_position.movedTo) {
    if (const ListOfValues* list = m_position.list->As<ListOfValues>();
        list != nullptr && m_path.IsLeafAListOfValuesItemId() && IsSettingAListOfFeatures(WithoutLeafItem(m_path))) {
        m_isItemOfListOfFeatures = true;
        m_isItemOfListOfCollections = list->GetItemSyntax() == AVTE_LISTOFATTRIBUTES;
    }
    // A flag may always stand for the container itself. A value may do so only when the leaf key
    // is not nested; otherwise it is meant for an item inside the list.
    const bool meansContainer = subject == Subject::kFlag || !m_leaf.GetKey().IsNested();
    if (meansContainer && m_leaf.NamesItsContainer(path)) {
        // m_attribute stays null here. That holds because Replace goes through m_attribute only
        // for a value that is not a list, and this one is the list.
        m_value = m_position.list;
        return;
    }
    // A child that is not found leaves both pointers null, and SettingExists then reports false.
    m_attribute = FindChild(*m_position.list, m_id, m_position.containerUnspecified);
    m_value = m_attribute != nullptr ? m_attribute->GetValue() : nullptr;
}

void Settings::Write::Create(std::unique_ptr<AttributeValue> value, WriteOptions options) {
    // Comes before the tree is touched, so a refusal here leaves no attribute behind.
    m_settings.RequireNewAttributesAllowed();
    if (!value->IsList()) {
        Add(std::move(value));
        return;
    }
    // A list goes in empty first and is filled by Import afterwards. That way its children pass
    // the filter of ImportList, and immediate observers hear of the list before it is filled.
    Add(AttributeValueFactory::CreateAttributeValue(value->GetAttributeValueType()));
    // False when an observer has taken the new list away during Add; there is then no place left
    // to import into.
    if (!m_movedTo || *m_movedTo) {
        Import(value->GetListValue(), options);
    }
}

void Settings::Write::CreateFromDefault(bool specified) {
    m_settings.RequireNewAttributesAllowed();
    std::unique_ptr<AttributeValue> value = m_settings.m_context.GetSettingsDefaultAttributeValue(m_path, true);
    value->SetIsSpecified(specified);
    // Set before Create, because Create may reach Import, which reads it.
    m_isFromDefault = true;
    Create(std::move(value), {});
}

// A list is imported into the existing list and counts as changed without a comparison, while a
// scalar equal to the stored one counts as unchanged. A value that is no list leaves an existing
// list as it is and returns false.
bool Settings::Write::Replace(std::unique_ptr<AttributeValue> value, WriteOptions options) {
    if (m_value->IsList()) {
        if (value->IsList()) {
            Import(value->GetListValue(), options);
        }
        return value->IsList();
    }
    if (m_value->IsEqual(*value)) {
        return false;
    }
    // m_value is not read again after this: Report, which follows, works from the path and the
    // flags taken during the walk.
    m_attribute->SetValue(std::move(value));
    return true;
}

bool Settings::Write::ChangeFlag(bool specified) {
    if (m_value->IsSpecified() == specified) {
        return false;
    }
    // An option that may not yet be marked specified gets the setting's default value first, so
    // that the flag does not end up on a value that was never chosen.
    const bool isOptionNeverChosen = specified && !m_value->OkToSetToSpecified();
    if (isOptionNeverChosen) {
        m_value->Assign(*m_settings.m_context.GetSettingsDefaultAttributeValue(m_path, false));
    }
    // Follows the assignment, so the requested flag stands whatever Assign did to it.
    m_value->SetIsSpecified(specified);

    // Children are reported only for a list that is still in place and whose container is
    // specified. Below an unspecified container, the flag of the list alone does not trigger
    // reports for them.
    if (m_value->IsList() && !m_position.containerUnspecified && (!m_movedTo || *m_movedTo)) {
        const BasicExecutionContext reporting(kDeferChildrenContextId, kContextName, [&] {
            return formatToCXString(
                "Notifications now deferred for children of a list that has experienced a 'specified' state change: %s",
                m_path.GetDumpDisplayString());
        });
        m_settings.ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(Path(), m_value->GetListValue(),
                                                                                        ListChange::kFlagChanged);
    }
    return true;
}

void Settings::Write::Report(bool changed) {
    if (m_movedTo && !*m_movedTo) {
        return;  // Nobody is told of an item that is no longer there.
    }
    const SettingIdentifier& path = Path();
    // Cached features are dropped before the report, so that an observer asking for them while it
    // is being told does not get the old set. Without a change, a pending report may still go out;
    // if there is none, the list is not reported either.
    if (changed) {
        ForgetFeaturesOfList();
        m_settings.ReportSettingChange(path);
    } else if (!m_settings.ReportPendingChange(path)) {
        return;
    }
    // A list of scalars is observed as a whole.
    if (NamesItemOfExistingScalarList()) {
        m_settings.ReportSettingChange(WithoutLeafItem(path));
    }
}

void Settings::Write::Add(std::unique_ptr<AttributeValue> value) {
    // Read before any observer runs, since an observer may remove the list that m_position points
    // to.
    const bool isItem = m_position.list->GetAttributeValueType() == AVTE_LISTOFVALUES;
    OrvSharedPtr<Attribute> attribute = MakeShared<Attribute>(m_id, std::move(value));
    m_attribute = &m_position.list->AddAttribute(attribute);
    m_value = m_attribute->GetValue();
    // Keeps a shared reference beyond this function, so an observer that takes the attribute out
    // of its list does not free it while the write still points to it.
    m_position.created = std::move(attribute);

    if (m_movedTo && !*m_movedTo) {
        return;  // Observers told of the lists created on the way have taken them away.
    }
    // This may refer to the path inside m_movedTo, so it must not be used after m_movedTo is
    // emplaced below.
    const SettingIdentifier& path = Path();
    const auto reportCreation = [&] {
        if (m_value->IsList()) {
            m_settings.ReportNewlySpecifiedParentAndLogicalSpecifiedStateChangesForChildren(
                path, m_value->GetListValue(), ListChange::kCreated);
        }
        if (isItem) {
            m_settings.ReportSettingChange(WithoutLeafItem(path));
        }
    };
    // Without immediate observers nobody can edit the list during the report, so there is no move
    // to follow.
    if (!m_settings.m_context.MayObserversHearAtOnce()) {
        reportCreation();
        return;
    }
    // Immediate observers hear of the new list or item at once, and may edit the list before the write reports the
    // setting itself; the path of that report follows their edits.
    SetOfSettingIds reported;
    SettingIdentifier normalised = path;
    // Gives the parent lists on the path their item ids, so that the comparison after the report
    // is made between paths of the same form.
    normalised.EnsureParentListOfValuesHaveItemIds();
    reported.InsertSetting(normalised);
    m_settings.m_context.FollowListEdits(reported);
    // Declared after `reported`, so it runs before that set is destroyed, also when an observer
    // throws; the context holds on to the set until then.
    const ScopeExit stopFollowing([&] { m_settings.m_context.StopFollowingListEdits(reported); });
    reportCreation();
    if (reported.IsEmpty()) {
        // Sets the outer optional and leaves the inner one empty, which is how Create, ChangeFlag
        // and Report recognise an item that is gone.
        m_movedTo.emplace();
    } else if (!reported.Contains(normalised)) {
        // One path was inserted, so the first element is the item's new place. For example, an
        // item added at index 2 stands at index 1 once an observer has deleted item 0.
        m_movedTo.emplace(*reported.begin());
    }
}

void Settings::Write::Import(const ListValue& source, WriteOptions options) {
    const BasicExecutionContext importing(kImportListContextId, kContextName, [&] {
        return formatToCXString("%s%ld immediate children",
                                m_isFromDefault ? "Default list value from GetSettingsDefaultAttributeValue(). "
                                                : "List value supplied by caller. ",
                                source.GetSize());
    });
    const BasicExecutionContext deferring(kDeferChildrenContextId, kContextName, [&] {
        return formatToCXString(
            "Notifications now deferred for children of a list that we import in SetValueHelper(): %s",
            m_path.GetDumpDisplayString());
    });
    // Both contexts above stay open during this call. The import works at the current path, while
    // the context text names the path as the caller gave it.
    m_settings.ImportList(source, Path(), m_position.containerUnspecified, m_value->GetListValue(), options);
}

/// An item of a list of features names another feature, or one more, from now on.
void Settings::Write::ForgetFeaturesOfList() const {
    if (m_isItemOfListOfFeatures) {
        ForgetCachedFeatures(m_settings, Path(), m_isItemOfListOfCollections);
    }
}

bool Settings::Write::NamesItemOfExistingScalarList() const {
    // A list created by this same write is left out, and so is an item whose syntax is itself a
    // list.
    return m_path.IsLeafAListOfValuesItemId() && m_leaf.GetKey().IsNested() && !m_position.createdLeafList &&
           !IsListSyntax(m_path.GetSetting().GetSyntax());
}

void Settings::SetValue(const SettingIdentifier& path, std::unique_ptr<AttributeValue> value) {
    // Null is tested first because the second test dereferences the value. In both cases nothing
    // is written and nobody is told.
    if (value == nullptr || IsOptionOfAnotherFeature(*value, path)) {
        return;
    }
    const ListOfValues* list = value->As<ListOfValues>();
    if (list != nullptr && IsListOfScalarsFor(*list, path)) {
        SetListOfScalars(path, *list);
    } else {
        SetValueHelper(path, std::move(value), {});
    }
}

void Settings::SetValueHelper(const SettingIdentifier& path, std::unique_ptr<AttributeValue> value,
                              WriteOptions options) {
    // Tested before the Write is made, since making it would already create lists along the path
    // for a value that cannot be stored there.
    if (!HasSyntaxOf(*value, path)) {
        return;
    }
    // A collection is a list of attributes and not a ListOfValues, so it is written as a plain
    // value.
    const bool isWholeList = value->As<ListOfValues>() != nullptr && NamesWholeList(path);
    Write write(*this, path, isWholeList ? Write::Subject::kWholeList : Write::Subject::kValue);
    if (write.SettingExists()) {
        write.Report(write.Replace(std::move(value), options));
    } else {
        write.Create(std::move(value), options);
        write.Report(true);
    }
}

// A missing setting is created from its default even when `specified` is false. The unnamed last
// parameter has no effect.
void Settings::SetIsSpecified(const SettingIdentifier& path, bool specified, bool) {
    Write write(*this, path, Write::Subject::kFlag);
    if (write.SettingExists()) {
        write.Report(write.ChangeFlag(specified));
    } else {
        write.CreateFromDefault(specified);
        write.Report(true);
    }
}

void Settings::SetListOfScalars(const SettingIdentifier& path, const ListOfValues& list) {
    // A local copy, because both helpers take the flag by address.
    const bool specified = list.IsSpecified();
    if (IsSettingAListOfFeatures(path)) {
        SetOrMergeListOfFeatureValuesHelper(path, CollectFeatures(&list), /*merge=*/false, &specified);
        return;
    }
    ListOfValues::Values values;
    values.reserve(list.GetSize());
    for (const Attribute& item : list) {
        // The caller keeps its list, so the items are cloned rather than moved out of it.
        values.push_back(item.GetValue()->Clone());
    }
    SetOrMergeListOfValuesHelper(path, values, /*merge=*/false, &specified);
}

void Settings::ImportList(const ListValue& source, const SettingIdentifier& path, bool containerUnspecified,
                          ListValue& target, WriteOptions options) {
    // Holds back notifications while the children are written one by one, so they are released
    // after the import and not in the middle of it.
    SettingsNotificationsDeferrer deferral(m_context);
    std::unique_ptr<AttributeFilter> filter = options.excluded != nullptr
                                                  ? CreateFilterExcluding(*options.excluded, m_context)
                                                  : m_context.CreateAllFeaturesFilter();
    // The importer is given the same choice again below; the two have to agree.
    filter->SetUnspecifiedAttributesPolicy(options.onlyIfSpecified ? AttributeFilter::E_ALLOW_ONLY_SPECIFIED
                                                                   : AttributeFilter::E_ALLOW_ANY_UNSPECIFIED);
    SettingsImporter(std::move(filter), *this, path, containerUnspecified, target)
        .ImportSettings(source, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                        AttributeTranslator::E_ACTION_REPLACE, options.onlyIfSpecified);
    deferral.StopDeferringNotifications();
}

void Settings::DeleteValue(const SettingIdentifier& path) {
    // The index of the path's last list item selects what is deleted, so one item goes and the
    // other items of the list are not named.
    DeleteSpecificValues(path, {ListOfValuesItemId(path.GetLeafListOfValuesItemIdIndex())});
}

void Settings::SetOptionValue(const SettingIdentifier& path, const ValueId& value, bool specified) {
    auto option = std::make_unique<OptionValue>(value);
    // The flag is set on the new value before the write, so value and flag arrive together instead
    // of through a second call to SetIsSpecified.
    option->SetIsSpecified(specified);
    SetValue(path, std::move(option));
}

void Settings::SetIntegerValue(const SettingIdentifier& path, std::int32_t value) {
    // Like the other typed setters, this relies on SetValueHelper to compare syntaxes: an integer
    // for a setting of another syntax is dropped without an error.
    SetValue(path, std::make_unique<IntegerValue>(value));
}

void Settings::SetDimensionValue(const SettingIdentifier& path, const Dimension& value) {
    SetValue(path, std::make_unique<DimensionValue>(value));
}

void Settings::SetStringValue(const SettingIdentifier& path, const CXString& value) {
    SetValue(path, std::make_unique<StringValue>(value));
}

void Settings::SetBooleanValue(const SettingIdentifier& path, bool value) {
    SetValue(path, std::make_unique<BooleanValue>(value));
}

void Settings::SetBytesValue(const SettingIdentifier& path, const ByteBuffer& value) {
    SetValue(path, std::make_unique<BytesValue>(value));
}

void Settings::SetDateTimeValue(const SettingIdentifier& path, const UtcTime& value) {
    SetValue(path, std::make_unique<DateTimeValue>(value));
}

void Settings::SetRangeValues(const SettingIdentifier& path, std::int32_t lower, std::int32_t upper) {
    // Both bounds travel in one value, so they are compared, stored and reported together.
    SetValue(path, std::make_unique<RangeOfIntegerValue>(lower, upper));
}

void Settings::SetDimensionRangeValues(const SettingIdentifier& path, const Dimension& lower, const Dimension& upper) {
    SetValue(path, std::make_unique<RangeOfDimensionValue>(lower, upper));
}

void Settings::SetResolutionValues(const SettingIdentifier& path, std::int32_t crossFeed, std::int32_t feed,
                                   std::int32_t units) {
    SetValue(path, std::make_unique<ResolutionValue>(crossFeed, feed, units));
}

void Settings::SetPageSizeValues(const SettingIdentifier& path, const Dimension& width, const Dimension& height) {
    SetValue(path, std::make_unique<PageSizeValue>(width, height));
}

}  // namespace orvane
