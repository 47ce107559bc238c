/*
 * Keeps the cover options setting and the front and back cover settings in step.
 * ProcessNotification gathers what one bundle reports and then derives either the covers from the
 * options or the options from the covers; a change of the options wins over edits of the covers.
 * Both updates write through CoversUpdate, which suspends this object's value registrations
 * meanwhile. Support flags and supported cover types are cached, and an options change that
 * arrives before covers are supported waits in m_optionsUpdatePending. Deleting a cover resets it
 * and rewrites the options.
 */
#include "orvane/SpecialPages/Covers.h"

#include <exception>
#include <memory>

#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/CoverSummaryItem.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

namespace orvane {
namespace {

const SettingIdentifier kOptions(FEAT_COVER_OPTIONS);
const SettingIdentifier kFront(FEAT_FRONT_COVER);
const SettingIdentifier kBack(FEAT_BACK_COVER);

SettingIdentifier CoverType(const SettingIdentifier& cover) {
    return SettingIdentifier(cover, FEAT_COVER_TYPE);
}

bool HasFrontCover(tagValueEnum options) noexcept {
    // The front and back tests overlap on the two both-covers options. An option in neither list,
    // such as VAL_UNSPECIFIED, means no cover on either side.
    return options == VAL_COVER_FRONT_ONLY || options == VAL_COVER_BOTH_SAME || options == VAL_COVER_BOTH_DIFFERENT;
}

bool HasBackCover(tagValueEnum options) noexcept {
    return options == VAL_COVER_BACK_ONLY || options == VAL_COVER_BOTH_SAME || options == VAL_COVER_BOTH_DIFFERENT;
}

/// A cover that the settings do not hold is not specified already. Making it only to say so would be taken for an edit
/// of the cover, which writes the options: a job without covers would gain options that it never had.
void MarkCover(Settings& settings, const SettingIdentifier& cover, bool isPresent) {
    bool containerUnspecified = false;
    // Marking a cover present may create it; marking it absent is done only where a specified
    // cover is found, so that clearing creates nothing.
    if (isPresent ||
        Settings::FindSpecifiedAttributeValuePtr(settings.GetAttributes(), cover, containerUnspecified) != nullptr) {
        settings.SetIsSpecified(cover, isPresent, true);
    }
}

}  // namespace

/// What one delivery reported.
struct Covers::Changes {
    // Set for a change in this object's own settings, even one that concerns neither the options
    // nor a cover.
    bool own = false;
    bool options = false;
    bool front = false;
    bool back = false;
    bool frontMedia = false;
    bool backMedia = false;
    bool optionsSupport = false;
    bool frontSupport = false;
    bool backSupport = false;
    // Paths relative to the cover, so that the same member can be addressed under the other cover
    // when it is copied.
    std::set<SettingIdentifier> frontMembers;
    std::set<SettingIdentifier> backMembers;
};

// ReadOption goes through m_settings, so that pointer has to be set before the last options are
// read. The initial copies of both covers are what deleting restores later.
Covers::Covers(const CapabilitiesManager& capabilities, FeatureServices& services, Settings& settings)
    : m_capabilities(&capabilities),
      m_services(&services),
      m_settings(&settings),
      m_lastCoverOptions(ReadOption(kOptions)),
      m_front(settings, kFront, CoverItem::WCE_FRONT_COVER),
      m_back(settings, kBack, CoverItem::WCE_BACK_COVER),
      m_initialFront(m_front),
      m_initialBack(m_back) {
    RegisterForFeatureSupportChangeNotifications();
    RegisterForChangeNotifications();
}

Covers::Covers(const Covers& other)
    : IObserver(other),
      m_front(other.m_front),
      m_back(other.m_back),
      m_initialFront(other.m_initialFront),
      m_initialBack(other.m_initialBack) {
    // The pointers are set here because the assignment below leaves them out. Registration needs
    // them, and the copy registers as an observer in its own right.
    m_capabilities = other.m_capabilities;
    m_services = other.m_services;
    m_settings = other.m_settings;
    *this = other;
    RegisterForFeatureSupportChangeNotifications();
    RegisterForChangeNotifications();
}

// Copies cached state and covers, but not the pointers to capabilities, services and settings. The
// registrations are tied to that settings instance, so they remain valid without being renewed.
Covers& Covers::operator=(const Covers& other) {
    if (this != &other) {
        m_optionsSupported = other.m_optionsSupported;
        m_frontSupported = other.m_frontSupported;
        m_backSupported = other.m_backSupported;
        m_capabilitiesReady = other.m_capabilitiesReady;
        m_frontTypes = other.m_frontTypes;
        m_backTypes = other.m_backTypes;
        m_sameTypesSupported = other.m_sameTypesSupported;
        m_optionsUpdatePending = other.m_optionsUpdatePending;
        m_lastCoverOptions = other.m_lastCoverOptions;
        m_front = other.m_front;
        m_back = other.m_back;
        m_initialFront = other.m_initialFront;
        m_initialBack = other.m_initialBack;
    }
    return *this;
}

// Registrations.

void Covers::RegisterForChangeNotifications() {
    const SettingsInstanceId instance = m_settings->GetSettingsContext().GetSettingsInstanceId();
    // Covers of export settings do not follow value changes. The same test guards unregistering,
    // so the two calls stay paired.
    if (instance == SETTINGS_FOR_EXPORT) {
        return;
    }
    for (const SettingIdentifier& path :
         {kOptions, SettingIdentifier(FEAT_FRONT_COVER, FEAT_ANY), SettingIdentifier(FEAT_BACK_COVER, FEAT_ANY)}) {
        m_services->RegisterObserver(*this, instance, path, FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_PRIVILEGED);
    }
}

void Covers::UnregisterForChangeNotifications() {
    const SettingsInstanceId instance = m_settings->GetSettingsContext().GetSettingsInstanceId();
    if (instance == SETTINGS_FOR_EXPORT) {
        return;
    }
    // Paths, change type and priority repeat those of the registration and have to change together
    // with them, or CoversUpdate would leave a registration active while it writes.
    for (const SettingIdentifier& path :
         {kOptions, SettingIdentifier(FEAT_FRONT_COVER, FEAT_ANY), SettingIdentifier(FEAT_BACK_COVER, FEAT_ANY)}) {
        m_services->UnregisterObserver(*this, instance, path, FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_PRIVILEGED);
    }
}

void Covers::RegisterForFeatureSupportChangeNotifications() {
    // These registrations concern the capabilities, not the object's own settings, and they stay
    // in place while CoversUpdate suspends the value registrations.
    for (const SettingIdentifier& path : {kFront, kBack, kOptions}) {
        m_services->RegisterObserver(*this, SETTINGS_CAPABILITIES, path, FEAT_CHANGE_SUPPORTED_CHANGED,
                                     OBSERVER_PRIORITY_FEATURES_SUPPORTED_SYNC);
    }
}

// Support and presence.

void Covers::RefreshSupport(bool options, bool front, bool back) const {
    // A false argument keeps the cached answer, so a notification refreshes just the features it
    // named.
    if (options) {
        m_optionsSupported = m_services->IsFeatureSupported(kOptions, true);
    }
    if (front) {
        m_frontSupported = m_services->IsFeatureSupported(kFront, true);
    }
    if (back) {
        m_backSupported = m_services->IsFeatureSupported(kBack, true);
    }
}

bool Covers::IsPresent(bool front) const {
    // Without support no cover is present, whatever the settings hold.
    if (!AreAllSupported()) {
        return false;
    }
    // The stored value counts, specified or not.
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const auto stored = m_settings->GetOptionValueAttributeId(kOptions, state);
    const auto* value = stored != nullptr ? stored->As<ValueId>() : nullptr;
    // Covers both an option that is not stored and one whose stored id is not a ValueId.
    if (value == nullptr) {
        return false;
    }
    return front ? HasFrontCover(value->GetValueEnum()) : HasBackCover(value->GetValueEnum());
}

bool Covers::IsAFrontCover(bool useCachedSupport) const {
    // Passing true skips the three support queries and relies on the last refresh.
    if (!useCachedSupport) {
        RefreshSupport(true, true, true);
    }
    return IsPresent(true);
}

bool Covers::IsABackCover(bool useCachedSupport) const {
    if (!useCachedSupport) {
        RefreshSupport(true, true, true);
    }
    return IsPresent(false);
}

tagValueEnum Covers::ReadOption(const SettingIdentifier& path) const {
    ValueId value;
    // An unspecified value reads as VAL_UNSPECIFIED here, unlike in IsPresent, where the stored
    // value counts regardless of its flag.
    return m_settings->GetOptionValue(path, value) == Settings::SSET_SPECIFIED ? value.GetValueEnum() : VAL_UNSPECIFIED;
}

void Covers::WriteCoverOptions(tagValueEnum options) {
    // Remembered before the write, so a notification caused by the write finds the options equal
    // to m_lastCoverOptions and does not see a further change.
    m_lastCoverOptions = options;
    m_settings->SetValue(kOptions, std::make_unique<OptionValue>(ValueId(options)));
}

void Covers::Copy(const SettingIdentifier& from, const SettingIdentifier& to) {
    m_settings->CopyValue(*m_settings, from, to, true);
}

// Notifications.

void Covers::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    const auto* bundle = dynamic_cast<const NotificationBundle*>(&notification);
    if (bundle == nullptr) {
        return;
    }
    Changes changes;
    const SettingsEnum own = m_settings->GetSettingsContext().GetSettingsInstanceId().GetSettingsEnum();
    const FeatureId& front = FeatureId::GetConstantFeatureId(FEAT_FRONT_COVER);
    const FeatureId& back = FeatureId::GetConstantFeatureId(FEAT_BACK_COVER);
    // The whole bundle is gathered before anything is written, because the choice of update
    // depends on which covers changed together.
    for (NotificationBundleIterator iterator = bundle->GetIterator(); iterator.MoreNotifications();) {
        const auto* change = dynamic_cast<const FeatureChangeNotification*>(&iterator.GetNext());
        if (change == nullptr) {
            continue;
        }
        const SettingIdentifier& path = change->GetSettingIdWithContext();
        const SettingsEnum instance = change->GetSettingsInstanceId().GetSettingsEnum();
        if (instance == own) {
            changes.own = true;
            if (path == kOptions) {
                changes.options = true;
            } else if (path.Contains(front)) {
                changes.front = true;
                if (path == SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL)) {
                    changes.frontMedia = true;
                } else if (path != kFront) {
                    // Drops the leading cover: a change of the front cover's FEAT_COVER_TYPE is
                    // kept as FEAT_COVER_TYPE alone. The media collection is flagged instead, and
                    // a change of the cover as a whole adds no member.
                    changes.frontMembers.insert(*path.GetCopyWithoutFirstParentSettingId());
                }
            } else if (path.Contains(back)) {
                changes.back = true;
                if (path == SettingIdentifier(FEAT_BACK_COVER, FEAT_MEDIA_COL)) {
                    changes.backMedia = true;
                } else if (path != kBack) {
                    changes.backMembers.insert(*path.GetCopyWithoutFirstParentSettingId());
                }
            }
        } else if (instance == SETTINGS_CAPABILITIES) {
            changes.optionsSupport = changes.optionsSupport || path == kOptions;
            changes.frontSupport = changes.frontSupport || path == kFront;
            changes.backSupport = changes.backSupport || path == kBack;
        }
    }
    // The options are remembered whenever this object hears of them, so that a later cover edit is not taken for a
    // change of the options.
    if (changes.own) {
        // The options are read even if the bundle does not name them, so a value that differs from
        // the remembered one is treated as a change of the options too.
        const tagValueEnum options = ReadOption(kOptions);
        if (changes.options || options != m_lastCoverOptions) {
            changes.options = changes.options || options != m_lastCoverOptions;
            m_lastCoverOptions = options;
        }
    }
    const bool refreshed = changes.optionsSupport || changes.frontSupport || changes.backSupport;
    RefreshSupport(changes.optionsSupport, changes.frontSupport, changes.backSupport);
    // Carries out an options change that had to wait for support. It takes effect once all support
    // is there, even if this bundle holds no change of the options.
    if (refreshed && AreAllSupported() && m_optionsUpdatePending) {
        UpdateCoversFromOptions();
    } else if (changes.options) {
        UpdateCoversFromOptions();
    } else if (changes.front || changes.back) {
        UpdateOptionsFromCovers(changes);
    }
}

