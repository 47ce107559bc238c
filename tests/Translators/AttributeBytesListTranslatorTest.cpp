/*
 * Tests the translator that turns settings into binary attribute lists and reads such lists back.
 * Describe renders a list as text for comparing, and Entry, List, Collection and Items build lists
 * by hand, including ones that fit no setting. BinaryLists works on bare settings through Export
 * and Import, while BinaryListsOfTheHost goes through the example host with its capabilities,
 * defaults and saved settings. The recurring rule is that an entry which does not fit is passed
 * over and reading goes on, while an exception from a filter, or from a value without a binary
 * form, reaches the caller.
 */
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "Testing/FreshThread.h"
#include "Testing/HostFixture.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Settings/IExportSettingsHandler.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A readable form of a list: "{FEAT_COPIES=3, ~FEAT_JOB_NAME="memo", FEAT_FINISHINGS=[[0]=VAL_..., ...]}". Braces
// hold the members of a collection, brackets the items of a list; a tilde marks an entry that is not specified.

std::string Describe(const AttributeBytesList& list, bool isCollection = true);

// Enumerated ids print as bare names, while ids that carry a name print it in quotes after
// "feature" or "value", so the text tells which way a setting travelled. std::visit needs a
// matching overload for each alternative of the id, so a new kind of id does not compile until it
// has one here.
std::string Describe(const AttributeBytesId& id) {
    struct Visitor {
        std::string operator()(const AttributeBytesFeatureId& by) const {
            return FeatureId::GetFeatureEnumString(static_cast<tagFeatureEnum>(by.feature)).ToUtf8();
        }
        std::string operator()(const AttributeBytesNewFeatureId& by) const {
            return "feature \"" + by.featureName.ToUtf8() + "\"";
        }
        std::string operator()(const AttributeBytesCapabilityId& by) const {
            return FeatureId::GetFeatureEnumString(static_cast<tagFeatureEnum>(by.feature)).ToUtf8() + "/" +
                   std::to_string(by.capabilityType);
        }
        std::string operator()(const AttributeBytesNewCapabilityId& by) const {
            return "feature \"" + by.featureName.ToUtf8() + "\"/" + std::to_string(by.capabilityType);
        }
        std::string operator()(const AttributeBytesListOfValuesItemId& by) const {
            return "[" + std::to_string(by.index) + "]";
        }
        std::string operator()(const AttributeBytesValueId& by) const {
            return ValueId::GetValueEnumString(static_cast<tagValueEnum>(by.value)).ToUtf8();
        }
        std::string operator()(const AttributeBytesNewValueId& by) const {
            return "value \"" + by.keyword.ToUtf8() + "\"";
        }
    };
    return std::visit(Visitor{}, id);
}

// Blobs print their size alone, lengths and times a fixed word, so two lists with the same text
// may still differ in those values. Compare the lists themselves where that matters. A resolution
// prints as cross-feed, feed direction and units, as in "600x1200 units 3".
std::string Describe(const AttributeBytesValue& value) {
    struct Visitor {
        std::string operator()(const AttributeBytesOptionValue& option) const { return Describe(option.value); }
        std::string operator()(const AttributeBytesIntegerValue& integer) const {
            return std::to_string(integer.value);
        }
        std::string operator()(const AttributeBytesStringValue& text) const {
            return "\"" + text.value.ToUtf8() + "\"";
        }
        std::string operator()(const AttributeBytesBooleanValue& flag) const { return flag.value ? "true" : "false"; }
        std::string operator()(const AttributeBytesRangeValue& range) const {
            return std::to_string(range.lower) + ".." + std::to_string(range.upper);
        }
        std::string operator()(const AttributeBytesResolutionValue& resolution) const {
            return std::to_string(resolution.crossFeed) + "x" + std::to_string(resolution.feedDirection) + " units " +
                   std::to_string(resolution.units);
        }
        std::string operator()(const AttributeBytesDataBlobValue& blob) const {
            return std::to_string(blob.value.size()) + " bytes";
        }
        std::string operator()(const AttributeBytesListValue& list) const {
            return Describe(list.members, list.kindOfList == AttributeBytesListValue::Kind::kCollection);
        }
        std::string operator()(const AttributeBytesDimensionValue&) const { return "length"; }
        std::string operator()(const AttributeBytesRangeOfDimensionValue&) const { return "lengths"; }
        std::string operator()(const AttributeBytesDateTimeValue&) const { return "time"; }
    };
    return std::visit(Visitor{}, value);
}

std::string Describe(const AttributeBytesList& list, bool isCollection) {
    std::string text;
    const char* separator = "";
    for (const AttributeBytes& entry : list) {
        text += std::exchange(separator, ", ");
        text += (entry.isSpecified ? "" : "~") + Describe(entry.id) + "=" + Describe(entry.value);
    }
    return isCollection ? "{" + text + "}" : "[" + text + "]";
}

AttributeBytes Entry(AttributeBytesId id, AttributeBytesValue value, bool isSpecified = true) {
    return {std::move(id), std::move(value), isSpecified};
}

// Copies the entries, because the elements of an initializer list are const and cannot be moved
// from. Append throws CPExceptionInvalidArgument when an entry nests too deep, so a list can fail
// here, before it reaches the translator.
AttributeBytesRawList List(std::initializer_list<AttributeBytes> entries) {
    AttributeBytesRawList list;
    for (const AttributeBytes& entry : entries) {
        list.Append(entry);
    }
    return list;
}

