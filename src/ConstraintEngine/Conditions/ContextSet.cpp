#include "orvane/ConstraintEngine/Conditions/ContextSet.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "orvane/Support/DataModelPerThreadStorage.h"
#include "orvane/Support/Failure.h"

namespace orvane {

void ContextSet::Add(SettingIdentifier context) {
    m_containsWildcards = m_containsWildcards || context.ContainsWildcards();
    m_members.push_back(std::move(context));
}

bool ContextSet::Contains(const SettingIdentifier& context) const {
    const bool queryHasWildcards = context.ContainsWildcards();
    const SettingIdentifier withoutItems = context.GetCopyWithoutListOfValueItemIds();
    if (m_containsWildcards || queryHasWildcards) {
        return std::ranges::any_of(
            m_members, [&](const SettingIdentifier& member) { return member.IsEqualWithWildcards(withoutItems); });
    }
    return std::ranges::find(m_members, withoutItems) != m_members.end();
}

void ContextSet::Erase(const SettingIdentifier& context) {
    const auto first = std::ranges::find(m_members, context);
    if (first != m_members.end()) {
        m_members.erase(first);
    }
}

ContextSet ContextSet::operator|(const ContextSet& other) const {
    ContextSet both(*this);
    both.m_members.insert(both.m_members.end(), other.m_members.begin(), other.m_members.end());
    both.m_containsWildcards = m_containsWildcards || other.m_containsWildcards;
    return both;
}

const SettingIdentifier& ContextSetIterator::GetItemThenIncrement() {
    if (IsAtEnd()) {
        Raise<CPExceptionIteratorOutOfBounds>(
            {FailureCategory::kRuleIterator,
             "Caller attempted to retrieve a Context from a ContextSet when the ContextSetIterator was beyond the end. "
             "See ContextSetIterator in the Velaxa online documentation for correct usage."});
    }
    return m_set->GetMembers()[m_next++];
}

void ContextSetIterator::Increment() {
    if (IsAtEnd()) {
        Raise<CPExceptionIteratorOutOfBounds>(
            {FailureCategory::kRuleIterator,
             "Caller attempted to retrieve a Context from a ContextSet when the ContextSetIterator was beyond the end. "
             "See ContextSetIterator in the Velaxa online documentation for correct usage."});
    }
    ++m_next;
}

// The named sets.

namespace {

/// Where each named set is cached in a thread's storage.
enum class NamedSet : std::uint32_t {
    kJob,
    kFrontCover,
    kBackCover,
    kAnyCover,
    kAnyInsert,
    kAnyException,
    kAnyUIException,
    kJobMediaCol,
    kAnyCoverMediaCol,
    kAnyInsertMediaCol,
    kAnyJobOrSpecialPage,
    kAnySpecialPage,
    kAnyJobOrUISpecialPage,
    kAnyJobOrSpecialPageMediaCol,
    kAnyJobOrCoverOrException,
    kAnyJobOrException,
    kAnyJobOrUIException,
    kAnyJobOrCover,
    kAnyJobOrCoverMediaCol,
    kAnyEditableMediaColParent,
    kAnyEditableMediaCol,
    kAnyEditableMediaColExceptJob,
    kAnyEditableMediaColParentExceptJob,
    kAnyColorAdjustmentsCol,
    kAnyAdjustCustomColorCol,
    kAnyJobSpecialPagePadPrinting,
    kAnyJobSpecialPagePadPrintingMediaCol,
    kAnyJobOrExceptionMediaCol,
    kAnyInputTrayMediaCol,
    kAnyHighlightMapCustomCol,
    kAnyHighlightMapCustomUICol,
    kAnyHighlightMapSrgbCol,
    kAnyHighlightMapHsvCol,
    kAnySpecialPagePadPrintingMediaColExceptJob,
    kAnyEditableMediaColParentExceptInputTraysCol,
    kAnySpecialPageMediaCol,
};

/// A thread's named sets, each built on its first use there.
struct NamedContextSets {
    std::map<NamedSet, ContextSet> sets;
};

/// The contexts of a named set, outermost feature first; the job is the empty path.
using Path = std::vector<tagFeatureEnum>;
using Paths = std::vector<Path>;

Paths operator+(Paths head, const Paths& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Paths WithMediaCol(Paths paths) {
    for (Path& path : paths) {
        path.push_back(FEAT_MEDIA_COL);
    }
    return paths;
}

Paths Without(Paths paths, const Path& left) {
    std::erase(paths, left);
    return paths;
}

// The building blocks of the named sets. They are functions so that nothing is built before a set is asked for.
// clang-format off
Paths JobLevel() { return {{}}; }
Paths FrontCoverPage() { return {{FEAT_FRONT_COVER}}; }
Paths BackCoverPage() { return {{FEAT_BACK_COVER}}; }
Paths Covers() { return FrontCoverPage() + BackCoverPage(); }
Paths Inserts() { return {{FEAT_PAGE_INSERT}, {FEAT_UI_PAGE_INSERT_TEMP_COL}}; }
Paths Exceptions() { return {{FEAT_PAGE_EXCEPTION}, {FEAT_UI_PAGE_EXCEPTION_TEMP_COL}}; }
Paths UIException() { return {{FEAT_UI_PAGE_EXCEPTION_TEMP_COL}}; }
Paths SpecialPages() { return Covers() + Inserts() + Exceptions(); }
Paths PadBackCover() { return {{FEAT_PAD_PRINT, FEAT_PAD_COVER_BACK}}; }
Paths InputTrays() { return {{FEAT_INPUT_TRAYS_COL}}; }
Paths EditableMediaColParents() {
    return SpecialPages() + Paths{{FEAT_PCL_TRAY_COL}, {FEAT_UI_PCL_TRAY_TEMP_COL}, {FEAT_NEW_EDIT_NAMED_PAPER_COL}} +
           PadBackCover() + InputTrays() + Paths{{FEAT_WRAP_COVER_COL}, {FEAT_SEPARATOR_SHEETS}};
}
Paths ColorAdjustments() { return {{FEAT_CUSTOM_CONFIG_COLOR_ADJUSTMENTS_COL}}; }
Paths HighlightMap() { return {{FEAT_HIGHLIGHT_MAP_CUSTOM_COL}}; }
Paths UIExceptionHighlightMap() { return {{FEAT_UI_PAGE_EXCEPTION_TEMP_COL, FEAT_HIGHLIGHT_MAP_CUSTOM_COL}}; }
// clang-format on

ContextSet Build(const Paths& paths) {
    ContextSet set;
    for (const Path& path : paths) {
        SettingIdentifier context(CAPTYPE_NO_MORE_ENUMS);
        for (const tagFeatureEnum feature : path) {
            context.PushFeature(feature);
        }
        set.Add(std::move(context));
    }
    return set;
}

/// The calling thread's copy of a named set. `paths` runs only on the first call in the thread.
template <typename Contexts>
const ContextSet& Named(NamedSet key, Contexts paths) {
    std::map<NamedSet, ContextSet>& sets = DataModelPerThreadStorage::GetInstance().Get<NamedContextSets>().sets;
    const auto cached = sets.find(key);
    if (cached != sets.end()) {
        return cached->second;
    }
    return sets.emplace(key, Build(paths())).first->second;
}

}  // namespace

#define ORVANE_NAMED_CONTEXT_SET(Name, ...)                          \
    const ContextSet& ContextSet::Name() {                           \
        return Named(NamedSet::k##Name, [] { return __VA_ARGS__; }); \
    }

// clang-format off
ORVANE_NAMED_CONTEXT_SET(Job, JobLevel())
ORVANE_NAMED_CONTEXT_SET(FrontCover, FrontCoverPage())
ORVANE_NAMED_CONTEXT_SET(BackCover, BackCoverPage())
ORVANE_NAMED_CONTEXT_SET(AnyCover, Covers())
ORVANE_NAMED_CONTEXT_SET(AnyInsert, Inserts())
ORVANE_NAMED_CONTEXT_SET(AnyException, Exceptions())
ORVANE_NAMED_CONTEXT_SET(AnyUIException, UIException())
ORVANE_NAMED_CONTEXT_SET(JobMediaCol, WithMediaCol(JobLevel()))
ORVANE_NAMED_CONTEXT_SET(AnyCoverMediaCol, WithMediaCol(Covers()))
ORVANE_NAMED_CONTEXT_SET(AnyInsertMediaCol, WithMediaCol(Inserts()))
ORVANE_NAMED_CONTEXT_SET(AnyJobOrSpecialPage, JobLevel() + SpecialPages())
ORVANE_NAMED_CONTEXT_SET(AnySpecialPage, SpecialPages())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrUISpecialPage, JobLevel() + Covers() + Paths{{FEAT_UI_PAGE_INSERT_TEMP_COL}} + UIException())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrSpecialPageMediaCol, WithMediaCol(JobLevel() + SpecialPages()))
ORVANE_NAMED_CONTEXT_SET(AnyJobOrCoverOrException, JobLevel() + Covers() + Exceptions())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrException, JobLevel() + Exceptions())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrUIException, JobLevel() + UIException())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrCover, JobLevel() + Covers())
ORVANE_NAMED_CONTEXT_SET(AnyJobOrCoverMediaCol, WithMediaCol(JobLevel() + Covers()))
ORVANE_NAMED_CONTEXT_SET(AnyEditableMediaColParent, JobLevel() + EditableMediaColParents())
ORVANE_NAMED_CONTEXT_SET(AnyEditableMediaCol, WithMediaCol(JobLevel() + EditableMediaColParents()))
ORVANE_NAMED_CONTEXT_SET(AnyEditableMediaColExceptJob, WithMediaCol(EditableMediaColParents()))
ORVANE_NAMED_CONTEXT_SET(AnyEditableMediaColParentExceptJob, EditableMediaColParents())
ORVANE_NAMED_CONTEXT_SET(AnyColorAdjustmentsCol, JobLevel() + ColorAdjustments())
ORVANE_NAMED_CONTEXT_SET(AnyAdjustCustomColorCol, Paths{{FEAT_ADJUST_CUSTOM_COLOR_COL}, {FEAT_CUSTOM_CONFIG_COLOR_ADJUSTMENTS_COL, FEAT_ADJUST_CUSTOM_COLOR_COL}})
ORVANE_NAMED_CONTEXT_SET(AnyJobSpecialPagePadPrinting, JobLevel() + SpecialPages() + PadBackCover())
ORVANE_NAMED_CONTEXT_SET(AnyJobSpecialPagePadPrintingMediaCol, WithMediaCol(JobLevel() + SpecialPages() + PadBackCover()))
ORVANE_NAMED_CONTEXT_SET(AnyJobOrExceptionMediaCol, WithMediaCol(JobLevel() + Exceptions()))
ORVANE_NAMED_CONTEXT_SET(AnyInputTrayMediaCol, WithMediaCol(InputTrays()))
ORVANE_NAMED_CONTEXT_SET(AnyHighlightMapCustomCol, HighlightMap() + Paths{{FEAT_PAGE_EXCEPTION, FEAT_HIGHLIGHT_MAP_CUSTOM_COL}} + UIExceptionHighlightMap())
ORVANE_NAMED_CONTEXT_SET(AnyHighlightMapCustomUICol, HighlightMap() + UIExceptionHighlightMap())
ORVANE_NAMED_CONTEXT_SET(AnyHighlightMapSrgbCol, Paths{{FEAT_HIGHLIGHT_MAP_CUSTOM_COL, FEAT_HIGHLIGHT_MAP_SRGB_COL}, {FEAT_UI_PAGE_EXCEPTION_TEMP_COL, FEAT_HIGHLIGHT_MAP_CUSTOM_COL, FEAT_HIGHLIGHT_MAP_SRGB_COL}})
ORVANE_NAMED_CONTEXT_SET(AnyHighlightMapHsvCol, Paths{{FEAT_HIGHLIGHT_MAP_CUSTOM_COL, FEAT_HIGHLIGHT_MAP_HSV_COL}, {FEAT_UI_PAGE_EXCEPTION_TEMP_COL, FEAT_HIGHLIGHT_MAP_CUSTOM_COL, FEAT_HIGHLIGHT_MAP_HSV_COL}})
ORVANE_NAMED_CONTEXT_SET(AnySpecialPagePadPrintingMediaColExceptJob, WithMediaCol(SpecialPages() + PadBackCover()))
ORVANE_NAMED_CONTEXT_SET(AnyEditableMediaColParentExceptInputTraysCol, JobLevel() + Without(EditableMediaColParents(), {FEAT_INPUT_TRAYS_COL}))
ORVANE_NAMED_CONTEXT_SET(AnySpecialPageMediaCol, WithMediaCol(SpecialPages()))
// clang-format on

#undef ORVANE_NAMED_CONTEXT_SET

}  // namespace orvane
