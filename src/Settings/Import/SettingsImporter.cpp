#include "orvane/Settings/Import/SettingsImporter.h"

#include <cstdint>
#include <utility>

#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

constexpr std::uint32_t kImportContextId = 31624;
constexpr const char* kImportContextName = "SettingsImporter::ImportSettings";

/// Whether the filter drops the value, which stands at or directly below `listPath`, whatever it holds.
bool IsDroppedOutright(const AttributeFilter& filter, const SettingIdentifier& listPath, const AttributeValue& value) {
    return !value.IsSpecified() && filter.IsExcludedAsUnspecified(listPath, true, true);
}

bool IsDroppedForItsContents(const AttributeFilter& filter, const SettingIdentifier& listPath, const ListValue& list) {
    return !list.IsSpecified() && filter.IsExcludedAsUnspecified(listPath, true, list.HasAnySpecifiedValue());
}

}  // namespace

SettingsImporter::SettingsImporter(std::unique_ptr<AttributeFilter> filter, Settings& destination)
    : SettingsImporter(std::move(filter), destination, {}, false, GetListOfAttributesFromSettings(destination)) {}

SettingsImporter::SettingsImporter(std::unique_ptr<AttributeFilter> filter, Settings& destination,
                                   const SettingIdentifier& startPath, bool startAncestorsUnspecified,
                                   ListValue& startList)
    : InMemoryTranslator(std::move(filter), destination, startPath, startAncestorsUnspecified, startList) {}

void SettingsImporter::ImportSettings(const Settings& source, SourceOfTranslatorDataEnum sourceKind,
                                      ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings) {
    const BasicExecutionContext importing(kImportContextId, kImportContextName, [&] {
        const CXString from = source.GetSettingsContext().GetSettingsInstanceDebugDisplayString();
        return Describe(formatToCXString("into %s from %s", DescribeDestination(), from), sourceKind, action,
                        applyOnlySpecifiedSettings);
    });
    ImportSettings(GetListOfAttributesFromSettings(source), sourceKind, action, applyOnlySpecifiedSettings);
}

void SettingsImporter::ImportSettings(const ListValue& source, SourceOfTranslatorDataEnum sourceKind,
                                      ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings) {
    const BasicExecutionContext importing(kImportContextId, kImportContextName, [&] {
        return Describe(formatToCXString("from another list into %s", DescribeDestination()), sourceKind, action,
                        applyOnlySpecifiedSettings);
    });
    RunOperation([&](SingleSettingsImportState& state) {
        const Operation operation{state, sourceKind, action, applyOnlySpecifiedSettings};
        if (!applyOnlySpecifiedSettings) {
            PrepareDestinationForImport(sourceKind, action, state);
        }
        ImportIntoStartList(operation, source);
        UnspecifyTheseParents(operation);
        CollectRemainingChanges(state);
    });
}

void SettingsImporter::ImportIntoStartList(const Operation& operation, const ListValue& source) const {
    Target start = GetStartTarget(operation.state);
    start.isListOfFeatures = PrepareToImportListOfFeatures(operation.state, start.path, start.list);
    ImportAttributeList(operation, start, source);
    if (start.isListOfFeatures) {
        DoPostProcessingForImportOfListOfFeatures(operation.state, start.path);
    }
}

void SettingsImporter::ImportAttributeList(const Operation& operation, const Target& target,
                                           const ListValue& source) const {
    SingleSettingsImportState& state = operation.state;
    if (!IsDroppedOutright(state.GetFilter(), target.path, source)) {
        const EnteredTarget entered = EnterList(state, target, source.IsSpecified(), source.GetSize());
        for (const Attribute& member : source) {
            if (const AttributeValue* value = member.GetValue()) {
                ImportAttributeInstance(operation, entered, member.GetAttributeId(), *value);
            }
        }
    }
    LeaveList(state, target);
}

void SettingsImporter::ImportAttributeInstance(const Operation& operation, const EnteredTarget& parent,
                                               const AttributeId& id, const AttributeValue& value) const {
    const AttributeFilter& filter = operation.state.GetFilter();
    if (IsDroppedOutright(filter, parent.path, value)) {
        return;
    }
    const SettingIdentifier path = GetUpdatedContextForAttribute(parent.path, id, false);
    if (!AdmitForImport(operation, parent, path)) {
        return;
    }
    if (!value.IsList()) {
        ImportNewAttribute(operation, parent, path, id, value.Clone());
    } else if (!IsDroppedForItsContents(filter, parent.path, value.GetListValue())) {
        ChildTarget child = BeginChildList(operation, parent, path, id, value.GetAttributeValueType());
        ImportAttributeList(operation, child, value.GetListValue());
        FinishChildList(operation.state, parent, std::move(child), id, value.IsSpecified());
    }
}

CXString SettingsImporter::Describe(const CXString& fromWhereToWhere, SourceOfTranslatorDataEnum sourceKind,
                                    ImportListOfValuesActionEnum action, bool applyOnlySpecifiedSettings) const {
    const AttributeFilter& filter = GetAttributeFilter();
    return formatToCXString(
        "ImportSettings(%s): Importing %s attributes %s starting at list %s with filter %s & ListOfValues Handling=%s "
        "(fApplyOnlySpecifiedSettings=%s)",
        filter.GetName(), GetDebugDisplayString(sourceKind), fromWhereToWhere, GetStartPath().GetDumpDisplayString(),
        filter.GetDebugDisplayString(), GetDebugDisplayString(action), applyOnlySpecifiedSettings ? "True" : "False");
}

}  // namespace orvane