// Marks the entry itself as specified, through the default of Entry. Collection and Items differ
// in the kind alone and take members of any shape, which lets the tests give a setting the wrong
// kind of list.
AttributeBytes Collection(AttributeBytesId id, std::initializer_list<AttributeBytes> members) {
    return Entry(std::move(id), AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, List(members)});
}

AttributeBytes Items(AttributeBytesId id, std::initializer_list<AttributeBytes> items) {
    return Entry(std::move(id), AttributeBytesListValue{AttributeBytesListValue::Kind::kListOfValues, List(items)});
}

AttributeBytesFeatureId Feature(tagFeatureEnum feature) {
    return {feature};
}

AttributeBytesListOfValuesItemId Item(std::uint32_t index) {
    return {index};
}

AttributeBytesIntegerValue Integer(std::int32_t value) {
    return {value};
}

/// Admits every setting, but fails with something that is no standard exception when it is asked about one.
class FailingFilter final : public AttributeFilter {
public:
    FailingFilter(const FeaturePolicies& policies, tagFeatureEnum failing)
        : AttributeFilter("FailingFilter", policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, E_ALLOW_ANY_UNSPECIFIED),
          m_failing(failing) {}

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<FailingFilter>(*this); }
    bool IsIncludedForExport(const SettingIdentifier&) const override { return true; }
    bool IsIncludedForImport(const SettingIdentifier& setting) const override {
        if (setting.GetLeafFeatureEnum() == m_failing) {
            throw m_failing;
        }
        return true;
    }

private:
    tagFeatureEnum m_failing;
};

class BinaryLists : public SettingsFixture {
protected:
    using Policy = AttributeFilter::UnspecifiedAttributesPolicyEnum;

    // The default policy lets unspecified entries through, so that a tree can be compared in full.
    // The caller owns the filter and hands it on to a translator.
    std::unique_ptr<AttributeFilter> AllFeatures(Policy policy = AttributeFilter::E_ALLOW_ANY_UNSPECIFIED) {
        std::unique_ptr<AttributeFilter> filter = m_settings.GetSettingsContext().CreateAllFeaturesFilter();
        filter->SetUnspecifiedAttributesPolicy(policy);
        return filter;
    }

    AttributeBytesRawList Export(const Settings& settings, Policy policy = AttributeFilter::E_ALLOW_ANY_UNSPECIFIED) {
        return AttributeBytesListTranslator(AllFeatures(policy), const_cast<Settings&>(settings))
            .ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);
    }

    // Reads with the filter of all features, whatever else the test chooses. The defaults are
    // REPLACE and internal data; a test of the other actions or of outside data has to pass them.
    void Import(
        Settings& settings, const AttributeBytesList& list,
        AttributeTranslator::ImportListOfValuesActionEnum action = AttributeTranslator::E_ACTION_REPLACE,
        AttributeTranslator::SourceOfTranslatorDataEnum source = AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION) {
        AttributeBytesListTranslator(AllFeatures(), settings).ImportSettings(list, source, action);
    }

    static ListOfValues Integers(std::initializer_list<std::int32_t> numbers) {
        ListOfValues list;
        for (const std::int32_t number : numbers) {
            list.AddAttributeValue(IntegerValue(number));
        }
        return list;
    }

    // A second tree for reading back, separate from m_settings, so that what an import brings
    // cannot be mistaken for what was there.
    Settings m_other{MakeContext({.instance = SETTINGS_TEMP})};
};

// Pins the layout: members in the order in which they were set, a tilde on the name marked
// unspecified, items numbered by position, and page exceptions as a list of collections. Writing
// copies at position 0 of a list that is not there yet creates the list and the item.
TEST_F(BinaryLists, EachSettingBecomesOneEntryAndListsNestTheirMembers) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    m_settings.SetIsSpecified(FEAT_JOB_NAME, false);
    m_settings.SetValue(FEAT_PRINTER_RESOLUTION, ResolutionValue(600, 1200, ResolutionValue::kDotsPerInch));
    m_settings.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({3, 5}));
    m_settings.SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_MEDIA_COLOR_BLUE);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);

    EXPECT_EQ(Describe(Export(m_settings)),
              "{FEAT_COPIES=3, ~FEAT_JOB_NAME=\"memo\", FEAT_PRINTER_RESOLUTION=600x1200 units 3, "
              "FEAT_PAGES_PER_SUBSET_SEMTRA=[[0]=3, [1]=5], FEAT_MEDIA_COL={FEAT_MEDIA_COLOR=VAL_MEDIA_COLOR_BLUE}, "
              "FEAT_PAGE_EXCEPTION=[[0]={FEAT_COPIES=2}]}");
}

