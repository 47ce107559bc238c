/// The import of a binary list: every entry is checked against the dictionaries and the destination before it is read.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "Translators/OptionsNameFeatures.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {
namespace {

// Both execution contexts that ImportSettings opens carry this number, so they belong to one
// operation.
constexpr std::uint32_t kImportContextId = 31512;
// Whatever the settings hold, a binary list of them can be read: a setting stands in a list as deep as its level.
static_assert(Settings::kMaxDepth <= AttributeBytesList::kMaxDepth);
constexpr const char* kImportName = "AttributeBytesListTranslator::ImportSettings";

// Joins several lambdas into one callable whose overloads std::visit chooses among. A lambda for
// the exact type wins over a generic `const auto&` one, which is how the conversions below get
// their fallback.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
/// Clang before 17 deduces no aggregate's arguments by itself.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// The syntax of the value that an entry brings.
AttributeValueEnum SyntaxOf(const AttributeBytesValue& value) {
    // There is no catch-all lambda here, so a new alternative of the value variant without its own
    // case stops the build instead of being given a wrong syntax.
    return std::visit(Overloaded{
                          [](const AttributeBytesOptionValue&) { return AVTE_OPTION; },
                          [](const AttributeBytesIntegerValue&) { return AVTE_INTEGER; },
                          [](const AttributeBytesDimensionValue&) { return AVTE_DIMENSION; },
                          [](const AttributeBytesStringValue&) { return AVTE_STRING; },
                          [](const AttributeBytesBooleanValue&) { return AVTE_BOOLEAN; },
                          [](const AttributeBytesRangeValue&) { return AVTE_RANGEOFINTEGER; },
                          [](const AttributeBytesRangeOfDimensionValue&) { return AVTE_RANGEOFDIMENSION; },
                          [](const AttributeBytesResolutionValue&) { return AVTE_RESOLUTION; },
                          [](const AttributeBytesDataBlobValue&) { return AVTE_BYTES; },
                          [](const AttributeBytesDateTimeValue&) { return AVTE_DATETIME; },
                          [](const AttributeBytesListValue& list) {
                              // A list entry has one C++ type for both shapes, so its kind
                              // decides. A kind other than kCollection counts as a list of values.
                              return list.kindOfList == AttributeBytesListValue::Kind::kCollection
                                         ? AVTE_LISTOFATTRIBUTES
                                         : AVTE_LISTOFVALUES;
                          },
                      },
                      value);
}

// Splits syntaxes into the two shapes that the checks below compare: lists and everything else.
bool IsListSyntax(AttributeValueEnum syntax) {
    return syntax == AVTE_LISTOFVALUES || syntax == AVTE_LISTOFATTRIBUTES;
}

/// The syntax in which the destination stores the setting at the path, or none when the dictionaries do not know it.
std::optional<AttributeValueEnum> GetStoredSyntax(const SettingIdentifier& path, bool isItem) {
    // Having no syntax makes FitsDestination refuse the entry, so such a path is not imported at
    // all.
    if (path.IsFeatJob()) {
        return std::nullopt;
    }
    const tagFeatureEnum leaf = path.GetLeafFeatureEnum();
    // The feature is looked up before the capability, because the capability's lookup needs a
    // FeatureId made from a known leaf. GetSetting below is reached after both lookups have
    // succeeded.
    if (!FeatureId::DoesFeatureIdExist(leaf) ||
        (path.IsCapabilityIdentifier() &&
         !CapabilityId::DoesCapabilityIdExist(FeatureId(leaf), path.GetCapabilityType()))) {
        return std::nullopt;
    }
    const SettingId& setting = path.GetSetting();
    // An item and a whole setting are judged by different syntaxes of the same SettingId. Using
    // one call for both would compare an item with the wrong one in FitsDestination.
    return isItem ? setting.GetSyntax() : setting.GetUniqueSyntax();
}

/// Whether an attribute already in the destination can take the entry's value in place.
bool CanReplace(const Attribute* existing, AttributeValueEnum given) {
    // A missing attribute and an attribute without a value are treated alike: nothing stands in
    // the way of the new value.
    const AttributeValue* value = existing != nullptr ? existing->GetValue() : nullptr;
    if (value == nullptr) {
        return true;
    }
    const AttributeValueEnum stored = value->GetAttributeValueType();
    // Two scalars may replace each other even when their classes differ, while a list gives way
    // just to a list of the same kind. A stored integer accepts a string, but a stored list of
    // values refuses both a boolean and a collection.
    return IsListSyntax(stored) || IsListSyntax(given) ? stored == given : true;
}

// Looks a feature up by number. A deprecated or unknown number gives null, which makes the caller
// drop the entry. The tests come before the FeatureId is built, so a number read from the list is
// not turned into an identifier unchecked.
std::unique_ptr<FeatureId> FindFeature(tagFeatureEnum feature) {
    if (FeatureId::IsDeprecatedFeature(feature) || !FeatureId::DoesFeatureIdExist(feature)) {
        return nullptr;
    }
    return std::make_unique<FeatureId>(feature);
}

// The same lookup for a feature that travelled by name, as ConvertToAttributeBytesId writes the
// ones generated at run time.
std::unique_ptr<FeatureId> FindFeature(const CXString& name) {
    return FeatureId::DoesFeatureIdExist(name) ? std::make_unique<FeatureId>(FeatureId(name)) : nullptr;
}

// Accepts the result of FindFeature directly, null included, so an unknown feature leads to an
// unknown capability without a check at the call. The feature is owned here just for the lookup
// and is released on return.
std::unique_ptr<CapabilityId> FindCapability(std::unique_ptr<FeatureId> feature, std::uint16_t type) {
    const auto capabilityType = static_cast<CapabilityTypeEnum>(type);
    if (feature == nullptr || !CapabilityId::DoesCapabilityIdExist(*feature, capabilityType)) {
        return nullptr;
    }
    return std::make_unique<CapabilityId>(feature->GetFeatureEnum(), capabilityType);
}

}  // namespace

