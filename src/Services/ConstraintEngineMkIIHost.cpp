/*
 * Answers a constraint engine's questions about settings and carries out the changes it asks for,
 * by way of the data model's facade. Questions go to the current settings or to the capabilities
 * manager, and some answers are adjusted on the way, such as a missing range that becomes the
 * widest one. Writes of values go to the current settings first and notify observers afterwards,
 * while feature changes are sent straight through the observer manager. The context functions work
 * on paths alone: they cut the tail off one setting and put it under a context taken from another.
 */
#include "orvane/Services/ConstraintEngineMkIIHost.h"

#include <cstddef>
#include <limits>
#include <span>
#include <utility>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

using Element = SettingIdentifier::Element;

/// The range a feature without a range capability takes: every 32-bit integer.
constexpr std::int32_t kWidestInteger = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kNarrowestInteger = std::numeric_limits<std::int32_t>::min();
/// A dimension capability equivalent to 0..0 stands for no range; these millimetres take its place.
constexpr double kNoDimensionRangeMillimetres = 1000.0;
/// Counted in whole millimetres, so that anything that rounds to 0 mm reads as 0.
constexpr double kZeroDimensionTolerance = 0.499999;

// Both context tests build on this one: these features end a context, and GetNormalizedLeafFeature
// reports them through isSpecialPage. The temporary UI collections that
// GetEquivalentJobLevelFeatureInfo strips are not among them, so they end no context here.
bool IsSpecialPage(tagFeatureEnum feature) noexcept {
    switch (feature) {
        case FEAT_FRONT_COVER:
        case FEAT_BACK_COVER:
        case FEAT_PAGE_EXCEPTION:
        case FEAT_PAGE_INSERT: return true;
        default: return false;
    }
}

/// The features that end a context in which a setting is placed: the job, a special page and the named-paper editor.
bool IsContextFeature(tagFeatureEnum feature) noexcept {
    return feature == FEAT_JOB || feature == FEAT_NEW_EDIT_NAMED_PAPER_COL || IsSpecialPage(feature);
}

/// Whether the first `length` elements of the path form a context: the job itself, or a path ending in a context
/// feature.
bool IsContextPrefix(std::span<const Element> elements, std::size_t length) noexcept {
    // The test for 0 must come first, since length - 1 would wrap around. It also makes the empty
    // prefix a context, which is what stops the outward search in GetNormalizedLeafFeature at the
    // latest.
    return length == 0 || IsContextFeature(elements[length - 1].feature);
}

// Recognises the option VAL_UNSPECIFIED, which is something other than a value whose IsSpecified
// flag is off; SetValue treats the two separately. A value that is no option, or an option that
// holds no ValueId, gives false.
bool IsUnspecifiedOption(const AttributeValue& value) noexcept {
    const OptionValue* option = value.As<OptionValue>();
    const ValueId* id = option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
    return id != nullptr && id->GetValueEnum() == VAL_UNSPECIFIED;
}

bool IsListOfValues(const AttributeValue& value) noexcept {
    return value.GetAttributeValueType() == AVTE_LISTOFVALUES;
}

/// The part of a setting below its own enclosing context: the leaf, and the parents out to the nearest context.
std::span<const Element> GetRelativeChain(const SettingIdentifier& setting) noexcept {
    const std::span<const Element> elements = setting.GetElements();
    // Starts at the leaf and tests only its parents, so a leaf that is itself a context feature
    // still belongs to the chain. For FEAT_PAGE_EXCEPTION, A, B the start moves from 2 to 1 and
    // stops there, which leaves A, B. An empty path gives an empty chain, and the test keeps
    // size() - 1 from wrapping.
    std::size_t start = elements.empty() ? 0 : elements.size() - 1;
    while (start > 0 && !IsContextFeature(elements[start - 1].feature)) {
        --start;
    }
    return elements.subspan(start);
}