// The four settings differ in where the unspecified mark sits: on a scalar, on a collection, on a
// collection's member, and on a member of a list item. Each policy in the table lets through more
// than the one before. Under the first even FEAT_TRC is absent, though it is itself specified,
// because its one member is not. The second adds the unspecified FEAT_PROOF_PRINT for its
// specified copies, the third adds FEAT_COPIES and FEAT_TRC, and the last adds the list item.
TEST_F(BinaryLists, ThePolicyDecidesWhichUnspecifiedSettingsTravel) {
    m_settings.SetIntegerValue(FEAT_COPIES, 1);
    m_settings.SetIsSpecified(FEAT_COPIES, false);
    m_settings.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_COPIES}, 2);
    m_settings.SetIsSpecified(FEAT_PROOF_PRINT, false);
    m_settings.SetIntegerValue({FEAT_TRC, FEAT_COPIES}, 4);
    m_settings.SetIsSpecified({FEAT_TRC, FEAT_COPIES}, false);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 3);
    m_settings.SetIsSpecified({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, false);

    const std::pair<Policy, std::string> cases[] = {
        {AttributeFilter::E_ALLOW_ONLY_SPECIFIED, "{}"},
        {AttributeFilter::E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN, "{~FEAT_PROOF_PRINT={FEAT_COPIES=2}}"},
        {AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV,
         "{~FEAT_COPIES=1, ~FEAT_PROOF_PRINT={FEAT_COPIES=2}, FEAT_TRC={~FEAT_COPIES=4}}"},
        {AttributeFilter::E_ALLOW_ANY_UNSPECIFIED,
         "{~FEAT_COPIES=1, ~FEAT_PROOF_PRINT={FEAT_COPIES=2}, FEAT_TRC={~FEAT_COPIES=4}, "
         "FEAT_PAGE_EXCEPTION=[[0]={~FEAT_COPIES=3}]}"},
    };
    for (const auto& [policy, expected] : cases) {
        EXPECT_EQ(Describe(Export(m_settings, policy)), expected) << "policy " << policy;
    }
}

TEST_F(BinaryLists, APageSizeFailsTheWholeExport) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    // No feature holds a page size, but a tree may.
    m_settings.GetAttributes().AddAttribute(MakeShared<Attribute>(
        FeatureId(FEAT_JOB_NAME),
        std::make_unique<PageSizeValue>(Dimension(8.5, Dimension::kInches), Dimension(11.0, Dimension::kInches))));
    // One value without a binary form fails the export as a whole; the valid copies=3 does not
    // come out as a shorter list.
    EXPECT_THROW(Export(m_settings), CPExceptionUnhandledSyntax);
}

TEST_F(BinaryLists, AnExportReadsBackAsTheSameTree) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_settings.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({3, 5, 3}));
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    m_settings.SetIsSpecified(FEAT_JOB_NAME, false);
    m_settings.SetValue(FEAT_JOB_PASSWORD, BytesValue(ByteBuffer("1234")));
    m_settings.SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_MEDIA_COLOR_BLUE);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES}, 2);
    m_settings.SetIsSpecified({FEAT_PAGE_EXCEPTION, 0}, false);
    // Other values in the target make REPLACE prove itself: copies has to go from 9 to 3, and [7]
    // has to become [3, 5, 3], with the 7 gone and the repeated 3 kept.
    m_other.SetIntegerValue(FEAT_COPIES, 9);
    m_other.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({7}));

    const ByteBuffer stored = Export(m_settings).ToBytes();
    Import(m_other, AttributeBytesRawList::FromBytes(stored));

    EXPECT_EQ(Show(m_other), Show(m_settings));
}

TEST_F(BinaryLists, RunTimeNumbersTravelByNameAndAreDefinedAgainWhereTheyAreUnknown) {
    const tagFeatureEnum privateFeature = FEAT_PRIV_UI_ANNOTATION_PREVIEW_COLOR;
    // The value is made at run time, so its number means nothing elsewhere; the list has to carry
    // the keyword "teal" and the feature's name.
    const ValueId teal = ValueId::CreateNewValue(privateFeature, L"teal");
    m_settings.SetOptionValue(privateFeature, teal);
    const AttributeBytesRawList list = Export(m_settings);
    ASSERT_EQ(Describe(list), "{feature \"qdrv-priv-annotation-preview-color\"=value \"teal\"}");

    std::string imported;
    // The import runs on a thread of its own, where teal is meant to be unknown. Changes, events,
    // policies and filters are declared before the settings whose context is made from them, so
    // they are destroyed after it. The result leaves as a string, since the settings die with the
    // lambda.
    OnFreshThread([&] {
        FeatureChangeObserverManager changes{L"Changes"};
        EventObserverManager events{L"Events"};
        PlainFeaturePolicies policies;
        StoreFilterCreator filters{policies};
        Settings settings(SettingsContext(SETTINGS_CURRENT, changes, events, filters, nullptr, nullptr, &policies,
                                          nullptr, nullptr, true, IOECONTEXT_INCLUSIVE, true, false,
                                          DEFAULT_SETTINGS_ACTIVE));
        AttributeBytesListTranslator(settings.GetSettingsContext().CreateAllFeaturesFilter(), settings)
            .ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                            AttributeTranslator::E_ACTION_REPLACE);
        imported = Show(settings);
    });
    EXPECT_EQ(imported, "{qdrv-priv-annotation-preview-color=teal}");
}