// Reads the list's driver data first, then walks the entries recursively through
// ImportAttributeBytesList and ImportAttributeBytesInstance. An entry that does not fit is skipped
// and its neighbours are still read, while an exception ends the walk.
void AttributeBytesListTranslator::ImportSettings(const AttributeBytesList& list, SourceOfTranslatorDataEnum source,
                                                  ImportListOfValuesActionEnum action) {
    const AttributeFilter& filter = GetAttributeFilter();
    SettingsContext& context = m_settings.GetSettingsContext();
    const BasicExecutionContext importing(kImportContextId, kImportName, [&] {
        return formatToCXString(
            "ImportSettings(%s): Importing %s attributes into %s with filter %s & ListOfValues "
            "Handling=%s",
            filter.GetName(), GetDebugDisplayString(source), context.GetSettingsInstanceDebugDisplayString(),
            filter.GetDebugDisplayString(), GetDebugDisplayString(action));
    });

    // The record is built from the list before the walk, because its kind is needed by the upgrade
    // services here and by ImportAndReport later.
    DriverVersionAttributes record{AttributeBytesIndexedList(list)};
    const DriverVersionAttributes::KindOfDriverDataEnum kind = record.GetKindOfDriverData();
    if (TranslatorUpgradeServices* upgrade = context.GetTranslatorUpgradeServices()) {
        // This must be a copy: the same record is moved into the provenance context below.
        upgrade->GetOrCreateDriverVersionAttributes(kind) = record;
        upgrade->SetImportedSettingsInstanceId(context.GetSettingsInstanceId());
    }
    // The lambda takes the record over, so this context keeps its own data until ImportSettings
    // returns. The kind was read out earlier because the local record must not be relied on after
    // this move.
    const BasicExecutionContext provenance(kImportContextId, kImportName, [record = std::move(record)] {
        return record.GetMultiLineDisplayString(DriverVersionAttributes::DisplayStringOutputEnum::kFull,
                                                DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE);
    });

    // The state owns a clone of the filter, so it does not share the translator's own.
    // CreateImportState returns the general type, and the cast finds the one that the steps below
    // can work with.
    const std::unique_ptr<ImportState> state = CreateImportState(filter.Clone());
    auto* single = dynamic_cast<SingleSettingsImportState*>(state.get());
    // With another kind of state the import ends here, before the destination is prepared or an
    // entry is read.
    if (single == nullptr) {
        return;
    }
    // Nothing is rolled back: after a failure, what was read until then is reported before the failure goes on.
    ImportAndReport(*single, kind, [&] {
        // The order matters. The destination is prepared before the first entry is compared with
        // what it holds, and the parents and remaining changes are dealt with after the last list
        // has been left, when the outcome for the whole tree is known.
        PrepareDestinationForImport(source, action, *single);
        const Operation operation{*single, source, action};
        // The outermost list has no entry of its own that could bring a flag, so it counts as
        // specified. Nested lists pass the flag of their entry instead.
        ImportAttributeBytesList(operation, GetStartTarget(*single), list, /*sourceSpecified=*/true);
        UnspecifyTheseParents(operation);
        CollectRemainingChanges(*single);
    });
}