/// Stops this object's value registrations while it writes, and starts them again however the update ends.
class CoversUpdate {
public:
    // Notifications are postponed first and the registrations dropped second, so the period
    // without registrations lies wholly inside the postponement.
    explicit CoversUpdate(Covers& covers, FeatureServices& services)
        : m_covers(covers), m_massSet(services.PostponeNotificationsForMassSet()) {
        m_covers.UnregisterForChangeNotifications();
    }
    CoversUpdate(const CoversUpdate&) = delete;
    CoversUpdate& operator=(const CoversUpdate&) = delete;
    // Acts when Finish was not reached, for instance because a write threw. A destructor must not
    // let a second exception out while the first one is propagating.
    ~CoversUpdate() {
        if (m_open) {
            try {
                m_covers.RegisterForChangeNotifications();
            } catch (...) {  // NOLINT(bugprone-empty-catch): the failure that ended the update propagates.
            }
        }
    }

    void Finish() {
        // Cleared before registering, so that the destructor does not register again if this
        // registration throws.
        m_open = false;
        m_covers.RegisterForChangeNotifications();
        m_massSet->StopPostponingNotifications();
    }

private:
    Covers& m_covers;
    // Destroyed after the destructor body, so when an update is abandoned the registrations are
    // back before the postponer goes.
    OrvUniquePtr<NotificationPostponerForMassSet> m_massSet;
    bool m_open = true;
};