TEST_F(BinaryLists, EntriesThatDoNotFitTheirSettingArePassedOverAndTheRestIsRead) {
    m_settings.SetIntegerValue({FEAT_BACK_COVER, FEAT_COPIES}, 2);
    m_settings.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({1}));
    const AttributeBytesRawList list = List({
        Entry(Feature(static_cast<tagFeatureEnum>(99999)), Integer(1)),     // no such feature
        Entry(Feature(static_cast<tagFeatureEnum>(261)), Integer(1)),       // a deprecated number
        Entry(AttributeBytesNewFeatureId{L"no-such-feature"}, Integer(1)),  // no such name
        Entry(AttributeBytesNewCapabilityId{L"copies", 1}, Integer(1)),     // no such capability
        Entry(AttributeBytesValueId{VAL_SIDES_ONE_SIDED}, Integer(1)),      // a value names no setting
        Entry(Item(0), Integer(1)),                                         // an item among members
        Entry(Feature(FEAT_JOB_NAME), AttributeBytesOptionValue{AttributeBytesValueId{-5}}),  // no such value
        Entry(Feature(FEAT_BACK_COVER), Integer(7)),                                      // a scalar for a collection
        Collection(Feature(FEAT_COPIES), {Entry(Feature(FEAT_COPIES), Integer(1))}),      // a list for a scalar
        Collection(Feature(FEAT_PAGES_PER_SUBSET_SEMTRA), {Entry(Item(0), Integer(1))}),  // the wrong kind of list
        Items(Feature(FEAT_PAGE_EXCEPTION), {Entry(Feature(FEAT_COPIES), Integer(1)),     // a member among items
                                             Entry(Item(40000), Integer(1)),              // past the last position
                                             Collection(Item(0), {Entry(Feature(FEAT_COPIES), Integer(4))})}),
        Items(Feature(FEAT_PAGES_PER_SUBSET_SEMTRA),
              {Entry(Item(0), Integer(5)), Entry(Item(1), AttributeBytesStringValue{L"six"}),  // mixed items
               Entry(Item(2), Integer(7))}),
        Entry(Feature(FEAT_COPIES), Integer(3)),
    });

    Import(m_settings, list);

    // Follow the survivors. The back cover loses its copies=2 and stays as an empty, unspecified
    // collection. The subsets take 5 and 7 from the mixed list, so the 7 sent as item 2 lands at
    // position 1. The page exceptions keep the one item that is a collection at a valid position.
    // copies=3 is read although an earlier entry for copies was a misfit, so a refused entry does
    // not close its setting.
    EXPECT_EQ(Show(m_settings), "{~cover-back={}, pages-per-subset=[5, 7], page-overrides=[{copies=4}], copies=3}");
}

// The same option value, naming the feature copies, meets three targets. Supported features takes
// it next to sides. Supported values is a list of values and drops it, which leaves one-sided
// alone. The plain sides setting stays missing; it gets neither a default nor an empty value.
TEST_F(BinaryLists, AnOptionNamesAFeatureOnlyInAListOfFeatures) {
    const AttributeBytesOptionValue copies{Feature(FEAT_COPIES)};
    const AttributeBytesOptionValue oneSided{AttributeBytesValueId{VAL_SIDES_ONE_SIDED}};
    const AttributeBytesRawList list = List({
        Items(AttributeBytesCapabilityId{FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES},
              {Entry(Item(0), AttributeBytesOptionValue{Feature(FEAT_SIDES_IMAGED)}), Entry(Item(1), copies)}),
        Items(AttributeBytesCapabilityId{FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES},
              {Entry(Item(0), oneSided), Entry(Item(1), copies)}),
        Entry(Feature(FEAT_SIDES_IMAGED), copies),
    });

    Import(m_settings, list);

    EXPECT_EQ(Show(m_settings, SettingIdentifier(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES)), "[sides, copies]");
    EXPECT_EQ(Show(m_settings, SettingIdentifier(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES)), "[one-sided]");
    EXPECT_EQ(Show(m_settings, SettingIdentifier(FEAT_SIDES_IMAGED)), "missing");
}

TEST_F(BinaryLists, AFailureReachesTheCallerAfterWhatWasReadUntilThenIsReported) {
    m_settings.SetIntegerValue(FEAT_COPIES, 1);
    RecordingObserver observer;
    ObserveAll(observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    const AttributeBytesRawList list = List({Entry(Feature(FEAT_COPIES), Integer(3)),
                                             Entry(Feature(FEAT_JOB_NAME), AttributeBytesStringValue{L"memo"}),
                                             Entry(Feature(FEAT_MEDIA_WEIGHT), Integer(90))});

    // Built here and not through Import, which would use the filter of all features.
    AttributeBytesListTranslator translator(std::make_unique<FailingFilter>(m_policies, FEAT_JOB_NAME), m_settings);
    // The filter throws on the second of three entries: copies=3 is already in the tree, the job
    // name is not, and the media weight after it is not reached.
    EXPECT_THROW(translator.ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                                           AttributeTranslator::E_ACTION_REPLACE),
                 tagFeatureEnum);
    Flush();

    EXPECT_EQ(Show(m_settings), "{copies=3}");
    EXPECT_THAT(observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(BinaryLists, AListTakesNoItemBeyondTheLastPositionThatAPathCanName) {
    // Every entry names position 0: an item's place is the end of its list, whatever the entry says.
    AttributeBytesRawList items;
    // Positions run from 0 to the largest index, which makes room for one more item than that
    // number. The loop adds two beyond that: if the largest index were 9, it would send 12 items
    // and 10 would be kept.
    for (std::uint32_t item = 0; item < SettingPathElement::kLargestItemIndex + 3; ++item) {
        items.Append(Entry(Item(0), Integer(1)));
    }
    const AttributeBytesRawList list =
        List({Entry(Feature(FEAT_PAGES_PER_SUBSET_SEMTRA),
                    AttributeBytesListValue{AttributeBytesListValue::Kind::kListOfValues, std::move(items)}),
              Entry(Feature(FEAT_COPIES), Integer(2))});

    Import(m_settings, list);

    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* subsets = m_settings.GetActualValue(SettingIdentifier(FEAT_PAGES_PER_SUBSET_SEMTRA), state);
    ASSERT_NE(subsets, nullptr);
    EXPECT_EQ(subsets->GetListValue().GetSize(), SettingPathElement::kLargestItemIndex + 1);
    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "2");
}

TEST_F(BinaryLists, TheDeepestListThatCanBeBuiltIsReadWithoutHarm) {
    // Counts the nesting. The first list has depth 1 and each pass wraps it once more, so the loop
    // ends at kMaxDepth - 1; the outer list brings it to kMaxDepth, and Append refuses to wrap
    // that again. If the limit were 5, the loop would run for 2, 3 and 4, nested would be 4 deep
    // and list 5. The test checks the copies beside the nest and leaves open how much of the nest
    // is kept.
    AttributeBytesRawList nested = List({Entry(Feature(FEAT_COPIES), Integer(2))});
    for (std::size_t depth = 2; depth < AttributeBytesList::kMaxDepth; ++depth) {
        nested = List({Entry(Feature(FEAT_PROOF_PRINT),
                             AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, std::move(nested)})});
    }
    AttributeBytesRawList list = List({Entry(Feature(FEAT_COPIES), Integer(3))});
    list.Append(
        Entry(Feature(FEAT_PROOF_PRINT), AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, nested}));
    AttributeBytesRawList deeper;
    EXPECT_THROW(deeper.Append(Entry(Feature(FEAT_PROOF_PRINT),
                                     AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, list})),
                 CPExceptionInvalidArgument);

    Import(m_settings, list);

    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "3");
}

