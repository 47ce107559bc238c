#include "orvane/Capabilities/SettingContextFallbackWalker.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvane {
namespace {

using Elements = SettingPathStorage;
using Selection = std::vector<std::size_t>;

/// Only a chain of exactly this size is also walked by threes.
constexpr std::size_t kChainWalkedByTriples = 5;

bool IsContextParent(tagFeatureEnum feature) {
    return FeatureId(feature).IsContextParentFeature();
}

bool IsContextFeature(const SettingPathElement& element) {
    return FeatureId(element.feature).IsSemtraContextFeature();
}

using Twin = std::optional<tagFeatureEnum>;
using KnownTwins = std::vector<std::pair<tagFeatureEnum, Twin>>;

/// The twin of `feature` as `find` gives it, asked of the dictionary only the first time.
template <typename Find>
Twin KnownTwin(KnownTwins& known, tagFeatureEnum feature, Find find) {
    const auto found = std::ranges::find(known, feature, &KnownTwins::value_type::first);
    if (found != known.end()) {
        return found->second;
    }
    const std::unique_ptr<FeatureId> twin = find(FeatureId(feature));
    return known.emplace_back(feature, twin != nullptr ? Twin(twin->GetFeatureEnum()) : std::nullopt).second;
}

/// The twins that one walk has found.
struct Twins {
    KnownTwins& context;
    KnownTwins& parent;

    Twin ContextOf(const SettingPathElement& element) const {
        return KnownTwin(context, element.feature,
                         [](const FeatureId& feature) { return feature.TryToGetCorrespondingContextFeature(); });
    }
    Twin ParentOf(const SettingPathElement& element) const {
        return KnownTwin(parent, element.feature, [](const FeatureId& feature) {
            return feature.TryToGetParentFeatureCorrespondingToThisContextFeature();
        });
    }
};

/// Appends the twin without an item, or the element itself when there is no twin.
void PushTwin(Elements& form, const SettingPathElement& element, Twin twin) {
    if (!twin) {
        form.Append(element);
    } else if (*twin != FEAT_JOB) {
        form.Append({*twin});
    }
}

/// The element at `position` becomes a context feature, or else the parent of one; every other context feature
/// becomes its parent.
Elements Substitute(const Elements& selection, std::size_t position, const Twins& twins) {
    Elements form;
    const auto elements = selection.View();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const SettingPathElement& element = elements[index];
        if (index == position) {
            const Twin twin = twins.ContextOf(element);
            PushTwin(form, element, twin ? twin : twins.ParentOf(element));
        } else {
            PushTwin(form, element, IsContextFeature(element) ? twins.ParentOf(element) : std::nullopt);
        }
    }
    return form;
}

/// The element at `position` becomes its context feature, and no element keeps its item.
Elements Expand(const Elements& remembered, std::size_t position, const Twins& twins) {
    Elements form;
    const auto elements = remembered.View();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const SettingPathElement& element = elements[index];
        const Twin twin = index == position ? twins.ContextOf(element) : std::nullopt;
        const tagFeatureEnum feature = twin ? *twin : element.feature;
        if (feature != FEAT_JOB) {
            form.Append({feature});
        }
    }
    return form;
}

bool IsSameForm(const Elements& one, const Elements& other) {
    return std::ranges::equal(one.View(), other.View());
}

void AddOnce(std::vector<Elements>& forms, Elements form) {
    if (std::ranges::none_of(forms, [&](const Elements& known) { return IsSameForm(known, form); })) {
        forms.push_back(std::move(form));
    }
}

/// The selections of a chain of `size` elements, in the order of the walk. Each keeps the first element.
std::vector<Selection> ListSelections(std::size_t size) {
    std::vector<Selection> selections;
    Selection whole(size);
    for (std::size_t index = 0; index < size; ++index) {
        whole[index] = index;
    }
    selections.push_back(whole);
    for (std::size_t kept = 1; kept < size; ++kept) {
        const std::size_t dropped = size - 1 - kept;
        if (dropped == 1) {
            for (std::size_t other = 1; other < size; ++other) {
                selections.push_back({0, other});
            }
        } else if (kept == 1) {
            for (std::size_t left = size - 1; left >= 1; --left) {
                Selection allButOne = whole;
                allButOne.erase(allButOne.begin() + static_cast<std::ptrdiff_t>(left));
                selections.push_back(std::move(allButOne));
            }
        } else if (kept == 2 && dropped == 2 && size == kChainWalkedByTriples) {
            const Selection triples[] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {0, 1, 4}, {0, 2, 4}, {0, 3, 4}};
            selections.insert(selections.end(), std::begin(triples), std::end(triples));
        }
    }
    if (size > 2) {
        selections.push_back({0});
    }
    return selections;
}

/// The chains that real settings have are listed once for all walks: the selections depend on the size alone.
/// Twice the most context parents leaves room for what lies between them in the deepest real settings; a longer chain
/// is listed for its own walk.
constexpr std::size_t kListedChainSizes = 2 * SettingIdentifier::kMostContextParents;