void Covers::UpdateCoversFromOptions() {
    // Set before the support test, so an early return leaves the request pending and
    // ProcessNotification can repeat it. It is also still set if a write below throws.
    m_optionsUpdatePending = true;
    if (!AreAllSupported()) {
        return;
    }
    CoversUpdate update(*this, *m_services);
    const tagValueEnum options = ReadOption(kOptions);
    const bool front = HasFrontCover(options);
    const bool back = HasBackCover(options);
    if (options == VAL_COVER_BOTH_SAME) {
        // Both flags are read before the covers are marked below, because the direction of the
        // copy depends on how they stood at first.
        const bool frontSpecified = m_settings->IsSpecified(kFront);
        const bool backSpecified = m_settings->IsSpecified(kBack);
        if (!frontSpecified && !backSpecified) {
            // Two unspecified covers always compare equal; compare what they will hold.
            m_settings->SetIsSpecified(kFront, true, true);
            m_settings->SetIsSpecified(kBack, true, true);
        }
        if (!AreFrontAndBackCoverValuesLogicallyTheSame()) {
            // The front cover is the source unless the back one alone was specified. With neither
            // or both specified, front goes to back; with just the back specified, back goes to
            // front.
            if (!backSpecified || frontSpecified) {
                Copy(kFront, kBack);
                // When the two covers support different types, the type copied from the front may
                // not exist for the back.
                if (!AreSameCoverTypeOptionsSupportedForFrontAndBackCover()) {
                    EnsureBackCoverTypeIsSupported();
                }
            } else {
                Copy(kBack, kFront);
            }
        }
    }
    // Comes after the copying, so the flags follow the options whatever the copy brought along.
    // VAL_COVER_FRONT_ONLY, for example, marks the front and clears a back cover that was
    // specified.
    MarkCover(*m_settings, kFront, front);
    MarkCover(*m_settings, kBack, back);
    m_lastCoverOptions = options;
    m_optionsUpdatePending = false;
    update.Finish();
}

