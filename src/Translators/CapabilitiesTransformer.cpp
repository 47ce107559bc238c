/*
 * Completes a capabilities tree so that a context holds the capabilities it would otherwise take
 * from the contexts around it. The walk starts at the job and goes down depth first. In a context
 * it copies missing capabilities from the nearest enclosing list, visits the nested contexts, and
 * then cuts the required and user-definable lists down to the supported features. One Walk object
 * runs through the recursion and carries the import state, the notification flag and two running
 * totals that limit the work. Changes are gathered in the state and reported together at the end.
 */
#include "orvane/Translators/CapabilitiesTransformer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Settings/SettingsFeatureListCache.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// Shared by the execution contexts opened in this code.
constexpr std::uint32_t kTransformerContextId = 31515;

/// The list of values that the capability holds in `list`, or null.
const ListOfValues* FindListOfValues(const ListValue& list, const CapabilityId& capability) {
    // Three cases end as null: no such attribute, an attribute without a value, and a value that
    // is not a list of values. Callers treat them alike.
    const Attribute* found = list.FindAttribute(capability);
    if (found == nullptr || found->GetValue() == nullptr) {
        return nullptr;
    }
    return found->GetValue()->As<ListOfValues>();
}

bool IsCollection(const ListValue& list) noexcept {
    return list.GetAttributeValueType() == AVTE_LISTOFATTRIBUTES;
}

/// The attribute, the attributes inside it, and the characters and bytes of their texts.
std::uint64_t GetCopySize(const Attribute& attribute) {
    // The attribute itself counts as 1, so even an empty list adds to the total. A list of the two
    // texts "A4" and "Letter" counts 1 + (1 + 2) + (1 + 6) = 11.
    std::uint64_t size = 1;
    const AttributeValue* value = attribute.GetValue();
    if (value == nullptr) {
        return size;
    }
    if (const auto* text = value->As<StringValue>()) {
        size += text->GetValue().GetLength();
    } else if (const auto* bytes = value->As<BytesValue>()) {
        size += bytes->GetValue().size();
    } else if (value->IsList()) {
        for (const Attribute& member : value->GetListValue()) {
            size += GetCopySize(member);
        }
    }
    return size;
}

void NoteChangedAndSpecified(SingleSettingsImportState& state, const SettingIdentifier& path) {
    state.changes.valueChanged.InsertSetting(path);
    state.changes.parentSpecified.InsertSetting(path);
}

}  // namespace

// Works directly on m_capabilities. What has been copied before a failure stays in place; there is
// no step that takes it back.
void CapabilitiesTransformer::FullyPopulateCapabilities() {
    const BasicExecutionContext populating(kTransformerContextId, "CapabilitiesTransformer::FullyPopulateCapabilities",
                                           [] { return CXString(L"FullyPopulateCapabilities()"); });
    ListOfAttributes& root = GetListOfAttributesFromSettings(m_capabilities);
    const AllFeaturesAttributeFilter filter(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, true);
    // The same root list is passed twice, as in the list translator, but no translator stands
    // behind this state, hence the null.
    SingleSettingsImportState state(nullptr, filter.Clone(), m_capabilities, root, root);

    // The notification flag is read once, so the whole walk follows one answer. The running totals
    // live in the same object and add up over the recursion, not per context.
    Walk walk{state, m_capabilities.AreNotificationsEnabled()};
    try {
        // The job has no enclosing lists and an empty parent path, and its context list is the
        // root itself.
        FullyPopulateContext(walk, ParentLists(), SettingIdentifier(), root, FeatureId::GetConstantFeatureId(FEAT_JOB));
    } catch (const CPJotifParseException& failure) {
        // A walk stopped at a limit keeps the contexts it populated, so their observers hear of them as after a whole
        // walk. Any other failure passes on with nothing reported.
        if (failure.GetExceptionCode() == JotifExceptionCode::kCapabilitiesDocument) {
            ReportAfterFailure(state);
        }
        // The bare throw passes on the original failure, whatever happened while reporting.
        throw;
    }
    ReportImportChanges(state);
}