/// The part of a setting below its last wildcard; empty when the leaf is the wildcard.
std::span<const Element> GetFullChain(const SettingIdentifier& setting) noexcept {
    const std::span<const Element> elements = setting.GetElements();
    // Unlike GetRelativeChain this starts behind the leaf and stops at a wildcard only, so
    // contexts stay in the chain. For FEAT_ANY, A, B it gives A, B; without a wildcard it gives
    // the whole path.
    std::size_t start = elements.size();
    while (start > 0 && elements[start - 1].feature != FEAT_ANY) {
        --start;
    }
    return elements.subspan(start);
}

/// The context followed by the chain's steps, each with its item; steps of the job are left out.
std::unique_ptr<SettingIdentifier> MakeWithChain(SettingIdentifier context, std::span<const Element> chain) {
    auto result = std::make_unique<SettingIdentifier>(std::move(context));
    // A chain that is empty or holds only the job leaves the context as it is.
    for (const Element& step : chain) {
        if (step.feature != FEAT_JOB) {
            result->PushElement(step);
        }
    }
    return result;
}

}  // namespace

// The manager and the observer manager are looked up once, so the host relies on the facade to
// outlive it and to keep the same two objects. The count of incomplete sends starts at its present
// value, so that sends missed before the host existed do not make ProcessDirtyFeatureInfos take
// every state as changed. It is read through m_featureChanges, which must therefore be declared
// before m_incompleteSendsSeen.
ConstraintEngineMkIIHost::ConstraintEngineMkIIHost(DataModelFeatureServices& facade)
    : m_facade(&facade),
      m_capabilities(&facade.GetCapabilitiesManager()),
      m_featureChanges(&facade.GetFeatureChangeObserverManagerRef()),
      m_incompleteSendsSeen(m_featureChanges->GetIncompleteSends()) {}

// The body runs before any member is destroyed, so the tracked paths go while the rest of the host
// still stands.
ConstraintEngineMkIIHost::~ConstraintEngineMkIIHost() {
    m_trackedPaths.clear();
}

// Questions about a setting.

bool ConstraintEngineMkIIHost::IsApplicableInDataModelMode(const SettingIdentifier& setting) {
    return m_facade->GetFeaturePolicies().AreConstraintsInvolvingFeatureAllowed(setting);
}

bool ConstraintEngineMkIIHost::IsNotStatusFeature(const FeatureId& feature) {
    return feature.GetStatusFlagEnum() != E_IS_STATUS;
}

bool ConstraintEngineMkIIHost::IsSupported(const SettingIdentifier& setting) {
    return m_facade->GetCapabilitiesManager().IsSupported(setting, /*useCache=*/true, /*useCacheForParents=*/true);
}

bool ConstraintEngineMkIIHost::IsRequired(const SettingIdentifier& setting) {
    return m_facade->GetCapabilitiesManager().IsRequired(setting, true);
}

bool ConstraintEngineMkIIHost::AreUserDefinedValuesSupported(const SettingIdentifier& setting) {
    return m_facade->GetCapabilitiesManager().AreUserDefinedValuesSupported(setting, true);
}

// Passes false where IsReadOnlyDirect passes true, so the two are not interchangeable.
bool ConstraintEngineMkIIHost::IsReadOnly(const SettingIdentifier& setting) {
    return m_facade->GetCapabilitiesManager().IsReadOnly(setting, false);
}

bool ConstraintEngineMkIIHost::IsFeatureStateOnly(const SettingIdentifier& setting) {
    return m_facade->IsFeatureStateOnly(setting);
}

bool ConstraintEngineMkIIHost::IsImmutable(const SettingIdentifier& setting) {
    return m_facade->GetCapabilitiesManager().IsImmutable(setting);
}

bool ConstraintEngineMkIIHost::IsSpecified(const SettingIdentifier& setting) {
    return m_facade->GetCurrentSettings().IsSpecified(setting);
}

std::uint32_t ConstraintEngineMkIIHost::GetNumberOfChildren(const SettingIdentifier& setting) {
    return m_facade->GetCurrentSettings().GetNumberOfChildren(setting);
}