void Covers::UpdateOptionsFromCovers(const Changes& changes) {
    // An edit of a cover replaces an options change that was still waiting, even if support is
    // missing and nothing is written now.
    m_optionsUpdatePending = false;
    if (!AreAllSupported()) {
        return;
    }
    CoversUpdate update(*this, *m_services);
    // Here the specified flags decide whether a cover exists, not the options, since the options
    // are what is being worked out.
    const bool front = m_settings->IsSpecified(kFront);
    const bool back = m_settings->IsSpecified(kBack);
    const tagValueEnum options = ReadOption(kOptions);
    // Stands for two specified covers unless the options already said that both are the same and
    // that can be kept.
    tagValueEnum updated = VAL_COVER_BOTH_DIFFERENT;
    if (!front) {
        updated = back ? VAL_COVER_BACK_ONLY : VAL_COVER_OPTION_NONE;
    } else if (!back) {
        updated = VAL_COVER_FRONT_ONLY;
    } else if (options == VAL_COVER_BOTH_SAME) {
        // Two covers that change together, as a ticket brings them, follow neither each other: unequal, they are
        // different covers.
        const bool same = AreFrontAndBackCoverValuesLogicallyTheSame();
        // Stays at both-same if the covers are equal or if one alone changed. With a new front
        // type and an untouched back, `same` is false and changes.back is false, so the option is
        // kept and the back is brought into line below.
        if (same || !changes.front || !changes.back) {
            updated = VAL_COVER_BOTH_SAME;
        }
        if (!same && updated == VAL_COVER_BOTH_SAME) {
            // Exactly one cover has changed at this point, and it is the source; the other one
            // follows it.
            if (!changes.back) {
                // Copies the changed members alone and leaves the rest of the other cover as it
                // is.
                for (const SettingIdentifier& member : changes.frontMembers) {
                    Copy(SettingIdentifier(kFront, member), SettingIdentifier(kBack, member));
                }
                if (changes.frontMedia) {
                    // A change of the media collection copies the whole cover, not just that
                    // member.
                    Copy(kFront, kBack);
                }
                if (!AreSameCoverTypeOptionsSupportedForFrontAndBackCover()) {
                    EnsureBackCoverTypeIsSupported();
                }
            } else {
                // The mirror of the branch above, with the back cover as the source.
                for (const SettingIdentifier& member : changes.backMembers) {
                    Copy(SettingIdentifier(kBack, member), SettingIdentifier(kFront, member));
                }
                if (changes.backMedia) {
                    Copy(kBack, kFront);
                }
            }
        }
    }
    // Written even if the value is the same as before; this also refreshes m_lastCoverOptions.
    WriteCoverOptions(updated);
    update.Finish();
}