/// The caller is to learn why the walk failed, so a second failure is only logged.
void CapabilitiesTransformer::ReportAfterFailure(SingleSettingsImportState& state) noexcept {
    // An exception that left a noexcept function would end the program, so it is caught here
    // whatever its type.
    try {
        ReportImportChanges(state);
    } catch (...) {
        ReportCaughtFailure("Could not report the changes of a population of the capabilities that failed.");
    }
}

// Handles one context: find or create its list, obtain its supported features, fill it, then
// restrict it. It calls PopulateSupportedFeatures, which calls back here for nested contexts.
void CapabilitiesTransformer::FullyPopulateContext(Walk& walk, ParentLists enclosing,
                                                   const SettingIdentifier& parentPath, ListValue& parentList,
                                                   const FeatureId& contextFeature) {
    const BasicExecutionContext populating(kTransformerContextId, "CapabilitiesTransformer::FullyPopulateContext", [&] {
        return formatToCXString("FullyPopulateContext(): %s (parent: %s)", contextFeature.GetDumpDisplayString(false),
                                parentPath.GetDumpDisplayString());
    });
    // A printer's document may nest contexts without end; a limit far beyond any real one stops it.
    if (++walk.contextsVisited > kMaxContexts) {
        // The count is raised before it is compared, so exactly kMaxContexts contexts are allowed
        // and the next one raises. It counts visits over the whole walk, not depth.
        Raise<CPJotifParseException>(JotifExceptionCode::kCapabilitiesDocument,
                                     "The capabilities hold more than %u contexts.", kMaxContexts);
    }
    SingleSettingsImportState& state = walk.state;
    const SettingIdentifier contextPath =
        m_capabilities.GetUpdatedContextForAttribute(parentPath, contextFeature, false);

    ListValue* contextList = &parentList;
    // The job's list is the parent list itself. Another context has a container inside the parent
    // list, which is created here if it is missing.
    if (contextFeature.GetFeatureEnum() != FEAT_JOB) {
        bool containerUnspecified = false;
        const ParentLists::LeafAttribute leaf = ParentLists::FindOrCreateLeafAttribute(
            contextFeature.GetNestedAttributeId(), parentList, 0, contextFeature.GetSyntax(), containerUnspecified);
        // Creating the container may have created levels above it as well, and those are noted
        // too.
        if (leaf.createdWhileSpecified && walk.notify) {
            SettingIdentifier levelPath = parentPath;
            for (const ParentLists::CreatedAttribute& record : leaf.records) {
                // The path grows by one level per record, whether or not that level is noted,
                // because the next record is relative to it.
                levelPath = m_capabilities.GetUpdatedContextForAttribute(levelPath, *record.id, false);
                if (record.isNewlySpecified) {
                    NoteChangedAndSpecified(state, levelPath);
                }
            }
            state.changes.valueChanged.InsertSetting(contextPath);
        }
        AttributeValue* value = leaf.attribute != nullptr ? leaf.attribute->GetValue() : nullptr;
        contextList = value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
    }
    // Without a collection there is nowhere to put capabilities, so the context is skipped.
    if (contextList == nullptr || !IsCollection(*contextList)) {
        return;
    }

    // A context's supported features are kept next to it, in the parent list under its own
    // feature. The required and user-definable lists are kept inside the context, under FEAT_JOB.
    // For the job the two places are the same list.
    const CapabilityId supportedCapability(contextFeature.GetFeatureEnum(), CAPTYPE_SUPPORTED_FEATURES);
    FeatureList supported;
    if (!GetFeaturesOfListOfFeaturesCapability(parentList, supportedCapability, supported)) {
        // The second read is needed because the copy also reports success when the capability is
        // already present, even if it cannot be read as a list of features.
        if (!CopyCapabilityFromEnclosingContext(walk, enclosing, parentPath, parentList, supportedCapability) ||
            !GetFeaturesOfListOfFeaturesCapability(parentList, supportedCapability, supported)) {
            // A context with no supported features is left as it is.
            return;
        }
    }

    // Returns an empty list when neither this context nor an enclosing one has the capability. The
    // restriction then has nothing to drop and leaves the context's list alone.
    const auto readOrCopy = [&](const CapabilityId& capability) {
        FeatureList features;
        if (!GetFeaturesOfListOfFeaturesCapability(*contextList, capability, features) &&
            CopyCapabilityFromEnclosingContext(walk, enclosing, contextPath, *contextList, capability)) {
            GetFeaturesOfListOfFeaturesCapability(*contextList, capability, features);
        }
        return features;
    };
    const CapabilityId requiredCapability(FEAT_JOB, CAPTYPE_REQUIRED_FEATURES);
    const CapabilityId userDefinableCapability(FEAT_JOB, CAPTYPE_USER_DEFINABLE);
    // Both lists are read now but restricted after the nested contexts have been visited.
    const FeatureList required = readOrCopy(requiredCapability);
    const FeatureList userDefinable = readOrCopy(userDefinableCapability);

    // The descent has to come before the restriction, as nested contexts copy these lists from
    // here. Say this context supports A and context C, C supports B, and the required list is A,
    // B. C copies A, B and keeps B; only afterwards is this list cut to A. Restricting first would
    // have lost B for C.
    PopulateSupportedFeatures(walk, enclosing, contextPath, *contextList, supported);

    RestrictFeatureListToSupportedFeatures(walk, contextPath, supported, required, requiredCapability, *contextList);
    RestrictFeatureListToSupportedFeatures(walk, contextPath, supported, userDefinable, userDefinableCapability,
                                           *contextList);
}