// Reads one level between EnterList and LeaveList. It calls ImportAttributeBytesInstance for the
// entries, which calls back here for a nested list, so the depth of the recursion follows the
// nesting of the data.
void AttributeBytesListTranslator::ImportAttributeBytesList(const Operation& operation, const Target& target,
                                                            const AttributeBytesList& list, bool sourceSpecified) {
    // The count is clamped because a plain cast would wrap: 4294967297 entries would be announced
    // as 1, whereas this gives 4294967295. The loop below still goes through the list itself, not
    // through this number.
    const auto size =
        static_cast<std::uint32_t>(std::min<std::size_t>(list.size(), std::numeric_limits<std::uint32_t>::max()));
    const EnteredTarget entered = EnterList(operation.state, target, sourceSpecified, size);
    for (const AttributeBytes& entry : list) {
        ImportAttributeBytesInstance(operation, entered, entry);
    }
    LeaveList(operation.state, target);
}

// Takes an entry through four stages: find its identifier, build its path, check it against the
// destination, and store it. A failed stage returns without a report, so the rest of the list is
// unaffected.
void AttributeBytesListTranslator::ImportAttributeBytesInstance(const Operation& operation, const EnteredTarget& parent,
                                                                const AttributeBytes& entry) {
    // A null identifier means that the dictionaries do not know the entry or that its kind cannot
    // name a place in a list.
    const std::unique_ptr<AttributeId> id = ConvertToAttributeId(GetImportedId(entry, operation.state.GetFilter()));
    if (id == nullptr) {
        return;
    }
    // The path joins the parent's path and the new identifier. FitsDestination stands first in the
    // condition, so AdmitForImport is asked just about entries whose shape and place are already
    // known to be right.
    const SettingIdentifier path = GetUpdatedContextForAttribute(parent.path, *id, false);
    if (!FitsDestination(parent.list, *id, path, entry.value) || !AdmitForImport(operation, parent, path)) {
        return;
    }

    const auto* list = std::get_if<AttributeBytesListValue>(&entry.value);
    if (list == nullptr) {
        // A null value, such as an option whose keyword number is unknown, leaves the setting as
        // it was. The specified flag is set before the value is handed over, because the move
        // gives it away.
        std::unique_ptr<AttributeValue> value = ConvertToAttributeValue(path, entry.value);
        if (value != nullptr) {
            value->SetIsSpecified(entry.isSpecified);
            ImportNewAttribute(operation, parent, path, *id, std::move(value));
        }
        return;
    }
    // From here on the entry is a list: the child is opened, given its default, filled and closed,
    // in that order.
    ChildTarget child = BeginChildList(operation, parent, path, *id, SyntaxOf(entry.value));
    // This comes before the members are read, so that what the entry brings is applied after the
    // default and not the other way round.
    GiveNewCollectionItsDefault(operation, child);
    ImportAttributeBytesList(operation, child, list->members, entry.isSpecified);
    // The child is moved away last, since the recursive call above still works on it.
    FinishChildList(operation.state, parent, std::move(child), *id, entry.isSpecified);
}