// Comparing the covers.

void Covers::InitializeCapabilitiesBasedMembers() const {
    std::vector<ValueId> front;
    std::vector<ValueId> back;
    // Both lists are needed for a comparison. If one cannot be had, the type sets and the
    // same-types flag keep their former values.
    if (m_capabilities->GetOptions(CoverType(kFront), front) && m_capabilities->GetOptions(CoverType(kBack), back)) {
        m_frontTypes = std::set<ValueId>(front.begin(), front.end());
        m_backTypes = std::set<ValueId>(back.begin(), back.end());
        // Comparing sets makes the order of the options and duplicates among them irrelevant.
        m_sameTypesSupported = m_frontTypes == m_backTypes;
    }
    // Set whether or not the lists were found, so the capabilities are not asked again until the
    // flag is cleared, as DeleteAllItems does.
    m_capabilitiesReady = true;
}

bool Covers::AreSameCoverTypeOptionsSupportedForFrontAndBackCover() const {
    // The capabilities are read on first use; the two getters below share the same cache.
    if (!m_capabilitiesReady) {
        InitializeCapabilitiesBasedMembers();
    }
    return m_sameTypesSupported;
}

const std::set<ValueId>& Covers::GetSupportedFrontCoverTypes() const {
    if (!m_capabilitiesReady) {
        InitializeCapabilitiesBasedMembers();
    }
    return m_frontTypes;
}

const std::set<ValueId>& Covers::GetSupportedBackCoverTypes() const {
    if (!m_capabilitiesReady) {
        InitializeCapabilitiesBasedMembers();
    }
    return m_backTypes;
}