// Sorts the supported features into plain ones and contexts, then fills the plain ones before
// going down. A nested context can thus find their capabilities in this list, its nearest
// enclosing one.
void CapabilitiesTransformer::PopulateSupportedFeatures(Walk& walk, ParentLists enclosing,
                                                        const SettingIdentifier& contextPath, ListValue& contextList,
                                                        const FeatureList& supported) {
    FeatureList plain;
    FeatureList contexts;
    // A printer may name a feature more than once; one visit fills all that it needs.
    SharedFeatureIdSet seen;
    for (const OrvSharedPtr<FeatureId>& feature : supported) {
        if (seen.IsFeatureIdInSet(*feature)) {
            continue;
        }
        seen.InsertFeatureId(*feature);
        // Features of other parent types fall under the default: nothing is copied for them and
        // they are not visited.
        switch (feature->GetParentTypeEnum()) {
            case E_NOT_A_PARENT: plain.push_back(feature); break;
            case E_UNMANAGED_CONTEXT_PARENT:
            case E_MANAGED_CONTEXT_PARENT: contexts.push_back(feature); break;
            default: break;
        }
    }

    for (const OrvSharedPtr<FeatureId>& feature : plain) {
        for (const CapabilityTypeEnum type : CapabilityId::GetCapabilityTypes(feature->GetFeatureEnum())) {
            // This type is left to FullyPopulateContext, which reads or copies it when it visits a
            // context.
            if (type != CAPTYPE_SUPPORTED_FEATURES) {
                CopyCapabilityFromEnclosingContext(walk, enclosing, contextPath, contextList,
                                                   CapabilityId(feature->GetFeatureEnum(), type));
            }
        }
    }

    // The parameter was taken by value, so this adds to the local chain and the caller's stays as
    // it was. The list becomes the innermost level, the first one searched for the nested
    // contexts.
    enclosing.Append(contextList, contextPath);
    for (const OrvSharedPtr<FeatureId>& feature : contexts) {
        // A context that lists itself, or one that encloses it, would be walked without end.
        if (!IsOnTheChain(contextPath, *feature)) {
            FullyPopulateContext(walk, enclosing, contextPath, contextList, *feature);
        }
    }
}