OrvSharedPtr<AttributeValue> ConstraintEngineMkIIHost::GetCurrentValue(const SettingIdentifier& setting) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* value = m_facade->GetCurrentSettings().GetActualValue(setting, state);
    if (value == nullptr) {
        return nullptr;
    }
    // The caller gets a clone, so marking it below does not touch the value that the settings
    // hold.
    OrvSharedPtr<AttributeValue> copy(value->ShallowClone());
    // The settings report this state beside the value, so it has to be carried into the copy for a
    // caller who sees only the value.
    if (state == Settings::SSET_UNSPECIFIED) {
        copy->SetIsSpecified(false);
    }
    return copy;
}

IConstraintEngineMkIIHost::CurrentValueStateEnum ConstraintEngineMkIIHost::GetCurrentValueState(
    const SettingIdentifier& setting) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* value = m_facade->GetCurrentSettings().GetActualValue(setting, state);
    if (value == nullptr) {
        return CURRENT_VALUE_NONEXISTENT;
    }
    // Comes before the test of the state, so an empty list is reported as empty whether or not it
    // is specified.
    if (IsListOfValues(*value) && value->GetListValue().IsEmpty()) {
        return CURRENT_VALUE_EMPTY_LIST;
    }
    // The state from the settings and the value's own flag must both say specified; either one
    // alone gives CURRENT_VALUE_UNSPECIFIED.
    return state == Settings::SSET_SPECIFIED && value->IsSpecified() ? CURRENT_VALUE_SPECIFIED
                                                                     : CURRENT_VALUE_UNSPECIFIED;
}

OrvSharedPtr<AttributeValue> ConstraintEngineMkIIHost::GetDefaultValue(const SettingIdentifier& setting) {
    return m_facade->GetFeature(setting)->GetDefaultAttributeValue(UFA_USUAL_CHECK);
}

OrvSharedPtr<AttributeValue> ConstraintEngineMkIIHost::GetEffectiveDefaultValue(const SettingIdentifier& setting) {
    // The default is a new value of our own, so it is marked rather than copied.
    OrvSharedPtr<AttributeValue> value = GetDefaultValue(setting);
    if (value == nullptr || value->IsSpecified() || IsUnspecifiedOption(*value)) {
        return nullptr;
    }
    // A value that does not allow the mark is still returned, just without it.
    if (value->OkToSetToSpecified()) {
        value->SetIsSpecified(true);
    }
    return value;
}

void ConstraintEngineMkIIHost::GetAllContextsForFeature(const FeatureId& feature,
                                                        std::vector<SettingIdentifier>& contexts) {
    m_facade->GetAllContextsForFeature(FeatureId(feature), contexts);
}

ListOfValuesSettingsReference ConstraintEngineMkIIHost::GetOptions(const SettingIdentifier& setting) {
    return m_capabilities->GetOptions(setting, nullptr);
}

void ConstraintEngineMkIIHost::GetIntegerRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges) {
    // The first type in the feature's list that carries ranges decides, and the loop ends there
    // even if that type yields no range.
    for (const CapabilityTypeEnum type : CapabilityId::GetCapabilityTypes(setting.GetLeafFeatureEnum())) {
        if (type == CAPTYPE_INT_RANGE) {
            std::int32_t minimum = 0;
            std::int32_t maximum = 0;
            m_capabilities->GetIntegerRange(setting, minimum, maximum);
            // A range of 0..0 stands for none and is left out, so the fallback below applies. A
            // range of 0..5 or -5..0 is kept, since one bound differs from 0.
            if (minimum != 0 || maximum != 0) {
                ranges.emplace_back(minimum, maximum);  // smaller bound first
            }
            break;
        }
        if (type == CAPTYPE_LIST_OF_RANGES) {
            m_capabilities->GetListOfRanges(setting, ranges, false);
            break;
        }
    }
    // Looks at the caller's vector, so it has to come in empty: a range left in it from before
    // would keep the fallback from being added.
    if (ranges.empty()) {
        ranges.emplace_back(kNarrowestInteger, kWidestInteger);
    }
}