// An entry under FEAT_ALERT_TIME_STAMP is read by the type of its value: the boolean true ends up
// under another feature, while the text "noon" stays where it is. The second import goes into
// m_other, so the setting made by the first cannot show up in its result.
TEST_F(BinaryLists, TheOldBooleanEntryIsReadUnderItsNewNumberOnlyAsABoolean) {
    Import(m_settings, List({Entry(Feature(FEAT_ALERT_TIME_STAMP), AttributeBytesBooleanValue{true})}));
    EXPECT_EQ(Show(m_settings), "{qdrv-device-excel-formid-fallback=true}");

    Import(m_other, List({Entry(Feature(FEAT_ALERT_TIME_STAMP), AttributeBytesStringValue{L"noon"})}));
    EXPECT_EQ(Show(m_other), "{alert-time-stamp=noon}");
}

TEST_F(BinaryLists, AnUnknownKeywordBecomesAValueOfTheSettingsFeature) {
    // The entry's value has a keyword and no feature, so the feature comes from the setting it is
    // meant for. Importing defines the keyword as a side effect, which the check for its id
    // confirms.
    Import(m_settings, List({Entry(Feature(FEAT_OUTPUT_DESTINATION),
                                   AttributeBytesOptionValue{AttributeBytesNewValueId{L"tray-heliotrope"}})}));

    ASSERT_TRUE(ValueId::DoesValueIdExist(FEAT_OUTPUT_DESTINATION, L"tray-heliotrope"));
    EXPECT_EQ(Show(m_settings), "{output-bin=tray-heliotrope}");
}

TEST_F(BinaryLists, TheActionDecidesHowAListMeetsTheOneThere) {
    // [3] is there and [5, 3] comes in. REPLACE drops the old list, ADD appends both items and so
    // ends with 3 twice, MERGE appends the 5 and skips the 3 that is already present.
    const AttributeBytesRawList list =
        List({Items(Feature(FEAT_PAGES_PER_SUBSET_SEMTRA), {Entry(Item(0), Integer(5)), Entry(Item(1), Integer(3))})});
    const std::pair<AttributeTranslator::ImportListOfValuesActionEnum, std::string> cases[] = {
        {AttributeTranslator::E_ACTION_REPLACE, "[5, 3]"},
        {AttributeTranslator::E_ACTION_ADD, "[3, 5, 3]"},
        {AttributeTranslator::E_ACTION_MERGE, "[3, 5]"},
    };
    for (const auto& [action, expected] : cases) {
        // New settings for each action, or the result of one would be the starting list of the
        // next.
        Settings settings(MakeContext({.instance = SETTINGS_TEMP}));
        settings.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({3}));
        Import(settings, list, action);
        EXPECT_EQ(Show(settings, FEAT_PAGES_PER_SUBSET_SEMTRA), expected) << "action " << action;
    }
}

TEST_F(BinaryLists, OnlyOutsideDataTellsTheUpgradeObserversWhatCameIn) {
    TranslatorUpgradeServices upgrades(m_events);
    RecordingObserver observer;
    upgrades.RegisterUpgradeObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY),
                                     OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Settings settings(MakeContext({.upgradeServices = &upgrades}));
    const AttributeBytesRawList list =
        List({Entry(Feature(FEAT_COPIES), Integer(3)), Entry(Feature(static_cast<tagFeatureEnum>(99999)), Integer(1))});

    Import(settings, list, AttributeTranslator::E_ACTION_REPLACE, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION);
    EXPECT_THAT(observer.TakeHeard(), IsEmpty());

    // The same list again: copies is 3 already, so the line comes from the import and not from a
    // change of value. The unknown number 99999 is passed over and brings no line.
    Import(settings, list, AttributeTranslator::E_ACTION_REPLACE,
           AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION);
    EXPECT_THAT(observer.Heard(), ElementsAre("FEAT_COPIES FEATURE_IMPORTED"));
}

// Through the example host.