// True means that the list holds the capability on return, not that something was copied. False
// means that no enclosing collection has it.
bool CapabilitiesTransformer::CopyCapabilityFromEnclosingContext(Walk& walk, const ParentLists& enclosing,
                                                                 const SettingIdentifier& listPath, ListValue& list,
                                                                 const CapabilityId& capability) {
    // A capability that is already present wins over the enclosing ones, even if it has no value.
    if (list.FindAttribute(capability) != nullptr) {
        return true;
    }
    // Searches from the innermost level outwards, and the first match ends the search. With three
    // levels the indexes are 2, 1, 0; with none the body is not entered, so the unsigned counter
    // is not used after wrapping.
    for (std::uint32_t level = enclosing.GetSize(); level-- > 0;) {
        const ListValue* levelList = enclosing.GetParentInformationByIndex(level).list;
        if (levelList == nullptr || !IsCollection(*levelList)) {
            continue;
        }
        const Attribute* found = levelList->FindAttribute(capability);
        if (found == nullptr) {
            continue;
        }
        // The size is added before the copy is made, so the copy that would go over the limit does
        // not happen. A total equal to the limit is still allowed.
        walk.sizeCopied += GetCopySize(*found);
        if (walk.sizeCopied > kMaxCopiedSize) {
            Raise<CPJotifParseException>(JotifExceptionCode::kCapabilitiesDocument,
                                         "The capabilities would copy more than %u into their contexts.",
                                         static_cast<unsigned>(kMaxCopiedSize));
        }
        SingleSettingsImportState& state = walk.state;
        const SettingIdentifier capabilityPath =
            m_capabilities.GetUpdatedContextForAttribute(listPath, capability, false);
        const bool isListOfFeatures = Settings::IsSettingAListOfFeatures(capabilityPath);
        // With a notifier the set of features before and after the change is recorded in the
        // state. Without one it is enough that the cached set is discarded.
        const bool listOfFeatures = isListOfFeatures && m_capabilities.GetSettingsContext().HasListOfFeaturesNotifier();
        if (listOfFeatures) {
            // The list held no such capability before.
            state.listsOfFeatures[capabilityPath].original = SharedFeatureIdSet();
        } else if (isListOfFeatures) {
            // Nobody keeps the cached set in step with the list, which is new here.
            m_capabilities.GetFeatureListCache().Invalidate(capabilityPath);
        }
        // The source lies in an enclosing list and not in this one, which was found to lack the
        // capability at the top, so adding here does not disturb what is being copied.
        const Attribute& copy = list.AddAttribute(*found);
        if (listOfFeatures && copy.GetValue() != nullptr && copy.GetValue()->As<ListOfValues>() != nullptr) {
            SettingsFeatureListCache& cache = m_capabilities.GetFeatureListCache();
            // Discarding comes first, so that the set is built from the list just added and not
            // taken from an older cached answer.
            cache.Invalidate(capabilityPath);
            state.listsOfFeatures[capabilityPath].imported =
                cache.GetFeatureIdSet(m_capabilities, capabilityPath, copy.GetValue()->As<ListOfValues>());
        }
        if (walk.notify) {
            NoteChangedAndSpecified(state, capabilityPath);
        }
        return true;
    }
    return false;
}