void ConstraintEngineMkIIHost::GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum,
                                                 Dimension& maximum) {
    m_capabilities->GetDimensionRange(setting, minimum, maximum, false);
    const auto isZero = [](const Dimension& length) {
        return Dimension::IsEquivalent(length, Dimension(), Dimension::kMillimetres, 0, kZeroDimensionTolerance);
    };
    // Both ends must read as 0. A range of 0..0.4 mm is replaced by -1000..1000 mm, while 0..50 mm
    // stays as it is.
    if (isZero(minimum) && isZero(maximum)) {
        minimum = Dimension(-kNoDimensionRangeMillimetres, Dimension::kMillimetres);
        maximum = Dimension(kNoDimensionRangeMillimetres, Dimension::kMillimetres);
    }
}

// Writing and telling.

OrvUniquePtr<NotificationPostponerForMassSet> ConstraintEngineMkIIHost::PostponeNotificationsForMassSet() {
    return m_facade->PostponeNotificationsForMassSet();
}

OrvUniquePtr<SettingsNotificationsDeferrer> ConstraintEngineMkIIHost::DeferCurrentSettingsNotifications() {
    return m_facade->DeferSettingsNotifications(SETTINGS_CURRENT);
}

void ConstraintEngineMkIIHost::SetValue(const SettingIdentifier& setting, const AttributeValue& value,
                                        std::uint32_t /*constraintNumber*/) {
    Settings& current = m_facade->GetCurrentSettings();
    // For a feature whose syntax is not an option, VAL_UNSPECIFIED is no value to store but a
    // request to make the setting unspecified. For an option feature it is an ordinary value and
    // goes on to the branches below.
    if (IsUnspecifiedOption(value) && setting.GetFeatureIdByRef().GetSyntax() != AVTE_OPTION) {
        current.SetIsSpecified(setting, false);
    } else if (!value.IsSpecified()) {
        // A list is made unspecified by deleting its values, any other setting by its flag alone.
        if (IsListOfValues(value)) {
            current.DeleteAllValues(setting);
        } else {
            current.SetIsSpecified(setting, false);
        }
    } else if (IsListOfValues(value) && value.GetListValue().IsEmpty()) {
        // A list that is specified but empty ends in the same way as an unspecified one.
        current.DeleteAllValues(setting);
    } else {
        current.SetValue(setting, value);
    }
    // Reached from each branch, and only once the settings hold the new state.
    m_facade->NotifyObservers();
}

void ConstraintEngineMkIIHost::SetIsSpecified(const SettingIdentifier& setting, bool isSpecified,
                                              std::uint32_t /*constraintNumber*/, bool notify) {
    m_facade->GetCurrentSettings().SetIsSpecified(setting, isSpecified);
    // RemoveFeatureCapability passes false, because it still has a second step to take.
    if (notify) {
        m_facade->NotifyObservers();
    }
}

void ConstraintEngineMkIIHost::SetListOfOptionValues(const SettingIdentifier& setting,
                                                     const std::vector<ValueId>& values, bool replace) {
    Settings& current = m_facade->GetCurrentSettings();
    // A merge gives VAL_UNSPECIFIED no special meaning; only a replacement looks for it.
    if (!replace) {
        current.MergeListOfOptionValues(setting, values);
        current.SetIsSpecified(setting, true);
    } else if (values.size() == 1 && values.front().GetValueEnum() == VAL_UNSPECIFIED) {
        // Only a lone VAL_UNSPECIFIED clears the flag, and no values are written then. Beside
        // other values it is handed on with them.
        current.SetIsSpecified(setting, false);
    } else {
        current.SetListOfOptionValues(setting, values);
        current.SetIsSpecified(setting, true);
    }
    // One call covers both writes, the values and the flag, so observers are not notified between
    // them.
    m_facade->NotifyObservers();
}