/// Writes other copies into the binary lists of one operation.
class CopiesForStocks final : public IExportSettingsHandler {
public:
    // Both the operation and the kind of data have to match. The debugging export is turned away
    // here and so writes the value of the settings.
    bool NeedsToProcess(const SettingsInstanceId&, IExportSettingsServices::ExportOperationEnum operation,
                        DriverVersionAttributes::KindOfDriverDataEnum kind) override {
        return operation == IExportSettingsServices::E_EXPORT_USER_STOCKS &&
               kind == DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES;
    }
    void ProcessSettingsForExport(TranslatorExportSettingsServices&, const SettingsInstanceId&,
                                  IExportSettingsServices::ExportOperationEnum,
                                  DriverVersionAttributes::KindOfDriverDataEnum, ListOfFeaturesRef& features) override {
        // Changes the features handed in for this one export. The settings behind it are to keep
        // their own copies, which the test below checks.
        features.GetIntegerFeature(FEAT_COPIES).SetValue(42);
    }
    void ProcessNotification(const INotification&, std::uint32_t) override {}
};

class BinaryListsOfTheHost : public HostFixture {
protected:
    std::unique_ptr<AttributeFilter> AllFeatures() {
        return Host().CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    }
    std::optional<std::int32_t> ExportedCopies(Settings& settings,
                                               IExportSettingsServices::ExportOperationEnum operation) {
        const AttributeBytesRawList list =
            AttributeBytesListTranslator(AllFeatures(), settings).ExportSettings(operation);
        return AttributeBytesIndexedList(list).GetIntegerValue({FEAT_COPIES});
    }
};

TEST_F(BinaryListsOfTheHost, ExportHandlersPrepareWhatTheirOperationWrites) {
    TranslatorExportSettingsServices& services = Host().GetTranslatorExportSettingsServicesRef();
    FeatureChangeObserverManager changes{L"Changes of the source"};
    EventObserverManager events{L"Events of the source"};
    const std::unique_ptr<Settings> source = Settings::CreateSettingsCopyWithDifferentContext(
        SettingsContext(SETTINGS_CURRENT, changes, events, Host(), nullptr, &Host(), &Capabilities(), nullptr,
                        &services, true, IOECONTEXT_INCLUSIVE, true, false, DEFAULT_SETTINGS_ACTIVE),
        Current(), /*byImport=*/false);
    CopiesForStocks handler;
    services.RegisterExportSettingsHandler(handler);
    source->SetIntegerValue(FEAT_COPIES, 3);

    // The stocks export comes first on purpose: if its 42 had stayed in the settings, the
    // debugging export after it would show 42 as well instead of 3.
    EXPECT_EQ(ExportedCopies(*source, IExportSettingsServices::E_EXPORT_USER_STOCKS), 42);
    EXPECT_EQ(ExportedCopies(*source, IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING), 3);
    EXPECT_EQ(Show(*source, FEAT_COPIES), "3");
}

TEST_F(BinaryListsOfTheHost, TheCapabilitiesReadBackUnchanged) {
    const std::unique_ptr<AttributeBytesListTranslator> translator =
        Capabilities().GetAttributeBytesListTranslator(AllFeatures());
    const AttributeBytesRawList list =
        translator->ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);
    // Two empty exports would be equal as well, so the first has to hold something.
    ASSERT_FALSE(list.IsEmpty());

    translator->ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);

    // What went missing would be missing from the second export; the default collections may gain empty lists.
    EXPECT_EQ(translator->ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING), list);
}

/// The list without the items, at its top level, that name the feature.
AttributeBytesRawList WithoutFeatureItems(const AttributeBytesList& list, tagFeatureEnum feature) {
    const AttributeBytes named = Entry(Item(0), AttributeBytesOptionValue{Feature(feature)});
    AttributeBytesRawList result;
    for (AttributeBytes entry : list) {
        if (auto* items = std::get_if<AttributeBytesListValue>(&entry.value)) {
            AttributeBytesRawList kept;
            for (const AttributeBytes& item : items->members) {
                if (item.value != named.value) {
                    kept.Append(item);
                }
            }
            // The items that are kept hold on to their numbers: without [1], a list [0], [1], [2]
            // becomes [0], [2]. Import puts an item at the end of its list whatever number it
            // carries, so no gap appears in the settings.
            items->members = std::move(kept);
        }
        result.Append(std::move(entry));
    }
    return result;
}

TEST_F(BinaryListsOfTheHost, ReadCapabilitiesAnswerWhatIsSupportedAfresh) {
    const std::unique_ptr<AttributeBytesListTranslator> translator =
        Capabilities().GetAttributeBytesListTranslator(AllFeatures());
    const AttributeBytesRawList list =
        translator->ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);
    // Asks once before the import, so an answer remembered from here would show up as a wrong one
    // at the end.
    ASSERT_TRUE(Capabilities().IsSupported(SettingIdentifier(FEAT_FINISHINGS)));

    translator->ImportSettings(WithoutFeatureItems(list, FEAT_FINISHINGS),
                               AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);

    EXPECT_FALSE(Capabilities().IsSupported(SettingIdentifier(FEAT_FINISHINGS)));
}

