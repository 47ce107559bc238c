/*
 * Checks which settings each attribute filter lets through on export and on import. A filter is
 * built from shared policies, its own arguments and two choices, whether context features and
 * whether its group of features are included or excluded. Most tests reduce the answers for one
 * path to a word through a helper that asks a clone, so a clone that lost part of its state would
 * fail as well. Filters for fixed formats come first, followed by the custom filter with its
 * configurable lists and by the filters with rules of their own.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/PlainFeaturePolicies.h"
#include "Testing/Printers.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Filters/AnnotationDefinitionAttributeFilter.h"
#include "orvane/Settings/Filters/DriverVersionAttributeFilter.h"
#include "orvane/Settings/Filters/FaxPrintAttributeFilter.h"
#include "orvane/Settings/Filters/FormatAttributeFilters.h"
#include "orvane/Settings/Filters/GetJobsAttributeFilter.h"
#include "orvane/Settings/Filters/PresetsAttributeFilter.h"
#include "orvane/Settings/Filters/PublicDocSettingsAttributeFilter.h"
#include "orvane/Settings/Filters/SavedSettingsStoreAttributeFilter.h"
#include "orvane/Settings/Filters/UsedBackgroundFormAttributeFilter.h"

namespace orvane {
namespace {

using Side = AttributeFilter::Side;
using Match = CustomAttributeFilter::PathMatchEnum;

const PlainFeaturePolicies kPolicies;
// This path ends in a capability, not in a feature: it names the range of copies a printer can do,
// not the number chosen. Filters often treat the two differently.
const SettingIdentifier kCopiesRange(FEAT_COPIES, CAPTYPE_INT_RANGE);
const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kMediaWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);

// Puts a filter's own arguments, if it has any, between the policies and the two choices, which is
// where these constructors expect them.
template <typename Filter, typename... Own>
Filter Including(Own... own) {
    return Filter(kPolicies, own..., IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
}

// Turns round the choice of features only. Context features stay included, so a context feature
// that is refused here is refused because of its group.
template <typename Filter, typename... Own>
Filter Excluding(Own... own) {
    return Filter(kPolicies, own..., IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE);
}

/// The sides that admit a setting: "both", "export", "import" or "none". A clone answers, so that cloning is tested
/// too.
std::string Sides(const AttributeFilter& original, const SettingIdentifier& setting) {
    const std::unique_ptr<AttributeFilter> filter = original.Clone();
    if (filter->IsIncludedForExport(setting)) {
        return filter->IsIncludedForImport(setting) ? "both" : "export";
    }
    return filter->IsIncludedForImport(setting) ? "import" : "none";
}

// Each identifier is a single feature without a parent. Whether it matches an outer level, a leaf
// or a whole path depends on the match it is listed with.
CustomAttributeFilter::SettingIds Ids(std::initializer_list<tagFeatureEnum> features) {
    CustomAttributeFilter::SettingIds identifiers;
    for (const tagFeatureEnum feature : features) {
        identifiers.push_back(MakeShared<FeatureId>(feature));
    }
    return identifiers;
}

// Unlike the two helpers above, this leaves context features out and admits only specified
// attributes.
CustomAttributeFilter Custom(
    IncludeOrExcludeFeaturesEnum features,
    DriverVersionAttributes::KindOfDriverDataEnum kind = DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE) {
    return {kPolicies, IOECONTEXT_EXCLUSIVE, features, kind, AttributeFilter::E_ALLOW_ONLY_SPECIFIED};
}

TEST(AttributeFilter, EachFilterHasItsNameItsPolicyAndItsWayToImport) {
    // The last text joins three answers: "all " if every feature is included, then "replaces" or
    // "merges" for whether lists are prepared for import, then " unmanaged" if the media
    // collection is no managed parent. A filter that includes all and does not prepare lists reads
    // "all merges".
    const auto expect = [](const AttributeFilter& original, const char* name, int policy, const char* ways) {
        const std::unique_ptr<AttributeFilter> clone = original.Clone();
        const AttributeFilter& filter = *clone;
        SCOPED_TRACE(name);
        // Applied to a reference, typeid gives the type of the actual object, so a filter that
        // inherits its clone function from a base without overriding it would fail here.
        EXPECT_TRUE(typeid(filter) == typeid(original));
        EXPECT_THAT(testing::PrintToString(filter.GetDebugDisplayString()),
                    testing::HasSubstr(std::string(name) + "AttributeFilter: "));
        EXPECT_EQ(filter.GetUnspecifiedAttributesPolicy(), policy);
        // For the media collection, the query for parents and the one for context parents have to
        // agree, whichever answer a filter gives.
        EXPECT_EQ(filter.IsParticipatingManagedParent(FEAT_MEDIA_COL),
                  filter.IsParticipatingManagedContextParent(FEAT_MEDIA_COL));
        EXPECT_EQ(std::string(filter.IncludesAllFeatures() ? "all " : "") +
                      (filter.PreparesListsForImport() ? "replaces" : "merges") +
                      (filter.IsParticipatingManagedParent(FEAT_MEDIA_COL) ? "" : " unmanaged"),
                  ways);
    };
    // Built directly, because this constructor takes an additional argument after the two choices.
    expect(AllFeaturesAttributeFilter(kPolicies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, true), "AllFeatures", 4,
           "all replaces");
    expect(Including<SavedSettingsAttributeFilter>(DM_MODE_DEVICE), "SavedSettings", 2, "replaces");
    expect(Including<DefaultSettingsAttributeFilter>(DM_MODE_DEVICE), "DefaultSettings", 4, "replaces");
    expect(Including<DriverDefaultsAttributeFilter>(DM_MODE_DEVICE), "DriverDefaults", 2, "replaces");
    expect(Including<DeviceCapabilitiesAttributeFilter>(), "DeviceCapabilities", 2, "replaces");
    expect(Including<DeviceDefaultsAttributeFilter>(), "DeviceDefaults", 2, "replaces");
    expect(Including<DevModeAttributeFilter>(), "DevMode", 2, "replaces");
    expect(Including<JotifAttributeFilter>(FPE_JOTIF_FILE_FEATURES), "Jotif", 1, "replaces");
    expect(Including<JotifAttributeFilter>(FPE_JOTIF_PRINT_FEATURES), "Jotif", 1, "replaces");
    expect(Including<CbrAttributeFilter>(), "Cbr", 1, "replaces");
    expect(Including<GetJobsAttributeFilter>(), "GetJobs", 1, "replaces");
    expect(Including<DeviceSettingsAttributeFilter>(), "DeviceSettings", 2, "replaces");
    expect(Including<StockListAttributeFilter>(E_STOCK_LIST_USER_ONLY), "StockList", 1, "replaces unmanaged");
    expect(Including<UsedBackgroundFormAttributeFilter>(), "UsedBackgroundForm", 1, "replaces");
    expect(Including<FaxPrintAttributeFilter>(), "FaxPrint", 1, "replaces");
    expect(Including<DriverVersionAttributeFilter>(DriverVersionAttributes::E_DRIVER_DATA_CBR), "DriverVersion", 1,
           "replaces");
    expect(Including<DeviceSettingsXmlAttributeFilter>(), "DeviceSettingsXml", 1, "replaces");
    expect(Including<PublicDocSettingsAttributeFilter>(FEAT_ANNOTATION_COL), "PublicDocSettings", 3,
           "merges unmanaged");
    expect(Including<AnnotationDefinitionAttributeFilter>(FEAT_ANNOTATION_COL), "AnnotationDefinition", 1, "replaces");
    expect(Including<PresetsAttributeFilter>(), "Presets", 3, "all merges");
    expect(Including<SavedSettingsStoreAttributeFilter>(), "SavedSettingsStore", 1, "merges");
}

TEST(AttributeFilter, ACloneDescribesItselfWithTheChangedPolicy) {
    AllFeaturesAttributeFilter filter(kPolicies, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE, true);
    // Changed after construction. The clone has to carry this policy, not the one the filter
    // started with.
    filter.SetUnspecifiedAttributesPolicy(AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
    EXPECT_EQ(filter.Clone()->GetDebugDisplayString(),
              L"AllFeaturesAttributeFilter: Including features, Excluding context features, E_ALLOW_ONLY_SPECIFIED <NO "
              L"FILTERING!>");
    EXPECT_EQ(
        Excluding<DefaultSettingsAttributeFilter>(DM_MODE_DEVICE).GetDebugDisplayString(),
        L"DefaultSettingsAttributeFilter: Excluding features, Including context features, E_ALLOW_ANY_UNSPECIFIED");
}

TEST(AttributeFilter, GroupsAndChoicesHaveDebugNames) {
    // Made from plain numbers, so the test fixes the numeric values of these groups as well as
    // their names.
    EXPECT_EQ(GetDebugDisplayStringForParticipatingFeatures(FeaturesParticipatingInFormatEnum{221}),
              L"FPE_CUSTOM_FEATURES");
    EXPECT_EQ(GetDebugDisplayStringForParticipatingFeatures(FeaturesParticipatingInFormatEnum{232}),
              L"FPE_ANNOTATION_DEFINITION_FEATURES");
    // A valid group without a debug name gives this text instead of an error.
    EXPECT_EQ(GetDebugDisplayStringForParticipatingFeatures(FPE_PRESETS_FEATURES), L"UNKNOWN!");
    EXPECT_EQ(GetDebugDisplayStringForFilterMeaning(IOEFE_EXCLUSIVE), L"IOEFE_EXCLUSIVE");
    EXPECT_EQ(GetDebugDisplayStringForContextFilter(IOECONTEXT_INCLUSIVE), L"IOECONTEXT_INCLUSIVE");
}

TEST(AttributeFilter, ThePolicySaysWhichUnspecifiedAttributesAreDropped) {
    // Collects the kinds of unspecified attribute that are dropped. The flags say whether the
    // attribute is a collection and whether it holds something specified: a scalar has neither, an
    // empty collection only the first, a filled one both. The last two kinds belong to the page
    // exceptions, a list of collections.
    const auto dropped = [](AttributeFilter::UnspecifiedAttributesPolicyEnum policy) {
        CustomAttributeFilter filter = Custom(IOEFE_INCLUSIVE);
        filter.SetUnspecifiedAttributesPolicy(policy);
        return std::string(filter.IsExcludedAsUnspecified(FEAT_MEDIA_COL, false, false) ? "scalar " : "") +
               (filter.IsExcludedAsUnspecified(FEAT_JOB, true, false) ? "empty " : "") +
               (filter.IsExcludedAsUnspecified(FEAT_JOB, true, true) ? "filled " : "") +
               (filter.IsExcludedAsUnspecified(FEAT_PAGE_EXCEPTION, true, true) ? "item " : "") +
               (filter.IsExcludedAsUnspecified({FEAT_PAGE_EXCEPTION, 1}, false, false) ? "member" : "");
    };
    EXPECT_EQ(dropped(AttributeFilter::E_ALLOW_ONLY_SPECIFIED), "scalar empty filled item member");
    // What is kept here is exactly what holds something specified, the filled job and the filled
    // page exception.
    EXPECT_EQ(dropped(AttributeFilter::E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN), "scalar empty member");
    // Being empty or a scalar no longer matters. Only the attributes that belong to the list of
    // page exceptions are dropped.
    EXPECT_EQ(dropped(AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV), "item member");
    EXPECT_EQ(dropped(AttributeFilter::E_ALLOW_ANY_UNSPECIFIED), "");
}

TEST(AttributeFilter, OnlyTheFeaturePathOfAManagedParentIsManaged) {
    const auto filter = Including<DevModeAttributeFilter>();
    // The media collection itself is a managed parent of this filter, as the table of filters
    // shows, but the capability path that starts with it is not.
    EXPECT_FALSE(filter.IsParticipatingManagedParent({FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES}));
    EXPECT_FALSE(filter.IsParticipatingManagedParent(FEAT_PAGE_EXCEPTION));
}

TEST(AttributeFilter, ExcludedContextFeaturesBelongToNoGroup) {
    const auto defaults = [](IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features) {
        return Sides(DefaultSettingsAttributeFilter(kPolicies, DM_MODE_DOCUMENT, contexts, features),
                     FEAT_ANNOTATION_CONTEXT);
    };
    // The feature is in the group of the defaults as long as contexts are included. Excluding
    // contexts takes it out of the group, so an including filter now refuses it and an excluding
    // filter, which admits whatever is outside the group, lets it through.
    EXPECT_EQ(defaults(IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE), "both");
    EXPECT_EQ(defaults(IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE), "none");
    EXPECT_EQ(defaults(IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE), "none");
    EXPECT_EQ(defaults(IOECONTEXT_EXCLUSIVE, IOEFE_EXCLUSIVE), "both");

    const AllFeaturesAttributeFilter all(kPolicies, IOECONTEXT_EXCLUSIVE, IOEFE_EXCLUSIVE, false);
    // This filter admits copies in spite of the exclusive choice, as it has no group to exclude.
    EXPECT_EQ(Sides(all, FEAT_COPIES), "both");
    EXPECT_EQ(Sides(all, FEAT_ANNOTATION_CONTEXT), "none");
    // Only the context feature itself is held back. A capability of it is still admitted.
    EXPECT_EQ(Sides(all, {FEAT_ANNOTATION_CONTEXT, CAPTYPE_SUPPORTED_FEATURES}), "both");
}

TEST(AttributeFilter, AnExclusiveFilterAdmitsItsGroupOnlyBelowWhatItAdmits) {
    const auto filter = Excluding<DevModeAttributeFilter>();
    EXPECT_EQ(Sides(filter, FEAT_JOB), "none");
    // The weight belongs to the group and is refused here. Two lines down the same leaf passes,
    // because it lies below a stock library item that the filter admits.
    EXPECT_EQ(Sides(filter, kMediaWeight), "none");
    EXPECT_EQ(Sides(filter, kMediaType), "both");
    EXPECT_EQ(Sides(filter, {FEAT_STOCK_LIBRARY, 0, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}), "both");
    // The two sides are decided separately, so a path below a collection may pass on import and
    // not on export.
    EXPECT_EQ(Sides(filter, {FEAT_HOST_ADDRESS_COL, FEAT_COPIES}), "import");
}

TEST(AttributeFilter, CapabilitiesFollowTheFeaturesChoiceUnlessTheFilterTestsThem) {
    // Without a test of its own for capabilities, a filter admits them when it includes its
    // features and refuses them when it excludes them. The two including filters after this pair
    // refuse them all the same.
    EXPECT_EQ(Sides(Including<DeviceSettingsAttributeFilter>(), kCopiesRange), "both");
    EXPECT_EQ(Sides(Excluding<DeviceSettingsAttributeFilter>(), kCopiesRange), "none");
    EXPECT_EQ(Sides(Including<CbrAttributeFilter>(), kCopiesRange), "none");
    EXPECT_EQ(Sides(Including<DriverVersionAttributeFilter>(DriverVersionAttributes::E_DRIVER_DATA_CBR), kCopiesRange),
              "none");
    EXPECT_EQ(Sides(Including<DeviceCapabilitiesAttributeFilter>(), {FEAT_PRINT_JOTIF, CAPTYPE_SUPPORTED_FEATURES}),
              "import");

    const auto allButCapabilities = Excluding<DeviceCapabilitiesAttributeFilter>();
    // The range of copies is part of the device capabilities, so excluding these refuses it. The
    // supported values of the driver's language are not part of them and pass.
    EXPECT_EQ(Sides(allButCapabilities, kCopiesRange), "none");
    EXPECT_EQ(Sides(allButCapabilities, {FEAT_DRIVER_PDL, CAPTYPE_SUPPORTED_VALUES}), "both");
    // Joins two paths into one, the copies range below the context collection. There it is
    // admitted, although the same range at the top level is refused.
    EXPECT_EQ(Sides(allButCapabilities, SettingIdentifier(SettingIdentifier(FEAT_CONTEXT_COL), kCopiesRange)), "both");
}

TEST(FormatAttributeFilters, EachSideAsksItsOwnQuery) {
    // The mode passed to the constructor decides: the same filter type has the media weight for a
    // document and not for a device.
    EXPECT_EQ(Sides(Including<SavedSettingsAttributeFilter>(DM_MODE_DOCUMENT), FEAT_MEDIA_WEIGHT), "both");
    EXPECT_EQ(Sides(Including<SavedSettingsAttributeFilter>(DM_MODE_DEVICE), FEAT_MEDIA_WEIGHT), "none");
    EXPECT_EQ(Sides(Including<SavedSettingsAttributeFilter>(DM_MODE_DOCUMENT), FEAT_HOST_ADDRESS_CONTEXT), "export");
    EXPECT_EQ(Sides(Including<DefaultSettingsAttributeFilter>(DM_MODE_DEVICE), FEAT_DEV_ACCT_ACCOUNT_ID), "both");
    EXPECT_EQ(Sides(Including<DefaultSettingsAttributeFilter>(DM_MODE_DEVICE), FEAT_DRIVER_PDL), "export");
    EXPECT_EQ(Sides(Including<DriverDefaultsAttributeFilter>(DM_MODE_DOCUMENT), FEAT_COPIES), "both");
    EXPECT_EQ(Sides(Including<DriverDefaultsAttributeFilter>(DM_MODE_DOCUMENT), FEAT_ANNOTATION_CONTEXT), "none");
    EXPECT_EQ(Sides(Including<DeviceDefaultsAttributeFilter>(), FEAT_PRINTER_URI), "both");
    EXPECT_EQ(Sides(Including<DeviceSettingsAttributeFilter>(), FEAT_UNIVERSAL_DRIVER_MODELS), "both");
    EXPECT_EQ(Sides(Including<DeviceSettingsAttributeFilter>(), FEAT_DRIVER_PDL), "export");
    // Close to the filter in the lines above, but without the driver models. On the driver's
    // language the two agree.
    EXPECT_EQ(Sides(Including<DeviceSettingsXmlAttributeFilter>(), FEAT_UNIVERSAL_DRIVER_MODELS), "none");
    EXPECT_EQ(Sides(Including<DeviceSettingsXmlAttributeFilter>(), FEAT_DRIVER_PDL), "export");
    EXPECT_EQ(Sides(Including<CbrAttributeFilter>(), FEAT_CBRS), "both");
    // One filter type serves two groups, and the group changes the answer: the rotation is only
    // read for a file, and the creator's language is known to the print group but not to the file
    // group.
    EXPECT_EQ(Sides(Including<JotifAttributeFilter>(FPE_JOTIF_FILE_FEATURES), FEAT_SEMTRA_ROTATION), "import");
    EXPECT_EQ(Sides(Including<JotifAttributeFilter>(FPE_JOTIF_FILE_FEATURES), FEAT_CREATOR_NAME_PDL), "none");
    EXPECT_EQ(Sides(Including<JotifAttributeFilter>(FPE_JOTIF_PRINT_FEATURES), FEAT_CREATOR_NAME_PDL), "both");
    EXPECT_EQ(Sides(Including<StockListAttributeFilter>(E_STOCK_LIST_PRINTER_ONLY), FEAT_STOCK_LIBRARY), "both");
    EXPECT_EQ(Sides(Including<StockListAttributeFilter>(E_STOCK_LIST_USER_ONLY), FEAT_STOCK_LIBRARY), "none");

    const auto provenance = Including<DriverVersionAttributeFilter>(DriverVersionAttributes::E_DRIVER_DATA_CBR);
    // The user name is given below the context collection here, not at the top level.
    EXPECT_EQ(Sides(provenance, {FEAT_CONTEXT_COL, FEAT_USER_NAME}), "both");
    EXPECT_EQ(Sides(provenance, FEAT_DRIVER_PDL), "none");
}

TEST(FormatAttributeFilters, DeviceCapabilitiesAlsoFilterTheFeaturesThatItemsName) {
    const auto including = Including<DeviceCapabilitiesAttributeFilter>();
    const auto excluding = Excluding<DeviceCapabilitiesAttributeFilter>();
    EXPECT_TRUE(including.FiltersFeatureValuedOptions());
    // This query concerns a feature that is itself the value of a list item. The first two
    // arguments, the place where it stands, are left empty, so the answer rests on the named
    // feature.
    EXPECT_TRUE(including.IsFeatureIncludedForExport({}, {}, FEAT_COPIES));
    EXPECT_FALSE(including.IsFeatureIncludedForImport({}, {}, FEAT_PRINTER_URI));
    // The excluding filter turns the answer round: copies, admitted as an item above, are refused.
    EXPECT_FALSE(excluding.IsFeatureIncludedForExport({}, {}, FEAT_COPIES));
    EXPECT_TRUE(excluding.IsFeatureIncludedForImport({}, {}, FEAT_DRIVER_PDL));
}

TEST(FormatAttributeFilters, OnlyTheLeafCountsForTheFeatureSet) {
    const auto defaults = Including<DefaultSettingsAttributeFilter>(DM_MODE_DOCUMENT);
    // The leaf is accepted below the media collection because its parents are not looked at. The
    // whole path need not make sense for this query.
    EXPECT_TRUE(defaults.IsInFeatureSet({FEAT_MEDIA_COL, FEAT_LANFAX_FIRSTTIME}));
    EXPECT_FALSE(defaults.IsInFeatureSet(FEAT_JOB));
    EXPECT_FALSE(Including<SavedSettingsAttributeFilter>(DM_MODE_DOCUMENT).IsInFeatureSet(FEAT_LANFAX_FIRSTTIME));
    EXPECT_TRUE(Including<DevModeAttributeFilter>().IsInFeatureSet(FEAT_JOB_NAME_PREFERENCE));
}

TEST(CustomAttributeFilter, ListsOnlyTheJobAtFirst) {
    // A new custom filter lists the job on both sides and nothing else. Including, it admits just
    // the job; excluding, it refuses the job and admits copies and their range.
    EXPECT_EQ(Sides(Custom(IOEFE_INCLUSIVE), FEAT_JOB), "both");
    EXPECT_EQ(Sides(Custom(IOEFE_INCLUSIVE), FEAT_CREATOR_NAME_PDL), "none");
    EXPECT_EQ(Sides(Custom(IOEFE_EXCLUSIVE), FEAT_JOB), "none");
    EXPECT_EQ(Sides(Custom(IOEFE_EXCLUSIVE), FEAT_COPIES), "both");
    EXPECT_EQ(Sides(Custom(IOEFE_EXCLUSIVE), kCopiesRange), "both");
    // Not listed, yet refused by the excluding filter, because this filter leaves context features
    // out. The default settings filter gives the opposite answer for the same two choices.
    EXPECT_EQ(Sides(Custom(IOEFE_EXCLUSIVE), FEAT_ANNOTATION_CONTEXT), "none");
}

// Runs the same seven paths through each kind of match. The listed features are the page exception
// and the media collection, together with the range of copies as a capability.
TEST(CustomAttributeFilter, TheMatchSaysWhichLevelsMustBeListed) {
    const SettingIdentifier inCover(FEAT_BACK_COVER, FEAT_MEDIA_COL);
    const SettingIdentifier inException(FEAT_PAGE_EXCEPTION, 3, FEAT_MEDIA_COL);
    const SettingIdentifier deep(inException, FEAT_MEDIA_TYPE);
    const SettingIdentifier members(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES);
    using Paths = std::vector<SettingIdentifier>;
    const Paths all = {FEAT_JOB, kMediaType, inCover, inException, deep, members, kCopiesRange};
    const auto listed = [&](Match match, std::uint32_t depth) {
        CustomAttributeFilter filter = Custom(IOEFE_INCLUSIVE);
        // Ending in true, this call replaces the initial list, which is why the leaf match no
        // longer finds the job. The next call ends in false and adds to it, so the range of copies
        // stays listed. The depth of 9 gives way to that of the second call.
        filter.SetImportSettings({MakeShared<CapabilityId>(FEAT_COPIES, CAPTYPE_INT_RANGE)}, {}, match, true, 9, true);
        filter.SetImportSettings(Ids({FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL}), {}, match, false, depth, false);
        Paths paths = all;
        // Works on a copy and keeps the order, so the expected lists below have to follow the
        // order of the seven paths.
        std::erase_if(paths,
                      [&](const SettingIdentifier& path) { return !filter.IsInSettingsSet(path, Side::kImport); });
        return paths;
    };
    // The paths that end in the media collection match, whatever they lie in. The path to its
    // supported features ends in a capability and does not.
    EXPECT_EQ(listed(Match::E_MATCH_LEAF, 1), (Paths{inCover, inException, kCopiesRange}));
    // Now the first level counts: everything that begins with the media collection or a page
    // exception, except the capability path. The medium in the back cover drops out.
    EXPECT_EQ(listed(Match::E_MATCH_OUTERMOST, 1), (Paths{kMediaType, inException, deep, kCopiesRange}));
    // The media type is not listed, so both paths that end in it fail. The exception's medium
    // passes, as both of its features are listed.
    EXPECT_EQ(listed(Match::E_MATCH_EVERY_LEVEL, 1), (Paths{FEAT_JOB, inException, kCopiesRange}));
    // With a depth of 2 the exception's media type passes, because its two outer features are
    // listed and the third level is no longer checked. The plain media type fails at its second
    // level.
    EXPECT_EQ(listed(Match::E_MATCH_OUTER_LEVELS, 2), (Paths{FEAT_JOB, inException, deep, kCopiesRange}));
    // With no level to check, nothing can fail and all seven paths are listed.
    EXPECT_EQ(listed(Match::E_MATCH_OUTER_LEVELS, 0), all);
    // A match that is none of the named kinds lists nothing, not even the capability.
    EXPECT_EQ(listed(Match{}, 1), Paths{});
}

TEST(CustomAttributeFilter, ExcludedPathsAndForeignLeavesAreNotListed) {
    CustomAttributeFilter filter = Custom(IOEFE_INCLUSIVE);
    const auto listed = Ids({FEAT_JOB, FEAT_MEDIA_COL});
    filter.SetExportSettings(listed, {}, Match::E_MATCH_OUTERMOST, true, 1, false);
    // The paths in the second argument are taken out of the list again, here for import only. The
    // weight stays admitted on both sides, because only the media type and the job are taken out.
    filter.SetImportSettings(listed, {kMediaType, FEAT_JOB}, Match::E_MATCH_OUTERMOST, false, 1, false);
    EXPECT_EQ(Sides(filter, kMediaWeight), "both");
    EXPECT_EQ(Sides(filter, kMediaType), "export");
    EXPECT_EQ(Sides(filter, FEAT_JOB), "export");
    // Neither side takes this path out by name. The sides differ for it in the fourth argument,
    // and the one given true refuses the leaf.
    EXPECT_EQ(Sides(filter, {FEAT_MEDIA_COL, FEAT_EFFECTIVE_MEDIA_TYPE}), "import");
}

TEST(CustomAttributeFilter, OnlyMatchingEveryLevelConsultsTheParent) {
    // The filter excludes, so a path that counts as listed is refused and one that does not is
    // admitted.
    CustomAttributeFilter filter = Custom(IOEFE_EXCLUSIVE);
    const auto listed = Ids({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE});
    filter.SetExportSettings(listed, {FEAT_MEDIA_COL}, Match::E_MATCH_EVERY_LEVEL, false, 1, true);
    filter.SetImportSettings(listed, {FEAT_MEDIA_COL}, Match::E_MATCH_LEAF, false, 1, true);
    // Both levels are listed, but the media collection is also taken out. Matching every level
    // looks at that parent, so the path is not listed for export and passes. The leaf match used
    // for import sees only the media type, which is listed, and refuses the path.
    EXPECT_EQ(Sides(filter, kMediaType), "export");
    // Without a parent there is nothing to take out, so both kinds of match find it listed.
    EXPECT_EQ(Sides(filter, FEAT_MEDIA_TYPE), "none");
}

TEST(CustomAttributeFilter, ProvenanceIsExportedEvenWhenListedForExclusion) {
    // The kind of driver data makes this filter write provenance, the details of who and what
    // produced the data.
    CustomAttributeFilter filter = Custom(IOEFE_EXCLUSIVE, DriverVersionAttributes::E_DRIVER_DATA_PRESET);
    filter.ListLeaves(Side::kExport, Ids({FEAT_CURRENT_USER_NAME, FEAT_DRIVER_PDL}));
    filter.ListLeaves(Side::kImport, Ids({FEAT_CURRENT_USER_NAME, FEAT_DRIVER_PDL}));
    // Listed for exclusion on both sides, the user name is exported regardless, while import keeps
    // to the list. The driver's language, listed in the same way, shows that the lists do work.
    EXPECT_EQ(Sides(filter, FEAT_CURRENT_USER_NAME), "export");
    EXPECT_EQ(Sides(filter, FEAT_DRIVER_PDL), "none");
}

TEST(PresetsAttributeFilter, ExportsThePresetAndImportsAllButItsProvenance) {
    PresetsAttributeFilter filter(kPolicies, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE);
    // Set after construction, so the clones asked below have to carry these two paths along.
    filter.SetParticipatingSettings({kMediaType, FEAT_COPIES});
    EXPECT_EQ(Sides(filter, FEAT_JOB), "both");
    EXPECT_EQ(Sides(filter, FEAT_COPIES), "both");
    // Not named in the preset, but the parent of a path that is, so it has to be exported with it.
    EXPECT_EQ(Sides(filter, FEAT_MEDIA_COL), "both");
    EXPECT_EQ(Sides(filter, kMediaType), "both");
    // The export compares whole paths: the media type counts inside the media collection and not
    // by itself. The import is wider and takes it anyway.
    EXPECT_EQ(Sides(filter, FEAT_MEDIA_TYPE), "import");
    EXPECT_EQ(Sides(filter, {FEAT_BACK_COVER, FEAT_MEDIA_COL}), "import");
    EXPECT_EQ(Sides(filter, kCopiesRange), "import");
    // The reverse of the other one-sided answers: the user name is written with a preset and not
    // read back.
    EXPECT_EQ(Sides(filter, FEAT_CURRENT_USER_NAME), "export");
    EXPECT_EQ(Sides(filter, FEAT_ANNOTATION_CONTEXT), "none");

    // Excluding turns the import round. The user name, refused above, is admitted, and the range
    // of copies, admitted above, is refused.
    EXPECT_TRUE(Excluding<PresetsAttributeFilter>().IsIncludedForImport(FEAT_CURRENT_USER_NAME));
    EXPECT_FALSE(Excluding<PresetsAttributeFilter>().IsIncludedForImport(kCopiesRange));
}

TEST(SavedSettingsStoreAttributeFilter, AdmitsAllBelowTheMetadata) {
    const auto filter = Including<SavedSettingsStoreAttributeFilter>();
    EXPECT_EQ(Sides(filter, FEAT_JOB), "both");
    // Everything below an item of the metadata passes, at any index and however deep, without
    // being listed by name.
    EXPECT_EQ(Sides(filter, {FEAT_SAVED_SETTINGS_METADATA_COL, 4, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}), "both");
    // Passing below the metadata is meant for settings. The capability of the collection itself is
    // refused.
    EXPECT_EQ(Sides(filter, {FEAT_SAVED_SETTINGS_METADATA_COL, CAPTYPE_SUPPORTED_FEATURES}), "none");
    EXPECT_EQ(Sides(filter, FEAT_CURRENT_USER_NAME), "export");
    EXPECT_EQ(Sides(filter, FEAT_COPIES), "none");
}

TEST(AnnotationDefinitionAttributeFilter, AdmitsTheNameOnlyInsideTheChosenCollection) {
    const auto filter = Including<AnnotationDefinitionAttributeFilter>(FEAT_ANNOTATION_COL);
    EXPECT_EQ(Sides(filter, FEAT_ANNOTATION_COL), "both");
    // The name is admitted with its parent and refused alone in the next line, so the path decides
    // and not the leaf.
    EXPECT_EQ(Sides(filter, {FEAT_ANNOTATION_COL, FEAT_ANNOTATION_NAME}), "both");
    EXPECT_EQ(Sides(filter, FEAT_ANNOTATION_NAME), "none");
    // The filter was built for the other collection, and the fax annotations are refused on import
    // as well. The public document settings differ in this.
    EXPECT_EQ(Sides(filter, FEAT_ANNOTATION_FAX_COL), "none");
    EXPECT_EQ(Sides(filter, FEAT_CURRENT_USER_NAME), "export");
    EXPECT_EQ(filter.GetParticipatingSettingIds(FEAT_ANNOTATION_COL).size(), 25u);
}

TEST(PublicDocSettingsAttributeFilter, ExportsOneAnnotationCollectionAndImportsBoth) {
    const auto filter = Including<PublicDocSettingsAttributeFilter>(FEAT_ANNOTATION_COL);
    EXPECT_EQ(Sides(filter, FEAT_JOB_TYPE), "both");
    EXPECT_EQ(Sides(filter, kMediaWeight), "both");
    // The weight from the same collection is admitted one line up. The members of the media
    // collection are listed one by one, not as a whole.
    EXPECT_EQ(Sides(filter, kMediaType), "none");
    // An index in between makes a different path, which no longer matches the listed weight.
    EXPECT_EQ(Sides(filter, {FEAT_MEDIA_COL, 0, FEAT_MEDIA_WEIGHT}), "none");
    EXPECT_EQ(Sides(filter, FEAT_CURRENT_USER_NAME), "export");
    EXPECT_EQ(Sides(filter, {FEAT_ANNOTATION_COL, FEAT_ANNOTATION_VERSION}), "both");
    // The export is limited to chosen members of the annotation, which include its version but not
    // its name. The import takes the name too.
    EXPECT_EQ(Sides(filter, {FEAT_ANNOTATION_COL, FEAT_ANNOTATION_NAME}), "import");
    // The collection that was not chosen can still be read, so a document written for the other
    // mode is understood. The last check shows the same with the roles swapped.
    EXPECT_EQ(Sides(filter, FEAT_ANNOTATION_FAX_COL), "import");
    EXPECT_EQ(Sides(Including<PublicDocSettingsAttributeFilter>(FEAT_ANNOTATION_FAX_COL), FEAT_ANNOTATION_COL),
              "import");
}

TEST(PublicDocSettingsAttributeFilter, AFaxAnnotationHasNoFirstPageSetting) {
    EXPECT_EQ(PublicDocSettingsAttributeFilter::GetParticipatingFeatures().size(), 22u);

    const auto printed = PublicDocSettingsAttributeFilter::GetAnnotationParticipatingFeatures(FEAT_ANNOTATION_COL);
    ASSERT_EQ(printed.size(), 25u);
    // The path runs through item 0 of the annotation's elements. This entry is the one that the
    // fax list lacks.
    EXPECT_EQ(printed[21],
              SettingIdentifier(FEAT_ANNOTATION_COL, FEAT_ANNOTATION_ELEMENT_COL, 0, FEAT_ANNOTATION_FIRSTPAGE));

    const auto faxed = PublicDocSettingsAttributeFilter::GetAnnotationParticipatingFeatures(FEAT_ANNOTATION_FAX_COL);
    // One entry fewer, 25 less the first page setting, so at index 21 there is now the render
    // order.
    ASSERT_EQ(faxed.size(), 24u);
    EXPECT_EQ(faxed[21].GetLeafFeatureEnum(), FEAT_ANNOTATION_RENDER_ORDER);
}

TEST(UsedBackgroundFormAttributeFilter, AdmitsOnlyTheFirstForm) {
    // The index is part of the rule: item 0 and its members pass, item 1 does not, and neither
    // does a path that leaves the index out.
    const auto filter = Including<UsedBackgroundFormAttributeFilter>();
    EXPECT_EQ(Sides(filter, {FEAT_FORMS_COL, 0}), "both");
    EXPECT_EQ(Sides(filter, {FEAT_FORMS_COL, 0, FEAT_FORM_NAME}), "both");
    EXPECT_EQ(Sides(filter, {FEAT_FORMS_COL, 1, FEAT_FORM_NAME}), "none");
    EXPECT_EQ(Sides(filter, {FEAT_FORMS_COL, FEAT_FORM_NAME}), "none");
}

TEST(GetJobsAttributeFilter, AdmitsTheRequestedMembersOfEveryJob) {
    auto filter = Including<GetJobsAttributeFilter>();
    // Requested for import only, and the next feature for export only, so each one-sided answer
    // below can be traced to one of these two calls.
    filter.AddTopLevelFeature(Side::kImport, FEAT_PRINTER_URI);
    filter.AddSecondLevelFeature(Side::kExport, FEAT_MEDIA_COL);
    // The item at index 2 stands for any job of the list. The members of a job are what the
    // second-level features refer to.
    const SettingIdentifier job(FEAT_JOB_OBJECT_ATTRIBUTES, 2);

    EXPECT_EQ(Sides(filter, FEAT_JOB), "both");
    EXPECT_EQ(Sides(filter, job), "both");
    EXPECT_EQ(Sides(filter, FEAT_PRINTER_URI), "import");
    EXPECT_EQ(Sides(filter, {FEAT_PRINTER_URI, 0}), "none");  // The top-level feature itself, no item of it.
    // The two levels do not mix: a top-level feature is not admitted inside a job, and a
    // second-level one, in the next line, not outside of it.
    EXPECT_EQ(Sides(filter, {job, FEAT_PRINTER_URI}), "none");
    EXPECT_EQ(Sides(filter, FEAT_MEDIA_COL), "none");
    // Requesting the collection brings its members along. The effective media type, below the same
    // collection, is still refused.
    EXPECT_EQ(Sides(filter, {job, kMediaType}), "export");
    EXPECT_EQ(Sides(filter, {job, FEAT_MEDIA_COL, FEAT_EFFECTIVE_MEDIA_TYPE}), "none");
}

TEST(FaxPrintAttributeFilter, AdmitsTheFaxFeaturesThatTheTicketPrints) {
    // Says that everything but copies is printed in the ticket, so a refusal of any other feature
    // cannot come from this policy.
    struct WithoutCopies : PlainFeaturePolicies {
        bool IsPrintedInJotif(const SettingIdentifier& setting) const override { return setting != FEAT_COPIES; }
    } policies;
    // Built directly, because the helper would pass the shared policies instead of these.
    const FaxPrintAttributeFilter filter(policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    EXPECT_EQ(Sides(filter, kMediaType), "both");
    // The policy would allow the weight, so it is refused by the filter's own set of fax features.
    // Copies, in the next line, fail at the policy.
    EXPECT_EQ(Sides(filter, kMediaWeight), "none");
    EXPECT_EQ(Sides(filter, FEAT_COPIES), "none");
    EXPECT_EQ(Sides(filter, FEAT_JOB), "none");
}

}  // namespace
}  // namespace orvane