// Finds the state of the same setting at job level by cutting off the leading container.
// FEAT_PAGE_INSERT, A becomes A, and FEAT_PAD_PRINT, FEAT_PAD_COVER_BACK, A becomes A as well. The
// result is null when the path begins with no such container or when the job-level setting is not
// supported.
OrvSharedPtr<FeatureInfo> ConstraintEngineMkIIHost::GetEquivalentJobLevelFeatureInfo(const SettingIdentifier& setting) {
    const std::span<const Element> elements = setting.GetElements();
    // A container needs something beneath it, or nothing would be left after the cut. This also
    // makes elements[0] valid below.
    if (elements.size() < 2) {
        return nullptr;
    }
    std::size_t dropped = 0;
    switch (elements[0].feature) {
        case FEAT_FRONT_COVER:
        case FEAT_BACK_COVER:
        case FEAT_PAGE_EXCEPTION:
        case FEAT_PAGE_INSERT:
        case FEAT_UI_PAGE_EXCEPTION_TEMP_COL:
        case FEAT_UI_PAGE_INSERT_TEMP_COL: dropped = 1; break;
        case FEAT_PAD_PRINT:
            // Two steps are dropped here, so a third has to remain. A pad print path that does not
            // go on to the back cover has no equivalent.
            if (elements.size() < 3 || elements[1].feature != FEAT_PAD_COVER_BACK) {
                return nullptr;
            }
            dropped = 2;
            break;
        default: return nullptr;
    }
    const SettingIdentifier jobLevel(setting.GetCapabilityType(), elements.subspan(dropped));
    // The support test comes first, so that no state is created for a setting that the job does
    // not support.
    return IsSupported(jobLevel) ? GetOrCreateFeatureInfo(jobLevel, /*create=*/true) : nullptr;
}

void ConstraintEngineMkIIHost::NotifyFeatureChange(SettingIdentifier setting, const FeatureChangeId& change) {
    // The instance decides how ProcessDirtyFeatureInfos takes the change in. A changed value goes
    // under SETTINGS_CURRENT and is processed as a change in the settings; other kinds go under
    // SETTINGS_CAPABILITIES, where the cached support states are cleared.
    const SettingsInstanceId instance =
        change.GetFeatureChangeEnum() == FEAT_CHANGE_VALUE_CHANGED ? SETTINGS_CURRENT : SETTINGS_CAPABILITIES;
    const FeatureChangeNotification notification(instance, std::move(setting), change);
    m_featureChanges->SendNotification(notification, notification.GetObserverSubject(), /*immediateOnly=*/false);
}

void ConstraintEngineMkIIHost::NotifyFeatureChangeCopy(const SettingIdentifier& setting,
                                                       const FeatureChangeId& change) {
    // The by-value parameter makes the copy, so the caller keeps its own setting.
    NotifyFeatureChange(setting, change);
}

// Capability changes.

void ConstraintEngineMkIIHost::RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                                            const std::vector<RangeOfInteger>& ranges) {
    m_facade->GetCapabilitiesManager().RemoveListOfRangesCapability(setting, ranges);
}

void ConstraintEngineMkIIHost::RemoveOptionsCapability(const SettingIdentifier& setting,
                                                       const std::vector<ValueId>& values) {
    m_facade->GetCapabilitiesManager().RemoveOptionsCapability(setting, values);
}

void ConstraintEngineMkIIHost::RemoveFeatureCapability(const SettingIdentifier& setting) {
    // The setting becomes unspecified while its capability still exists. Observers are not
    // notified here, as they would find it unspecified but not yet removed.
    SetIsSpecified(setting, false, 0, /*notify=*/false);
    m_facade->GetCapabilitiesManager().RemoveFeatureCapability(setting);
}

void ConstraintEngineMkIIHost::MakeFeatureRequiredCapability(const SettingIdentifier& setting) {
    m_facade->GetCapabilitiesManager().MakeFeatureRequiredCapability(setting);
}

void ConstraintEngineMkIIHost::AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                                           const Dimension& maximum) {
    m_facade->GetCapabilitiesManager().AddDimensionRangeCapability(setting, minimum, maximum);
}

void ConstraintEngineMkIIHost::AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                                         std::int32_t maximum) {
    m_facade->GetCapabilitiesManager().AddIntegerRangeCapability(setting, minimum, maximum);
}

// Contexts.

