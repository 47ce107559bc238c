#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ConstraintEngineMkII;
class FeatureId;
class FeatureInfo;

inline namespace DataModelIds {

/// Where a feature stands in a constraint.
enum FeatureParticipationInConstraintEnum : std::uint32_t {
    FPC_IN_TRIGGER = 0,
    FPC_IN_TARGET_ONLY = 1,
    FPC_NOT_PARTICIPATING = 2,
};

}  // namespace DataModelIds

/// A small record a host can attach to a definition: the stack of the code that built it.
class ORVANE_API ConstraintMetaData {
public:
    ConstraintMetaData() = default;
    explicit ConstraintMetaData(CXString stack) : m_stack(std::move(stack)) {}

    const CXString& GetConstraintStackString() const noexcept { return m_stack; }
    void SetConstraintStackString(CXString stack) { m_stack = std::move(stack); }

private:
    CXString m_stack;
};

/// One declared constraint: when the trigger holds, the target must hold, is preferred, or follows.
///
/// A definition's conditions name features in sets of contexts. When the engine initialises, the definition binds its
/// conditions and expands into concrete constraints, one per combination of the feature states they represent. The
/// combinations are formed in parallel: a condition with one state joins every combination, and all others must have
/// the same number of states, the k-th of each going together; unequal counts give no constraint at all. When a list
/// of collections grows, the definition adds the constraints of the new items.
///
/// Every constructor takes the next number of a process-wide counter, so definitions are numbered in creation order
/// and the engine walks them so. A definition without a trigger or a target, or whose conditions name a feature that
/// has no feature state, is passed over at initialisation and never expanded; nothing is thrown.
class ORVANE_API ConstraintMkIIDefinition {
public:
    /// Empty conditions: a definition the engine passes over.
    ConstraintMkIIDefinition();
    /// Shares the conditions; the options are copied, or shared with the lasting ones when they hold only a type.
    ConstraintMkIIDefinition(const Condition& trigger, const Condition& target, const ConstraintMkIIOptions& options);
    /// Shares everything but the XML text and the cache, and takes a new number.
    ConstraintMkIIDefinition(const ConstraintMkIIDefinition& other);
    /// Keeps this one's number, from-XML mark, XML text and cache.
    ConstraintMkIIDefinition& operator=(const ConstraintMkIIDefinition& other);
    virtual ~ConstraintMkIIDefinition();

    /// The next number a definition takes.
    static std::uint32_t GetNextConstraintDefinitionId() noexcept;

    /// Identity.
    bool operator==(const ConstraintMkIIDefinition& other) const noexcept { return this == &other; }
    /// By number.
    bool operator<(const ConstraintMkIIDefinition& other) const noexcept { return m_number < other.m_number; }
    /// Equal trigger, target and options: what a removal definition looks for. The engine normalises removal
    /// definitions first, so that one naming no disable behaviour matches the definition it was written for.
    bool Equals(const ConstraintMkIIDefinition& other) const;

    bool HasBothConditions() const noexcept { return m_trigger && m_target; }
    const OrvSharedPtr<IConditionMkII>& GetTriggerCondition() const noexcept { return m_trigger; }
    const OrvSharedPtr<IConditionMkII>& GetTargetCondition() const noexcept { return m_target; }
    const ConstraintMkIIOptions& GetConstraintOptions() const noexcept { return *m_options; }
    /// A definition made from conditions has an empty record from the start; it is made at the first question, as
    /// most definitions are never asked. While the definition has no record, the reference is to an empty pointer that
    /// all such definitions share and that a later `SetConstraintMetaData` leaves empty: ask again to see the record.
    const OrvSharedPtr<ConstraintMetaData>& GetConstraintMetaData() const;
    std::uint32_t GetConstraintDefinitionId() const noexcept { return m_number; }
    CXString GetDebugOriginLocationString() const { return CXString(m_origin->Location()); }
    CXString GetDebugOriginMacroString() const { return CXString(m_origin->Macro()); }
    CXString GetXmlDebugOutputString() const { return CXString(m_origin->Xml()); }
    bool GetIsXmlConstraint() const noexcept { return m_isFromXml; }
    ObserverPriorityEnum GetPriority() const noexcept { return m_options->GetPriority(); }