const std::vector<Selection>* ListedSelections(std::size_t size) {
    static const std::vector<std::vector<Selection>> listed = [] {
        std::vector<std::vector<Selection>> bySize;
        for (std::size_t chain = 0; chain < kListedChainSizes; ++chain) {
            bySize.push_back(ListSelections(chain));
        }
        return bySize;
    }();
    return size < listed.size() ? &listed[size] : nullptr;
}

}  // namespace

SettingContextFallbackWalker::SettingContextFallbackWalker(const SettingIdentifier& path, bool alwaysReachJobLevel)
    : m_path(path), m_alwaysReachJobLevel(alwaysReachJobLevel) {}

bool SettingContextFallbackWalker::HasMoreCandidates() {
    BuildContextParentChain();
    return !m_isExhausted && (!m_isJobLevelOmitted || m_isWholeChainPending || m_chain.View().size() - m_front != 1);
}

SettingIdentifier SettingContextFallbackWalker::GetNext() {
    BuildContextParentChain();
    while (m_front < m_chain.View().size()) {
        if (m_nextForm < m_forms.size()) {
            const std::size_t form = m_nextForm++;
            m_isPlainForm = form == 0 && m_beginsWithPlainForm;
            m_keepsAllContextParents = m_front == 0 && m_nextSelection == 1;
            if (m_nextSelection == 1 && m_nextForm == m_forms.size()) {
                m_isWholeChainPending = false;
            }
            return MakeCandidate(m_forms[form]);
        }
        if (m_nextSelection < m_selections->size()) {
            BeginSelection((*m_selections)[m_nextSelection++]);
        } else {
            ++m_front;
            BeginChain();
        }
    }
    if (m_isExhausted || m_isJobLevelOmitted) {
        return m_path;
    }
    m_isExhausted = true;
    m_isPlainForm = false;
    m_keepsAllContextParents = false;
    return MakeCandidate({});
}

void SettingContextFallbackWalker::BuildContextParentChain() {
    if (std::exchange(m_isBuilt, true)) {
        return;
    }
    const auto elements = m_path.GetElements();
    std::size_t prefix = elements.size();
    m_hasLeaf = !(m_path.IsFeatureIdentifier() && !elements.empty() && IsContextParent(elements.back().feature));
    if (m_hasLeaf && !elements.empty()) {
        m_leaf = elements.back();
        if (m_path.IsCapabilityIdentifier()) {
            m_leaf.itemIndex = SettingPathElement::kNoItem;
        }
        --prefix;
    }
    while (prefix > 0 && !IsContextParent(elements[prefix - 1].feature)) {
        --prefix;
    }
    // The forms of a path grow with a high power of its context parents; one that nests them in themselves or deeper
    // than any real setting has none.
    m_isExhausted = prefix == 0 || m_path.IsBeyondContextNesting();
    if (m_isExhausted) {
        return;
    }
    m_isJobLevelOmitted =
        !m_alwaysReachJobLevel && (!m_hasLeaf || m_path.GetSetting().GetSyntax() == AVTE_LISTOFATTRIBUTES);
    m_chain = Elements(elements.first(prefix));
    BeginChain();
}

void SettingContextFallbackWalker::BeginChain() {
    const std::size_t size = m_chain.View().size() - m_front;
    m_selections = ListedSelections(size);
    if (m_selections == nullptr) {
        m_unlistedSelections = ListSelections(size);
        m_selections = &m_unlistedSelections;
    }
    m_nextSelection = 0;
    m_forms.clear();
    m_nextForm = 0;
    m_isWholeChainPending = true;
}

void SettingContextFallbackWalker::BeginSelection(const std::vector<std::size_t>& selection) {
    Elements plain;
    for (const std::size_t position : selection) {
        plain.Append(m_chain.View()[m_front + position]);
    }
    m_forms.clear();
    m_nextForm = 0;
    // The first plain form is the path that the caller has read already.
    m_beginsWithPlainForm = !std::exchange(m_isFirstSelection, false);
    if (m_beginsWithPlainForm) {
        m_forms.push_back(plain);
    }
    const Twins twins{m_contextTwins, m_parentTwins};
    std::vector<Elements> remembered;
    for (std::size_t position = plain.View().size(); position-- > 0;) {
        Elements form = Substitute(plain, position, twins);
        if (form.View().size() >= 2 && std::ranges::any_of(form.View(), IsContextFeature)) {
            AddOnce(remembered, form);
        }
        m_forms.push_back(std::move(form));
    }
    std::vector<Elements> replayed;
    for (const Elements& form : remembered) {
        for (std::size_t position = 0; position < form.View().size(); ++position) {
            if (!IsContextFeature(form.View()[position])) {
                AddOnce(replayed, Expand(form, position, twins));
            }
        }
    }
    m_forms.insert(m_forms.end(), replayed.begin(), replayed.end());
}

SettingIdentifier SettingContextFallbackWalker::MakeCandidate(const Elements& form) const {
    if (!m_hasLeaf) {
        return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, form.View());
    }
    SettingIdentifier candidate(m_path.GetCapabilityType(), form.View());
    candidate.PushElement(m_leaf);
    return candidate;
}

}  // namespace orvane