void ConstraintEngineMkIIHost::FindSupportedContextualSetting(std::unique_ptr<SettingIdentifier>& result,
                                                              const SettingIdentifier& setting,
                                                              const SettingIdentifier& place, bool& passedOver,
                                                              bool acceptFirst) {
    // Both results are set before anything else, so each early return leaves them defined; a null
    // result means that no context was found. Neither setting nor place may refer to the object
    // that result holds, because reset destroys it before they are read.
    passedOver = false;
    result.reset();
    const std::span<const Element> chain = GetFullChain(place);
    // A chain that begins with the job already says where it belongs, so place is taken as it
    // stands, without asking whether it is supported.
    if (!chain.empty() && chain.front().feature == FEAT_JOB) {
        bool settingIsSpecialPage = false;
        bool placeIsSpecialPage = false;
        // Called only for the flag; the returned feature is not needed.
        GetNormalizedLeafFeature(setting, settingIsSpecialPage);
        GetNormalizedLeafFeature(place, placeIsSpecialPage);
        result = std::make_unique<SettingIdentifier>(place);
        passedOver = settingIsSpecialPage && !placeIsSpecialPage;
        return;
    }
    // An ancestor keeps the setting's capability type, so only a feature path has contexts to try.
    if (!setting.IsFeatureIdentifier()) {
        return;
    }
    const std::span<const Element> elements = setting.GetElements();
    // Walks outwards from the leaf's parent to the job. For FEAT_PAGE_EXCEPTION, A, B and a chain
    // of C, length 2 ends in A and is skipped, length 1 tries C under the page exception, and
    // length 0 tries C at job level. The decrement sits in the condition because an unsigned
    // length can't go below 0. An empty path tries nothing.
    for (std::size_t length = elements.size(); length-- > 0;) {
        if (!IsContextPrefix(elements, length)) {
            continue;
        }
        auto candidate = MakeWithChain(SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, elements.first(length)), chain);
        // With acceptFirst the nearest context wins without a question to the capabilities.
        if (acceptFirst || m_capabilities->IsSupported(*candidate, true, true)) {
            result = std::move(candidate);
            return;
        }
        // Set once a nearer context has been refused, and it stays set when no other is found, so
        // a caller has to look at result as well.
        passedOver = true;
    }
}

// The Direct questions use the manager noted at construction, while their namesakes above ask the
// facade for it at each call.
bool ConstraintEngineMkIIHost::IsRequiredDirect(const SettingIdentifier& setting) {
    return m_capabilities->IsRequired(setting, true);
}

bool ConstraintEngineMkIIHost::IsReadOnlyDirect(const SettingIdentifier& setting) {
    return m_capabilities->IsReadOnly(setting, true);
}

bool ConstraintEngineMkIIHost::IsImmutableDirect(const SettingIdentifier& setting) {
    return m_capabilities->IsImmutable(setting);
}

// Gives the feature of the nearest context around the leaf, not the leaf itself. FEAT_PAGE_INSERT,
// A gives FEAT_PAGE_INSERT and sets isSpecialPage; A alone gives FEAT_JOB and clears it. An empty
// path, the job itself and a setting that is no feature path also give FEAT_JOB.
tagFeatureEnum ConstraintEngineMkIIHost::GetNormalizedLeafFeature(const SettingIdentifier& setting,
                                                                  bool& isSpecialPage) {
    tagFeatureEnum context = FEAT_JOB;
    const std::span<const Element> elements = setting.GetElements();
    if (!elements.empty() && elements.back().feature != FEAT_JOB && setting.IsFeatureIdentifier()) {
        // The nearest ancestor that is a context; the job at the latest.
        std::size_t length = elements.size() - 1;
        // Ends without a test of its own for 0, since the empty prefix counts as a context.
        while (!IsContextPrefix(elements, length)) {
            --length;
        }
        context = length == 0 ? FEAT_JOB : elements[length - 1].feature;
    }
    isSpecialPage = IsSpecialPage(context);
    return context;
}

void ConstraintEngineMkIIHost::MakeContextualSetting(std::unique_ptr<SettingIdentifier>& result,
                                                     const SettingIdentifier& context, const SettingIdentifier& place) {
    // Uses the part below the nearest context, not the part below a wildcard as
    // FindSupportedContextualSetting does, and asks no capability, so there is always a result.
    // The new setting is complete before result lets go of the old one, so context and place may
    // refer to it.
    result = MakeWithChain(context, GetRelativeChain(place));
}

}  // namespace orvane