TEST_F(BinaryListsOfTheHost, AStockLibraryInsideItsOwnEntryIsPassedOverAtEveryDepthThatCanBeBuilt) {
    const AttributeBytes colour =
        Entry(Feature(FEAT_MEDIA_COLOR), AttributeBytesOptionValue{AttributeBytesValueId{VAL_MEDIA_COLOR_BLUE}});
    const auto collection = [](AttributeBytesId id, AttributeBytesRawList members) {
        return Entry(std::move(id),
                     AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, std::move(members)});
    };
    // A level is the library, its entry and the entry's media; the top list is one more.
    constexpr std::size_t kListsPerLevel = 3;
    AttributeBytesRawList library;
    // Builds the library from the inside out. Each pass wraps three lists around the last, and the
    // top list takes one depth, so the division gives the number of whole levels that fit: with a
    // limit of 16, 15 / 3 makes 5 levels and 16 lists in all. One level more would be refused
    // while building.
    for (std::size_t level = 0; level < (AttributeBytesList::kMaxDepth - 1) / kListsPerLevel; ++level) {
        AttributeBytesRawList media = List({colour});
        // The innermost media has the colour alone. In later passes the library is moved into the
        // media and filled again at the end of the pass, before this condition reads it.
        if (!library.IsEmpty()) {
            media.Append(
                Entry(Feature(FEAT_STOCK_LIBRARY),
                      AttributeBytesListValue{AttributeBytesListValue::Kind::kListOfValues, std::move(library)}));
        }
        library = List({collection(Item(0), List({collection(Feature(FEAT_MEDIA_COL), std::move(media))}))});
    }
    AttributeBytesRawList list = List({Entry(Feature(FEAT_COPIES), Integer(3))});
    list.Append(Entry(Feature(FEAT_STOCK_LIBRARY),
                      AttributeBytesListValue{AttributeBytesListValue::Kind::kListOfValues, std::move(library)}));

    AttributeBytesListTranslator(AllFeatures(), Current())
        .ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                        AttributeTranslator::E_ACTION_REPLACE);

    // One entry with its colour is left: the library inside the media is passed over, together
    // with all that nests in it.
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_STOCK_LIBRARY)), "[{media-col={media-color=blue}}]");
    EXPECT_EQ(Show(Current(), FEAT_COPIES), "3");
}

/// Lists of entries of every shape, most of them not fitting where they stand.
class RandomLists {
public:
    // The same seed gives the same lists under one standard library. The engine's numbers are
    // fixed by the C++ standard but the distribution's are not, so another library may produce
    // other lists.
    explicit RandomLists(unsigned seed) : m_random(seed) {}

    AttributeBytesRawList Next(int depth = 0) {
        AttributeBytesRawList list;
        // Counts down to 0 inclusive, so a list has one to four entries and is never empty. The
        // braces make the id, the value and the flag draw from the generator in that order, which
        // keeps the sequence repeatable. On average two in three entries are specified.
        for (int count = Pick(4); count >= 0; --count) {
            list.Append({NextId(), NextValue(depth), Pick(3) != 0});
        }
        return list;
    }

private:
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    // Returns a reference into the caller's braces, which live until the end of the calling
    // expression. The callers here copy or convert the choice within that expression; keeping it
    // as a reference would leave it dangling.
    template <typename Choice>
    const Choice& Among(std::initializer_list<Choice> choices) {
        return choices.begin()[Pick(static_cast<int>(choices.size()))];
    }

    AttributeBytesId NextId() {
        // Draws 0 to 3 have a case of their own; 4 and 5 fall to the default, so about a third of
        // the ids are plain feature numbers, with a deprecated and an unknown one among the
        // choices.
        switch (Pick(6)) {
            case 0: return AttributeBytesNewFeatureId{Among<const wchar_t*>({L"copies", L"media-col", L"no-such"})};
            case 1:
                return AttributeBytesCapabilityId{
                    Among({FEAT_COPIES, FEAT_MEDIA_COL, FEAT_SIDES_IMAGED}),
                    static_cast<std::uint16_t>(
                        Among({CAPTYPE_INT_RANGE, CAPTYPE_SUPPORTED_FEATURES, CAPTYPE_SUPPORTED_VALUES}))};
            case 2: return Item(Among<std::uint32_t>({0, 1, 2, 40000}));
            case 3: return AttributeBytesValueId{VAL_SIDES_ONE_SIDED};
            default:
                return Feature(Among({FEAT_COPIES, FEAT_JOB_NAME, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR, FEAT_PAGE_EXCEPTION,
                                      FEAT_PAGES_PER_SUBSET_SEMTRA, FEAT_FINISHINGS, FEAT_PROOF_PRINT, FEAT_BACK_COVER,
                                      FEAT_SIDES_IMAGED, FEAT_JOB_PASSWORD, FEAT_ALERT_TIME_STAMP,
                                      static_cast<tagFeatureEnum>(261), static_cast<tagFeatureEnum>(99999)}));
        }
    }

    AttributeBytesValue NextValue(int depth) {
        // Draws 7 and 8 both make a list, so about two in nine values nest while depth is below
        // kDeepest. At kDeepest the range ends at 6, the list case cannot come up, and the
        // recursion stops: depths 0 to 4 make at most five lists inside one another.
        switch (Pick(depth < kDeepest ? 9 : 7)) {
            case 0: return Integer(Among({0, 3, -1}));
            case 1: return AttributeBytesStringValue{L"text"};
            case 2: return AttributeBytesBooleanValue{Pick(2) == 0};
            case 3: return AttributeBytesRangeValue{1, 9};
            case 4: return AttributeBytesResolutionValue{600, 600, 3};
            case 5: return AttributeBytesDataBlobValue{ByteBuffer("ab")};
            case 6:
                return AttributeBytesOptionValue{
                    Among<AttributeBytesId>({AttributeBytesValueId{VAL_SIDES_ONE_SIDED}, AttributeBytesValueId{-5},
                                             AttributeBytesNewValueId{L"kw"}, Feature(FEAT_COPIES)})};
            default:
                return AttributeBytesListValue{Pick(2) == 0 ? AttributeBytesListValue::Kind::kCollection
                                                            : AttributeBytesListValue::Kind::kListOfValues,
                                               Next(depth + 1)};
        }
    }