// Returns a reference, either into the entry or to a static object, so the result stays valid as
// long as the entry does. A local identifier in place of the static one would dangle.
const AttributeBytesId& AttributeBytesListTranslator::GetImportedId(const AttributeBytes& entry,
                                                                    const AttributeFilter& filter) {
    // The boolean of this feature was once stored under the number of another.
    static const AttributeBytesId kRenumbered = AttributeBytesFeatureId{FEAT_DEV_EXCEL_FORMID_FALLBACK};
    const auto* feature = std::get_if<AttributeBytesFeatureId>(&entry.id);
    // Three things must agree before the number is replaced: the feature, a boolean value, and a
    // filter that lets the replacement in. An integer under FEAT_ALERT_TIME_STAMP therefore keeps
    // its own identifier.
    if (feature != nullptr && feature->feature == FEAT_ALERT_TIME_STAMP &&
        std::holds_alternative<AttributeBytesBooleanValue>(entry.value) &&
        filter.IsIncludedForImport(SettingIdentifier(FEAT_DEV_EXCEL_FORMID_FALLBACK))) {
        return kRenumbered;
    }
    return entry.id;
}

// Decides from the destination as it stands and changes nothing. Because earlier entries have
// already been stored, the answer can depend on the order of the list.
bool AttributeBytesListTranslator::FitsDestination(const ListValue& parent, const AttributeId& id,
                                                   const SettingIdentifier& path, const AttributeBytesValue& value) {
    const bool isItem = id.As<ListOfValuesItemId>() != nullptr;
    const ListOfValues* listOfValues = parent.As<ListOfValues>();
    // Positions belong in a list of values, and features and capabilities belong in a collection.
    // A mismatch in either direction is refused.
    if (isItem != (listOfValues != nullptr)) {
        return false;
    }
    const std::optional<AttributeValueEnum> stored = GetStoredSyntax(path, isItem);
    const AttributeValueEnum given = SyntaxOf(value);
    // A scalar of another class than the setting's is read as it comes; only the shape must fit.
    if (!stored || IsListSyntax(*stored) != IsListSyntax(given) || (IsListSyntax(given) && *stored != given)) {
        return false;
    }
    if (listOfValues != nullptr) {
        // An item goes to the end of its list, where a path must still be able to name it.
        if (listOfValues->GetSize() > SettingPathElement::kLargestItemIndex) {
            // The new item takes the current size as its index. In a list of 5 items it becomes
            // item 5, so a size equal to the limit still passes and one above it does not.
            return false;
        }
        // A list whose item syntax is not settled yet takes the first item as it comes. After that
        // the match is exact: a list of integers refuses a string, although a scalar setting in a
        // collection would accept one.
        const AttributeValueEnum items = listOfValues->GetItemSyntax();
        return items == AVTE_UNSPECIFIED || items == given;
    }
    // An attribute that is not there yet is found as null, which CanReplace accepts.
    return CanReplace(parent.FindAttribute(id), given);
}

// Translates the identifier that says where an entry belongs. Identifiers of option values reach
// the generic lambda at the end and give null, since a value cannot name a place in a list.
std::unique_ptr<AttributeId> AttributeBytesListTranslator::ConvertToAttributeId(const AttributeBytesId& id) {
    return std::visit(
        Overloaded{
            [](const AttributeBytesFeatureId& by) -> std::unique_ptr<AttributeId> {
                // The stored number is cast without a check here; FindFeature rejects one that the
                // dictionary lacks.
                return FindFeature(static_cast<tagFeatureEnum>(by.feature));
            },
            [](const AttributeBytesNewFeatureId& by) -> std::unique_ptr<AttributeId> {
                return FindFeature(by.featureName);
            },
            [](const AttributeBytesCapabilityId& by) -> std::unique_ptr<AttributeId> {
                return FindCapability(FindFeature(static_cast<tagFeatureEnum>(by.feature)), by.capabilityType);
            },
            // A capability that the dictionary lacks has no syntax, so it could not be read or written later.
            [](const AttributeBytesNewCapabilityId& by) -> std::unique_ptr<AttributeId> {
                return FindCapability(FindFeature(by.featureName), by.capabilityType);
            },
            // A path keeps positions only up to a limit; a larger one would name another item.
            [](const AttributeBytesListOfValuesItemId& by) -> std::unique_ptr<AttributeId> {
                if (by.index > SettingPathElement::kLargestItemIndex) {
                    return nullptr;
                }
                return std::make_unique<ListOfValuesItemId>(by.index);
            },
            [](const auto&) -> std::unique_ptr<AttributeId> { return nullptr; },
        },
        id);
}

