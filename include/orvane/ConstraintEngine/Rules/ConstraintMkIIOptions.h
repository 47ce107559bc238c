#pragma once

#include <cstdint>
#include <optional>

#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// The options of one constraint: its type, how the user interface shows what it rules out, whether it may remove
/// capabilities or roll back, a message for the user interface and an explicit observer priority.
///
/// Every option may be absent and then reads as a default, most of which follow from the type. Objects come from the
/// calling thread's pool. A concrete constraint shares its definition's options until the engine changes them (it
/// prevents capability removal where a condition cannot take part), and then takes its own clone, so that the
/// definition's never change.
class ORVANE_API ConstraintMkIIOptions : public Pooled<ConstraintMkIIOptions> {
public:
    enum ConstraintType : std::uint32_t {
        /// When the trigger holds, the target must hold. The default.
        CT_INTERATTRIBUTE_RESTRICTION = 10,
        /// When the trigger holds, the target is wished for; nothing is forced.
        CT_INTERATTRIBUTE_PREFERENCE = 11,
        /// A restriction that never changes its trigger and gives way to every restriction.
        CT_INTERATTRIBUTE_DEFAULT_RESTRICTION = 12,
        /// The target follows the trigger. Never rolled back.
        CT_INTERATTRIBUTE_SYNCHRONIZATION = 13,
    };
    enum DisableBehaviorEnum : std::uint32_t {
        DBE_DISABLE_VALUES_ONLY = 20,
        DBE_DISABLE_CONTROLS = 21,
        DBE_DISABLE_CONTROLS_AND_HIDE = 22,
        DBE_DISABLE_CONTROLS_AND_CLEAR = 23,
        DBE_DISABLE_NOTHING = 24,
    };
    enum AllowOrPreventCapabilityRemovalEnum : std::uint32_t {
        CRE_ALLOW_CAPABILITY_REMOVAL = 30,
        CRE_PREVENT_CAPABILITY_REMOVAL = 31,
    };
    enum DisableBasedOnFeaturePriorityEnum : std::uint32_t {
        DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY = 40,
        DFP_DISABLE_REGARDLESS_OF_FEATURE_PRIORITY = 41,
    };
    enum AllowOrPreventRollbackEnum : std::uint32_t {
        /// Withdrawing the constraint restores the value its feature had before.
        RB_ALLOW_ROLLBACK = 50,
        RB_PREVENT_ROLLBACK = 51,
    };
    enum IsCBRConstraintEnum : std::uint32_t {
        CBR_FALSE = 60,
        CBR_TRUE = 61,
    };
    enum ConstraintDebugEnum : std::uint32_t {
        CDBG_CONSTRAINT_DEBUG_NONE = 70,
        CDBG_CONSTRAINT_DEBUG_USE_1ST_GEN_ENGINE = 71,
        CDBG_CONSTRAINT_DEBUG_TEST = 72,
    };

    /// Every option absent.
    ConstraintMkIIOptions() = default;
    /// A synchronisation also disables nothing and never rolls back.
    ConstraintMkIIOptions(ConstraintType type);
    ConstraintMkIIOptions(DisableBehaviorEnum behavior) : m_disableBehavior(behavior) {}
    ConstraintMkIIOptions(AllowOrPreventCapabilityRemovalEnum removal) : m_capabilityRemoval(removal) {}
    ConstraintMkIIOptions(DisableBasedOnFeaturePriorityEnum disable) : m_disableByPriority(disable) {}
    ConstraintMkIIOptions(AllowOrPreventRollbackEnum rollback) : m_rollback(rollback) {}
    ConstraintMkIIOptions(IsCBRConstraintEnum cbr) : m_cbr(cbr) {}
    ConstraintMkIIOptions(ConstraintDebugEnum debug) : m_debug(debug) {}
    explicit ConstraintMkIIOptions(std::uint32_t infoButtonMessageId) : m_infoButtonMessageId(infoButtonMessageId) {}
    explicit ConstraintMkIIOptions(OrvSharedPtr<IConstraintMsgRequest> request)
        : m_messageRequest(std::move(request)) {}
    ConstraintMkIIOptions(ObserverPriorityEnum priority) : m_priority(priority) {}

    // The stored value, or the default.

    ConstraintType GetConstraintType() const noexcept { return m_type.value_or(CT_INTERATTRIBUTE_RESTRICTION); }
    /// Absent: values only for a restriction or a default restriction (or no type), nothing otherwise.
    DisableBehaviorEnum GetDisableBehaviorEnum() const noexcept;
    AllowOrPreventCapabilityRemovalEnum GetAllowOrPreventCapabilityRemovalEnum() const noexcept {
        return m_capabilityRemoval.value_or(CRE_ALLOW_CAPABILITY_REMOVAL);
    }
    DisableBasedOnFeaturePriorityEnum GetDisableBasedOnFeaturePriorityEnum() const noexcept {
        return m_disableByPriority.value_or(DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY);
    }
    AllowOrPreventRollbackEnum GetAllowOrPreventRollbackEnum() const noexcept {
        return m_rollback.value_or(RB_ALLOW_ROLLBACK);
    }
    ConstraintDebugEnum GetConstraintDebugEnum() const noexcept { return m_debug.value_or(CDBG_CONSTRAINT_DEBUG_NONE); }
    std::uint32_t GetInfoBtnMsgId() const noexcept { return m_infoButtonMessageId.value_or(0); }
    /// The explicit priority, else the type's: preferences 26010, synchronisations 26007, default restrictions 26015,
    /// everything else 26012. The engine host runs the constraint at this priority.
    ObserverPriorityEnum GetPriority() const noexcept;
    static ObserverPriorityEnum GetDefaultPriority(std::optional<ConstraintType> type) noexcept;