bool Covers::AreFrontAndBackCoverValuesLogicallyTheSame() const {
    // With identical type sets a type means the same on both covers, so nothing is excluded from
    // the comparison.
    if (AreSameCoverTypeOptionsSupportedForFrontAndBackCover()) {
        return m_settings->AreEqualValuesExcept(kFront, kBack, {});
    }
    Settings::ExcludedSettings coverType;
    // Everything but the type has to match first; the types are then judged separately, because
    // equal covers may need different types.
    coverType.emplace_back(std::make_unique<FeatureId>(FEAT_COVER_TYPE));
    if (!m_settings->AreEqualValuesExcept(kFront, kBack, coverType)) {
        return false;
    }
    // A type that is not specified becomes VAL_UNSPECIFIED, so two covers without a specified type
    // are equal here.
    const ValueId front(ReadOption(CoverType(kFront)));
    const ValueId back(ReadOption(CoverType(kBack)));
    if (front == back) {
        return true;
    }
    const std::set<ValueId>& frontTypes = GetSupportedFrontCoverTypes();
    const std::set<ValueId>& backTypes = GetSupportedBackCoverTypes();
    // A type that its own cover does not support cannot be the counterpart of the other one.
    if (!frontTypes.contains(front) || !backTypes.contains(back)) {
        return false;
    }
    // Where both types would fit either cover, the difference was a choice and the covers differ.
    // With front types {1, 2} and back types {2, 3}, front 1 and back 3 fit only their own covers
    // and go on to the booklet tests.
    if (frontTypes.contains(back) && backTypes.contains(front)) {
        return false;
    }
    // One type fits only its own cover: the two are one sheet folded, as a booklet is.
    const tagValueEnum finishingBooklet = ReadOption(FEAT_FINISHING_BOOKLET);
    // A single one of these booklet or fold settings is enough for the two covers to count as the
    // same.
    return ReadOption(FEAT_BOOKLET) == VAL_BOOKLET_ON ||
           ReadOption(FEAT_FINISHING_FOLD) == VAL_FINISHING_BI_FOLD_MULTI_PO ||
           finishingBooklet == VAL_FINISHING_BOOKLET_FOLD || finishingBooklet == VAL_FINISHING_BOOKLET_FOLD_STAPLE ||
           m_settings->GetOptionValueAsSimpleValueEnum(SettingIdentifier(
               FEAT_FINISHINGS_COLLECTION, FEAT_BOOKLET_MAKING, FEAT_BOOKLET_FOLD_TYPE)) == VAL_BOOKLET_FOLD_N_CONVEX;
}

void Covers::EnsureBackCoverTypeIsSupported() {
    const ValueId back(ReadOption(CoverType(kBack)));
    const std::set<ValueId>& backTypes = GetSupportedBackCoverTypes();
    // An empty set gives nothing to choose from, so the type is left alone, as is a type that is
    // supported.
    if (backTypes.empty() || backTypes.contains(back)) {
        return;
    }
    const ValueId none(VAL_COVER_PRINT_NONE);
    // Prefers a cover without printing; failing that, takes the first supported type in the order
    // of the set.
    m_settings->SetValue(CoverType(kBack),
                         std::make_unique<OptionValue>(backTypes.contains(none) ? none : *backTypes.begin()));
}

// Deleting.

void Covers::DeleteItem(const SpecialPageItem& item) {
    // Items of other types are ignored, and the test is what makes the static_cast below valid.
    if (!CoverItem::IsAnInstanceOf(item)) {
        return;
    }
    const auto which = static_cast<const CoverItem&>(item).GetWhichCover();
    if (which == CoverItem::WCE_FRONT_COVER) {
        RemoveCoverAndSetToDefaults(kFront);
        // Whether the other cover is present decides between the option for that cover alone and
        // none at all. Cached support is enough here, since deleting a cover does not alter the
        // capabilities.
        if (IsABackCover(true)) {
            WriteCoverOptions(VAL_COVER_BACK_ONLY);
            m_front = m_initialFront;
        } else {
            WriteCoverOptions(VAL_COVER_OPTION_NONE);
        }
    } else if (which == CoverItem::WCE_BACK_COVER) {
        RemoveCoverAndSetToDefaults(kBack);
        if (IsAFrontCover(true)) {
            WriteCoverOptions(VAL_COVER_FRONT_ONLY);
            m_back = m_initialBack;
        } else {
            WriteCoverOptions(VAL_COVER_OPTION_NONE);
        }
    }
}

