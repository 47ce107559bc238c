#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ConstraintEngineMkII;
class IConstraintEngineMkIIHost;

/// One concrete constraint: a definition specialised to one combination of feature states.
///
/// A run evaluates the trigger and the target and, by the constraint's type, enforces a restriction, applies a
/// preference or synchronises; it remembers what it did so that a later run can withdraw it. When both soft attempts
/// of a violated restriction fail, the side whose change touches the lower priority is forced, the trigger on a tie; a
/// default restriction never changes its trigger. A restriction whose target outranks its trigger by natural priority
/// never enforces itself, by design: rule sets state both directions.
///
/// A constraint runs at most `kMaxRunsPerCycle` times in one constraint cycle and then falls silent until the next.
/// The count belongs to the cycle: it is kept with the number of the cycle it counts, so ending a cycle touches no
/// constraint. A run builds no text unless somebody reads its execution context.
class ORVANE_API ConstraintMkII {
public:
    static constexpr std::uint32_t kMaxRunsPerCycle = 50;
    /// The execution context of a run.
    static constexpr std::uint32_t kRunContextId = 31539;

    /// Clones the conditions to their state before specialisation and specialises them, the trigger from the front of
    /// `states`, the target from the states after it. The trigger's natural priority is taken before the target's.
    ConstraintMkII(ConstraintEngineMkII& engine, const IConditionMkII& trigger, const IConditionMkII& target,
                   const ConstraintMkIIOptions& options, const CXString& location, const CXString& macro,
                   const CXString& xml, const VecShpFeatInfoType& states);
    /// Where a constraint comes from, for the debug texts: where it was added, the statement that added it and the
    /// XML text it came from. They are kept in UTF-8, in which the text of a relationship of a constraint document,
    /// which every definition read from one keeps, takes a quarter of the room that wide text takes. An origin lies in
    /// one allocation with its texts and its count, so that it costs little more than its texts, or, when it was read
    /// from a constraint document, in the blocks of that document's `Store`, which all its origins share. It is made
    /// and freed inside the library only.
    class ORVANE_API Origin {
    public:
        class Store;

        Origin(const Origin&) = delete;
        Origin& operator=(const Origin&) = delete;

        std::string_view Location() const noexcept { return {Texts(), m_locationSize}; }
        std::string_view Macro() const noexcept { return {Texts() + m_locationSize, m_macroSize}; }
        /// Always as it was given, also when it is kept packed.
        std::string Xml() const;

        /// Empty texts, shared by every thread through a pointer without a count.
        static OrvSharedPtr<const Origin> Empty();
        /// The empty origin when all three are empty, else a new one with copies of them.
        static OrvSharedPtr<const Origin> Of(std::string_view location, std::string_view macro, std::string_view xml);
        static OrvSharedPtr<const Origin> Of(const CXString& location, const CXString& macro, const CXString& xml);
        /// The same for an XML text cut from a well-formed document, which holds no control character but tab, line
        /// feed and carriage return. It is kept packed: the blanks that indent its lines, a sixth of a relationship as
        /// a document writer lays it out, and the words of the constraint format that begin its lines.
        static OrvSharedPtr<const Origin> OfDocumentText(std::string_view location, std::string_view macro,
                                                         std::string_view xml);
        /// Writes one line of such a text, without its line feed, to `out`, which has room for the line as it stands,
        /// and returns the end of what it wrote. A reader that cuts the text line by line packs it as it goes, and
        /// joins the packed lines by line feeds.
        static char* PackLine(std::string_view line, char* out) noexcept;

    private:
        Origin(const char* xml, std::uint32_t locationSize, std::uint32_t macroSize, std::uint32_t xmlSize,
               bool isXmlPacked) noexcept
            : m_xml(xml),
              m_locationSize(locationSize),
              m_macroSize(macroSize),
              m_xmlSize(xmlSize),
              m_isXmlPacked(isXmlPacked) {}

        static OrvSharedPtr<const Origin> Make(std::string_view location, std::string_view macro, std::string_view xml,
                                               bool isXmlPacked);
        /// The location and the macro, one after the other.
        const char* Texts() const noexcept { return reinterpret_cast<const char*>(this + 1); }

        /// The XML text as it is kept: after the macro, or in the store's block of packed texts.
        const char* m_xml;
        std::uint32_t m_locationSize;
        std::uint32_t m_macroSize;
        std::uint32_t m_xmlSize;
        bool m_isXmlPacked;
    };
    /// What a definition hands all its constraints to share; it never changes any of it in place.
    struct Shared {
        OrvSharedPtr<ConstraintMkIIOptions> options;
        OrvSharedPtr<const Origin> origin;
    };
    /// The same, sharing the options until the engine changes them, and the origin.
    ConstraintMkII(ConstraintEngineMkII& engine, const IConditionMkII& trigger, const IConditionMkII& target,
                   Shared shared, const VecShpFeatInfoType& states);
    /// The same constraint, made with its two copies of the conditions in one block of the heap when both are
    /// single-value conditions, and as the constructor makes it otherwise. An engine holds one constraint
    /// per combination of every definition, and a copy costs little more than its own size there.
    static OrvSharedPtr<ConstraintMkII> Make(ConstraintEngineMkII& engine, const IConditionMkII& trigger,
                                             const IConditionMkII& target, Shared shared,
                                             const VecShpFeatInfoType& states);
    ConstraintMkII(const ConstraintMkII&) = delete;
    ConstraintMkII& operator=(const ConstraintMkII&) = delete;
    ~ConstraintMkII();