// An empty list of features still gives true; false means that there is no usable list. The output
// is cleared first, so it is empty after false and holds nothing from an earlier call.
bool CapabilitiesTransformer::GetFeaturesOfListOfFeaturesCapability(const ListValue& list,
                                                                    const CapabilityId& capability,
                                                                    FeatureList& features) {
    features.clear();
    const ListOfValues* values = FindListOfValues(list, capability);
    if (values == nullptr || (values->GetItemSyntax() != AVTE_OPTION && values->GetItemSyntax() != AVTE_UNSPECIFIED)) {
        return false;
    }
    for (const Attribute& item : *values) {
        // Items that are not options, or whose option names no feature, are passed over without
        // making the list unusable.
        const auto* option = item.GetValue() != nullptr ? item.GetValue()->As<OptionValue>() : nullptr;
        const FeatureId* feature = option != nullptr ? option->GetValue().As<FeatureId>() : nullptr;
        if (feature != nullptr) {
            // The features are copied out of the list, so they stay valid when
            // RestrictFeatureListToSupportedFeatures later replaces it.
            features.push_back(MakeShared<FeatureId>(*feature));
        }
    }
    return true;
}

// Keeps the listed features that are also supported, in their order, and returns whether something
// was dropped. With A, B, C listed and A, C supported, the list becomes A, C and the result is
// true.
bool CapabilitiesTransformer::RestrictFeatureListToSupportedFeatures(Walk& walk, const SettingIdentifier& contextPath,
                                                                     const FeatureList& supported,
                                                                     const FeatureList& listed,
                                                                     const CapabilityId& capability,
                                                                     ListValue& contextList) {
    SingleSettingsImportState& state = walk.state;
    const SettingIdentifier capabilityPath =
        m_capabilities.GetUpdatedContextForAttribute(contextPath, capability, false);
    bool listOfFeatures = false;
    if (const Attribute* current = contextList.FindAttribute(capability);
        current != nullptr && current->GetValue() != nullptr && current->GetValue()->IsList()) {
        // This has to see the list as it was, so it runs before the replacement below.
        listOfFeatures = PrepareToImportListOfFeatures(state, capabilityPath, current->GetValue()->GetListValue());
    }

    SharedFeatureIdSet supportedSet;
    for (const OrvSharedPtr<FeatureId>& feature : supported) {
        supportedSet.InsertFeatureId(*feature);
    }
    auto kept = std::make_unique<ListOfValues>();
    bool changed = false;
    for (const OrvSharedPtr<FeatureId>& feature : listed) {
        if (supportedSet.IsFeatureIdInSet(*feature)) {
            kept->AddAttributeValue(std::make_unique<OptionValue>(*feature));
            // Collected for the post-processing at the end, which takes the state and not the
            // list.
            state.collectedFeatures.InsertFeatureId(*feature);
        } else {
            changed = true;
        }
    }
    // When nothing was dropped the existing attribute stays untouched, and the list built above is
    // thrown away.
    if (changed) {
        if (walk.notify) {
            NoteChangedAndSpecified(state, capabilityPath);
        }
        if (auto* collection = contextList.As<ListOfAttributes>()) {
            // Ownership of the new list passes to the collection here, so it must not be used
            // afterwards.
            collection->AddAttribute(capability, std::move(kept));
        }
        // The cached set only ever gains features, so it is built again from what the list keeps.
        m_capabilities.GetFeatureListCache().Invalidate(capabilityPath);
    }
    if (listOfFeatures) {
        DoPostProcessingForImportOfListOfFeatures(state, capabilityPath);
    } else {
        // Without post-processing the collected features are cleared here, or they would be mixed
        // into the next list handled with the same state.
        state.collectedFeatures.Clear();
    }
    return changed;
}

// Tells whether visiting the feature would go back to a context the walk is already inside.
bool CapabilitiesTransformer::IsOnTheChain(const SettingIdentifier& contextPath, const FeatureId& contextFeature) {
    const tagFeatureEnum feature = contextFeature.GetFeatureEnum();
    // The walk begins at the job, so it encloses the other contexts. It is answered here without
    // relying on the path to name it.
    if (feature == FEAT_JOB) {
        return true;
    }
    const auto elements = contextPath.GetElements();
    // The path includes the current context as well as those above it. On a path of A, then B, a
    // listed A or B is found and skipped, while C is visited.
    return std::any_of(elements.begin(), elements.end(),
                       [feature](const auto& element) { return element.feature == feature; });
}

}  // namespace orvane