    static constexpr int kDeepest = 4;
    std::mt19937 m_random;
};

TEST_F(BinaryListsOfTheHost, ListsOfAnyShapeAreReadWithoutFailureAndLeaveATreeThatExports) {
    constexpr unsigned kSeed = 9;
    constexpr int kLists = 300;
    RandomLists lists(kSeed);
    // One translator and one tree serve all 300 runs, so a list meets whatever the lists before it
    // left behind.
    AttributeBytesListTranslator translator(AllFeatures(), Current());
    for (int run = 0; run < kLists; ++run) {
        const AttributeBytesRawList list = lists.Next();
        // Takes the actions in turn: runs 0, 1 and 2 add 0, 1 and 2 to REPLACE, then it starts
        // over. This needs three actions numbered without gaps from REPLACE on.
        const auto action = static_cast<AttributeTranslator::ImportListOfValuesActionEnum>(
            AttributeTranslator::E_ACTION_REPLACE + run % 3);
        // Reading, notifying and exporting must all pass, since a bad tree may show up just in the
        // later two. On failure the message gives the list, the run and the seed. The list alone
        // may not repeat the failure, because the tree it met came from the earlier runs.
        ASSERT_NO_THROW(
            translator.ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, action);
            Host().NotifyObservers();
            translator.ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING))
            << Describe(list) << " in run " << run << " with seed " << kSeed;
    }
}

TEST_F(BinaryListsOfTheHost, AListOverridesTheDefaultsOnceAndLeavesTheStandardOnesAlone) {
    Settings& standard = Defaults().GetSettings(DEFAULT_SETTINGS_STANDARD);
    Settings& overridden = Defaults().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    const std::string standardBefore = Show(standard);
    // Makes the overridden defaults active as well as writing 5 into them; that state is why the
    // same call with 7 is ignored.
    Defaults().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
        FPE_ALL_FEATURES, List({Entry(Feature(FEAT_COPIES), Integer(5))}));

    EXPECT_EQ(Defaults().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(Show(overridden, FEAT_COPIES), "5");
    EXPECT_EQ(Show(standard), standardBefore);

    // Once they are active, a list changes nothing.
    Defaults().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
        FPE_ALL_FEATURES, List({Entry(Feature(FEAT_COPIES), Integer(7))}));
    EXPECT_EQ(Show(overridden, FEAT_COPIES), "5");

    // A list of all features completes the overridden defaults, so coming back to them copies nothing over them.
    Defaults().MakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    // The standard defaults are active again, so this call has to switch back. The 5 must survive
    // that, where a new copy of the standard defaults would have brought in their own copies.
    Defaults().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive([] { return true; });
    EXPECT_EQ(Show(overridden, FEAT_COPIES), "5");
}

/// The saved settings of the host, as a driver keeps them.
ByteBuffer SavedSettings(example::OfficePrinterHost& host) {
    // Reading uses the same three filter arguments. If they part, settings that were written may
    // be filtered out on the way back.
    return host.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
        ->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER)
        .ToBytes();
}

void ReadSavedSettings(example::OfficePrinterHost& host, const ByteBuffer& bytes) {
    host.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
        ->ImportSettings(AttributeBytesRawList::FromBytes(bytes),
                         AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                         AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
}

// Saved settings carry the media collection's size, colour and weight, but not its type, which the feature table
// keeps out of them; they carry the type's saved form, "media-type-api". Reading them with REPLACE resets the
// media to its default first, in the host that wrote them as in a new one, so a type left out is the default's. What
// they carry reads back with its flags, and writes the same bytes again.
TEST_F(BinaryListsOfTheHost, SavedSettingsReadBackAlikeInTheHostThatWroteThemAndInANewOne) {
    constexpr std::int32_t kHeavyPaper = 120;
    const ListOfFeaturesRef media = Host().GetListOfFeatures(FEAT_MEDIA_COL);
    media.GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_BOND);
    media.GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(kHeavyPaper);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Host().NotifyObservers();
    // False has to come first, since nothing in the loop takes the saved form away on purpose once
    // it is set.
    for (const bool withSavedForm : {false, true}) {
        SCOPED_TRACE(withSavedForm ? "with the type's saved form" : "with the type alone");
        if (withSavedForm) {
            media.GetOptionFeature(FEAT_EFFECTIVE_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_BOND);
            Host().NotifyObservers();
        }
        const std::string apiType = withSavedForm ? ", media-type-api=bond" : "";
        const std::string expected =
            "{qdrv-one-or-more-exceptions=false, qdrv-insert-before-one=false, "
            "qdrv-one-or-more-inserts=false, sides=two-sided-long-edge, media-col={"
            "media-type=stationery, media-color=white, media-weight-metric=120, "
            "media-size={x-dimension=21000, y-dimension=29700}" +
            apiType + "}}";
        // Saved once before either host reads, so both get the same bytes. The writing host is
        // overwritten by its own, and its bond becomes stationery as well; the second pass begins
        // from there.
        const ByteBuffer bytes = SavedSettings(Host());
        example::OfficePrinterHost fresh;
        for (example::OfficePrinterHost* host : {&Host(), &fresh}) {
            SCOPED_TRACE(host == &fresh ? "in a new host" : "in the host that wrote them");
            ReadSavedSettings(*host, bytes);
            EXPECT_EQ(Show(host->GetCurrentSettings()), expected);
            EXPECT_EQ(SavedSettings(*host), bytes);
        }
    }
}

}  // namespace
}  // namespace orvane