    void SetDebugOriginLocationString(const CXString& location);
    void SetDebugOriginMacroString(const CXString& macro);
    void SetXmlDebugOutputString(const CXString& xml);
    /// Makes room for the record when it is the definition's first; if that fails, the definition stays as it was.
    void SetConstraintMetaData(OrvSharedPtr<ConstraintMetaData> metaData);
    /// Exempts the definition from removal definitions.
    void SetIsXmlConstraint() noexcept { m_isFromXml = true; }
    /// "Added in %s - Line: %ld"; the macro names the adding statement, "ADD_XML_CONSTRAINT( %s, %s );" when `xml` is
    /// not empty (which then becomes the XML text), else "ADD_CONSTRAINT( %s, %s );".
    void SetDebugOriginStrings(const wchar_t* place, std::uint32_t line, const wchar_t* first, const wchar_t* second,
                               const CXString& xml);
    /// The macro and the XML text directly; the location stays.
    void SetDebugOriginStrings(const CXString& macro, const CXString& xml);
    /// The same with texts in UTF-8, as a constraint document's reader holds them.
    void SetDebugOriginStringsInUtf8(std::string_view macro, std::string_view xml);
    /// All three texts at once, as the origin that the reader of a constraint document made for a relationship
    /// gives them; the definition and its constraints share it.
    void SetDebugOrigin(OrvSharedPtr<const ConstraintMkII::Origin> origin) noexcept { m_origin = std::move(origin); }

    FeatureParticipationInConstraintEnum DoesFeatureParticipate(const SettingIdentifier& setting) const;
    void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const;
    void GetRepresentedFeatures(RepresentedFeatures& features) const;

    /// Binds the conditions to the engine at the definition's priority, then normalises: a disable target without a
    /// disable behaviour disables controls. Normalising replaces the definition's options and changes none in place.
    void Initialize(ConstraintEngineMkII& engine);
    /// Normalises options the way `Initialize` does; removal definitions are normalised before they are compared.
    static void NormalizeConstraintDefinition(const IConditionMkII* target, ConstraintMkIIOptions& options);
    /// Normalises this definition's own options without binding its conditions: what the engine does to a removal
    /// definition before comparing it.
    void Normalize();
    /// Hands the engine one constraint per combination.
    void AddConstraints();
    /// Whether the trigger or the target involves the list's context; the answers are cached per list.
    bool IsListOfCollectionsFeatureInvolved(const FeatureInfo& list);
    /// Adds the constraints of the combinations that reach beyond the first `covered` items of the list.
    void AddMissingListOfCollectionsConstraints(const FeatureInfo& list, std::uint32_t covered);

    void OutputXmlDebugString() const {}
    void Dump() const {}

private:
    /// Initialised, with both conditions.
    bool CanExpand() const noexcept;
    /// Hands the engine the constraint of one combination.
    void AddConstraint(const VecShpFeatInfoType& states);
    /// The origin is shared with the constraints already made: a change replaces it.
    void SetOrigin(std::string_view location, std::string_view macro, std::string_view xml);

    ConstraintEngineMkII* m_engine = nullptr;
    OrvSharedPtr<IConditionMkII> m_trigger;
    OrvSharedPtr<IConditionMkII> m_target;
    OrvSharedPtr<ConstraintMkIIOptions> m_options;
    OrvSharedPtr<const ConstraintMkII::Origin> m_origin = ConstraintMkII::Origin::Empty();
    /// What most definitions never need, made at the first need, as an engine holds one definition per rule.
    struct Rare {
        OrvSharedPtr<ConstraintMetaData> metaData;
        /// Each list asked about, with the answer. A model has few lists of collections, so a flat list costs less
        /// than a map.
        std::vector<std::pair<SettingIdentifier, bool>> listOfCollectionsAnswers;
    };
    Rare& GetRare() const;

    mutable std::unique_ptr<Rare> m_rare;
    /// The empty record is still to be made when asked for.
    mutable bool m_makesMetaData = false;
    bool m_isFromXml = false;
    std::uint32_t m_number;
};

}  // namespace orvane