// Translates the identifier that an option holds as its value, so a different set of kinds is
// allowed than for an entry's place: features where the setting's options name them, and keywords.
// Capabilities and positions give null.
std::unique_ptr<AttributeId> AttributeBytesListTranslator::ConvertToOptionAttributeId(const SettingId& leaf,
                                                                                      const AttributeBytesId& id) {
    return std::visit(Overloaded{
                          [&](const AttributeBytesFeatureId&) -> std::unique_ptr<AttributeId> {
                              // Passing the whole identifier on applies the same tests as for an
                              // entry's place, so a deprecated feature is refused as an option
                              // too.
                              return OptionsNameFeatures(leaf) ? ConvertToAttributeId(id) : nullptr;
                          },
                          [&](const AttributeBytesNewFeatureId&) -> std::unique_ptr<AttributeId> {
                              return OptionsNameFeatures(leaf) ? ConvertToAttributeId(id) : nullptr;
                          },
                          [](const AttributeBytesValueId& by) -> std::unique_ptr<AttributeId> {
                              const auto value = static_cast<tagValueEnum>(by.value);
                              // An unknown number gives null and the option is dropped. Unlike a
                              // name, a bare number offers nothing from which a new value could be
                              // made.
                              return ValueId::DoesValueIdExist(value) ? std::make_unique<ValueId>(value) : nullptr;
                          },
                          // An unknown keyword becomes a value of the setting's feature, as a custom name does.
                          [&](const AttributeBytesNewValueId& by) -> std::unique_ptr<AttributeId> {
                              const FeatureId feature(leaf.GetFeatureEnum());
                              // An existing keyword is reused, so reading the same list twice does
                              // not create the value a second time.
                              if (ValueId::DoesValueIdExist(feature, by.keyword)) {
                                  return std::make_unique<ValueId>(feature, by.keyword);
                              }
                              return std::make_unique<ValueId>(
                                  ValueId::CreateNewValueHelper(feature, by.keyword, nullptr, VAL_UNSPECIFIED));
                          },
                          [](const auto&) -> std::unique_ptr<AttributeId> { return nullptr; },
                      },
                      id);
}

// Builds the value that goes with the entry's own type; no conversion to the setting's syntax
// happens here. Null tells the caller to leave the setting alone.
std::unique_ptr<AttributeValue> AttributeBytesListTranslator::ConvertToAttributeValue(
    const SettingIdentifier& path, const AttributeBytesValue& value) {
    return std::visit(Overloaded{
                          [&](const AttributeBytesOptionValue& option) -> std::unique_ptr<AttributeValue> {
                              // The setting is passed along because it decides whether the option
                              // may name a feature and under which feature a keyword is looked up.
                              const std::unique_ptr<AttributeId> chosen =
                                  ConvertToOptionAttributeId(path.GetSetting(), option.value);
                              return chosen != nullptr ? std::make_unique<OptionValue>(*chosen) : nullptr;
                          },
                          [](const AttributeBytesIntegerValue& integer) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<IntegerValue>(integer.value);
                          },
                          [](const AttributeBytesDimensionValue& length) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<DimensionValue>(length.value);
                          },
                          [](const AttributeBytesStringValue& text) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<StringValue>(text.value);
                          },
                          [](const AttributeBytesBooleanValue& flag) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<BooleanValue>(flag.value);
                          },
                          [](const AttributeBytesRangeValue& range) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<RangeOfIntegerValue>(range.lower, range.upper);
                          },
                          [](const AttributeBytesRangeOfDimensionValue& range) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<RangeOfDimensionValue>(range.lower, range.upper);
                          },
                          [](const AttributeBytesResolutionValue& resolution) -> std::unique_ptr<AttributeValue> {
                              // The order is cross feed, feed, units, matching the order in which
                              // ConvertToAttributeBytesValue writes them.
                              return std::make_unique<ResolutionValue>(resolution.crossFeed, resolution.feedDirection,
                                                                       resolution.units);
                          },
                          [](const AttributeBytesDataBlobValue& blob) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<BytesValue>(blob.value);
                          },
                          [](const AttributeBytesDateTimeValue& time) -> std::unique_ptr<AttributeValue> {
                              return std::make_unique<DateTimeValue>(time.value);
                          },
                          [](const AttributeBytesListValue&) -> std::unique_ptr<AttributeValue> { return nullptr; },
                      },
                      value);
}

}  // namespace orvane