bool Covers::DeleteItems(const std::vector<const CoverSummaryItem*>& rows) {
    // The rows must not be null. They are deleted one after another, so the options are rewritten
    // for each cover, and the result is true even for an empty list.
    for (const CoverSummaryItem* row : rows) {
        DeleteItem(row->GetCoverItem());
    }
    return true;
}

void Covers::DeleteAllItems() {
    // Support is assumed until the next refresh, and the supported types are read again on next
    // use.
    m_optionsSupported = m_frontSupported = m_backSupported = true;
    m_capabilitiesReady = false;
    m_frontTypes.clear();
    m_backTypes.clear();
    m_sameTypesSupported = true;
    m_optionsUpdatePending = false;
    m_lastCoverOptions = ReadOption(kOptions);
    m_front = m_initialFront;
    m_back = m_initialBack;
    RemoveCoverAndSetToDefaults(kFront);
    RemoveCoverAndSetToDefaults(kBack);
    // Written last, so the options end at none whatever the two removals made of them.
    WriteCoverOptions(VAL_COVER_OPTION_NONE);
}

void Covers::RemoveCoverAndSetToDefaults(const SettingIdentifier& coverPath) {
    // The reset to defaults and the change of the flag are held back together, so observers are
    // not told between the two.
    const auto massSet = m_services->PostponeNotificationsForMassSet();
    // The facade resets the current settings; a cover of other settings keeps its members.
    if (m_settings->GetSettingsContext().GetSettingsInstanceId() == SETTINGS_CURRENT) {
        SetOfSettingIds covers;
        covers.InsertSetting(coverPath);
        m_services->SetToDefaultValues(covers, FPE_DRIVER_DEFAULTS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE);
    }
    // Comes after the reset, so the cover ends up unspecified even if its defaults set the flag.
    // It applies to settings of every instance.
    m_settings->SetIsSpecified(coverPath, false, true);
    massSet->StopPostponingNotifications();
}

void Covers::AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const {
    // Rows follow the specified flags and not the options, with the front cover ahead of the back.
    // With neither cover specified, nothing is added.
    if (m_settings->IsSpecified(kFront)) {
        list.AddSummaryItem(std::make_unique<CoverSummaryItem>(m_front));
    }
    if (m_settings->IsSpecified(kBack)) {
        list.AddSummaryItem(std::make_unique<CoverSummaryItem>(m_back));
    }
}

void Covers::CopyMediaSettings(const SettingIdentifier& from, const SettingIdentifier& to) {
    // Uses the cached flags of the two covers; support for the options plays no part here.
    if (!m_frontSupported || !m_backSupported) {
        return;
    }
    const auto massSet = m_services->PostponeNotificationsForMassSet();
    // The media collection and the media setting are copied under one postponement, so observers
    // do not see one without the other.
    Copy(SettingIdentifier(from, FEAT_MEDIA_COL), SettingIdentifier(to, FEAT_MEDIA_COL));
    Copy(SettingIdentifier(from, FEAT_MEDIA), SettingIdentifier(to, FEAT_MEDIA));
    massSet->StopPostponingNotifications();
}

void Covers::Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height,
                                                 bool onlyBlankCovers) {
    // One refresh serves the whole method, which is why the presence tests below use the cached
    // answers.
    RefreshSupport(true, true, true);
    if (!AreAllSupported()) {
        return;
    }
    // With onlyBlankCovers set, a present cover that has something printed on it is skipped.
    if (IsAFrontCover(true) && (!onlyBlankCovers || m_front.IsCoverBlank())) {
        static_cast<void>(m_front.Obsolete_EnsurePaperSizeIsSpecified(width, height));
    }
    if (IsABackCover(true) && (!onlyBlankCovers || m_back.IsCoverBlank())) {
        static_cast<void>(m_back.Obsolete_EnsurePaperSizeIsSpecified(width, height));
    }
}

}  // namespace orvane