    bool IsCbr() const noexcept { return m_cbr == CBR_TRUE; }
    bool IsDisableBehaviorSpecified() const noexcept { return m_disableBehavior.has_value(); }
    const OrvSharedPtr<IConstraintMsgRequest>& GetConstraintMsgRequest() const noexcept { return m_messageRequest; }

    // Presence, for the callers that treat an absent type apart from an explicit restriction.

    const std::optional<ConstraintType>& GetConstraintTypeIfPresent() const noexcept { return m_type; }
    const std::optional<AllowOrPreventCapabilityRemovalEnum>& GetCapabilityRemovalIfPresent() const noexcept {
        return m_capabilityRemoval;
    }
    const std::optional<DisableBehaviorEnum>& GetDisableBehaviorIfPresent() const noexcept { return m_disableBehavior; }
    /// No type, or a restriction.
    bool IsRestriction() const noexcept { return !m_type || *m_type == CT_INTERATTRIBUTE_RESTRICTION; }
    /// No type, a restriction or a default restriction: the types that disable by default.
    bool IsRestrictionOrDefaultRestriction() const noexcept {
        return IsRestriction() || *m_type == CT_INTERATTRIBUTE_DEFAULT_RESTRICTION;
    }

    void SetConstraintType(ConstraintType type) noexcept { m_type = type; }
    void SetDisableBehaviorEnum(DisableBehaviorEnum behavior) noexcept { m_disableBehavior = behavior; }
    void SetAllowOrPreventCapabilityRemovalEnum(AllowOrPreventCapabilityRemovalEnum removal) noexcept {
        m_capabilityRemoval = removal;
    }
    void SetDisableBasedOnFeaturePriorityEnum(DisableBasedOnFeaturePriorityEnum disable) noexcept {
        m_disableByPriority = disable;
    }
    void SetAllowOrPreventRollbackEnum(AllowOrPreventRollbackEnum rollback) noexcept { m_rollback = rollback; }
    void SetIsCbr(bool isCbr) noexcept { m_cbr = isCbr ? CBR_TRUE : CBR_FALSE; }
    void SetConstraintDebugEnum(ConstraintDebugEnum debug) noexcept { m_debug = debug; }
    void SetInfoBtnMsgId(std::uint32_t id) noexcept { m_infoButtonMessageId = id; }
    void SetConstraintMsgRequest(OrvSharedPtr<IConstraintMsgRequest> request) noexcept {
        m_messageRequest = std::move(request);
    }
    void SetPriority(ObserverPriorityEnum priority) noexcept { m_priority = priority; }

    /// A pooled copy that shares the message request.
    OrvSharedPtr<ConstraintMkIIOptions> Clone() const;
    /// Options equal to these that last as long as the process, when these hold nothing or only a type, else null: one
    /// object for each such case, shared by every thread through a pointer without a count, and never changed.
    static OrvSharedPtr<ConstraintMkIIOptions> FindLasting(const ConstraintMkIIOptions& options);
    /// The lasting options equal to these where there are such, else a clone.
    static OrvSharedPtr<ConstraintMkIIOptions> Hold(const ConstraintMkIIOptions& options);

    /// The other side wins where it has a value. A result with a type other than a restriction and a disable
    /// behaviour other than "nothing" then disables nothing.
    ConstraintMkIIOptions operator|(const ConstraintMkIIOptions& other) const;
    /// Every option absent on both sides or equal on both; requests by their own `IsEqual`.
    bool operator==(const ConstraintMkIIOptions& other) const;
    /// Each field present here must be less on the other side, then this request must be less than the other's (an
    /// absent request sorts before a present one, and two absent ones tie), then an absent priority is less.
    bool operator<(const ConstraintMkIIOptions& other) const;

    // Debug texts: the present value's name; when absent, empty, or with verbose the default's name after a star.

    CXString GetConstraintTypeDumpDisplayString(bool verbose) const;
    CXString GetDisableBehaviorDumpDisplayString(bool verbose) const;
    CXString GetAllowOrPreventCapabilityRemovalDumpDisplayString(bool verbose) const;
    CXString GetDisableBasedOnFeaturePriorityDumpDisplayString(bool verbose) const;
    CXString GetAllowOrPreventRollbackDumpDisplayString(bool verbose) const;
    CXString GetIsCbrConstraintDumpDisplayString(bool verbose) const;
    CXString GetConstraintDebugDumpDisplayString(bool verbose) const;
    CXString GetConstrInfoBtnMsgResIdDumpDisplayString(bool verbose) const;
    CXString GetPriorityDumpDisplayString(bool verbose) const;
    /// Each present option's name followed by ", "; the request is not shown.
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

private:
    std::optional<ConstraintType> m_type;
    std::optional<DisableBehaviorEnum> m_disableBehavior;
    std::optional<AllowOrPreventCapabilityRemovalEnum> m_capabilityRemoval;
    std::optional<DisableBasedOnFeaturePriorityEnum> m_disableByPriority;
    std::optional<AllowOrPreventRollbackEnum> m_rollback;
    std::optional<IsCBRConstraintEnum> m_cbr;
    std::optional<ConstraintDebugEnum> m_debug;
    std::optional<std::uint32_t> m_infoButtonMessageId;
    OrvSharedPtr<IConstraintMsgRequest> m_messageRequest;
    std::optional<ObserverPriorityEnum> m_priority;
};

}  // namespace orvane