    /// One run, inside the engine host's mass-set postponement. A failure leaves the flags as they were before.
    void Run();

    std::uint32_t GetConstraintNumber() const noexcept { return m_number; }
    ConstraintEngineMkII& GetConstraintEngine() const noexcept { return *m_engine; }
    IConditionMkII& GetTriggerCondition() const noexcept { return *m_trigger; }
    IConditionMkII& GetTargetCondition() const noexcept { return *m_target; }
    const ConstraintMkIIOptions& GetConstraintOptions() const noexcept { return *m_options; }
    /// The engine switches off capability removal here for conditions that cannot take part in it. Options shared
    /// with the definition are copied first, so that the change stays with this constraint.
    ConstraintMkIIOptions& GetConstraintOptionsForEngine();
    /// The priority at which the engine host runs it.
    ObserverPriorityEnum GetPriority() const noexcept { return m_options->GetPriority(); }

    CXString GetDebugOriginLocationString() const { return CXString(m_origin->Location()); }
    CXString GetDebugOriginMacroString() const { return CXString(m_origin->Macro()); }
    CXString GetXmlDebugOutputString() const { return CXString(m_origin->Xml()); }

    bool HasRun() const noexcept { return m_hasRun; }
    bool IsApplied() const noexcept { return m_isApplied; }
    bool HasChangedTarget() const noexcept { return m_hasChangedTarget; }
    bool IsEvaluated() const noexcept { return m_isEvaluated; }
    /// Decided when the constraint is made. A restriction or a default restriction for which it holds never enforces
    /// itself; a preference and a synchronisation run whatever it says.
    bool DoesTargetOutrankTrigger() const noexcept { return m_targetOutranksTrigger; }
    /// The runs in the given constraint cycle.
    std::uint32_t GetRunCount(std::uint32_t cycle) const noexcept { return cycle == m_countedCycle ? m_runCount : 0; }

    CXString GetDebugDisplayString() const;

private:
    /// The copies of the conditions before specialisation, the trigger's made first. Copies without a count lie in
    /// the constraint's block, which owns them.
    struct Copies {
        OrvSharedPtr<IConditionMkII> trigger;
        OrvSharedPtr<IConditionMkII> target;
    };
    static Copies CloneToPreSpecializeState(const IConditionMkII& trigger, const IConditionMkII& target);
    /// Specialises the copies, which it keeps as they are handed over: owned, or lying in the constraint's block.
    /// Either both are counted or neither is.
    ConstraintMkII(ConstraintEngineMkII& engine, Copies copies, Shared shared, const VecShpFeatInfoType& states);

    IConstraintEngineMkIIHost& GetHost() const;
    /// Counts the run in the host's current cycle; false beyond the cap.
    bool CountRun() noexcept;
    bool ComputeTargetOutranksTrigger() const;
    void Dispatch(bool& applied, bool& changedTarget);
    bool ShouldRun();
    void Withdraw();
    void RunRestriction(bool isDefaultRestriction, bool& applied, bool& changedTarget);
    void EnforceRestriction(ConditionStateEnum trigger, ConditionStateEnum target, bool isDefaultRestriction,
                            bool& applied, bool& changedTarget);
    void EnforceForcedTrigger(ConditionStateEnum target, bool isDefaultRestriction, bool& applied, bool& changedTarget);
    void ChangeTargetFirst(bool isDefaultRestriction, bool& applied, bool& changedTarget);
    void ChangeTriggerFirst(bool isDefaultRestriction, bool& applied, bool& changedTarget);
    void ForceLowerSide(const FeaturePriority& triggerPriority, IConditionMkII& triggerPart,
                        const FeaturePriority& targetPriority, IConditionMkII& targetPart, bool& applied,
                        bool& changedTarget);
    void ForceTarget(IConditionMkII& part, bool& changedTarget);
    void ForceTrigger(IConditionMkII& part, bool& applied);
    /// The target's records of this constraint go; the constraint is no longer in force.
    void ClearTargetRecords(bool& applied);
    void RunPreference(bool& applied);
    void RunSynchronization(bool& applied);

    // An engine holds one constraint per combination of every definition; its size is checked where it is defined.
    ConstraintEngineMkII* m_engine;
    IConditionMkII* m_trigger;
    IConditionMkII* m_target;
    /// Empty when the copies lie in the constraint's block.
    std::unique_ptr<Copies> m_ownedCopies;
    OrvSharedPtr<ConstraintMkIIOptions> m_options;
    OrvSharedPtr<const Origin> m_origin;
    std::uint32_t m_number;
    std::uint32_t m_countedCycle = 0;
    std::uint32_t m_runCount = 0;
    bool m_targetOutranksTrigger : 1 = false;
    bool m_hasRun : 1 = false;
    bool m_isApplied : 1 = true;
    bool m_hasChangedTarget : 1 = false;
    bool m_isEvaluated : 1 = false;
};

}  // namespace orvane
