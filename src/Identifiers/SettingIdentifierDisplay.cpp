// The texts of a path.

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// The fixed texts of one output form: `job` is the whole result for an empty path, `separator`
// stands between steps, and `afterLeadingLeaf` joins a leaf that is put first to the steps above
// it.
struct Notation {
    const wchar_t* job;
    const wchar_t* separator;
    const wchar_t* afterLeadingLeaf;
};

constexpr Notation kDebugNotation = {L"FEAT_JOB", L" -> ", L" Context: "};
constexpr Notation kKeywordNotation = {L"qdrv-job", L" | ", L" in "};

// An item step becomes its bare decimal index, such as `3`; an id of another kind supplies its own
// Semtra string.
CXString KeywordText(const AttributeId& id) {
    const auto* item = id.As<ListOfValuesItemId>();
    return item != nullptr ? formatToCXString("%d", static_cast<std::int32_t>(item->GetItemIndex()))
                           : id.GetAsSemtraString();
}

}  // namespace

CXString SettingIdentifier::GetDumpDisplayString(bool verbose, bool keywordForm, bool leafFirst) const {
    return BuildDisplayString(GetAttributeIdChain(GetElements(), m_capabilityType), verbose, keywordForm, leafFirst);
}

// Joins the texts of all steps but the last into a context and then places the leaf. With steps A,
// B and C the debug notation gives `A -> B -> C`, or `C Context: A -> B` when `leafFirst` is set;
// the keyword notation gives `A | B | C` or `C in A | B`. The keyword form ignores `verbose`.
CXString SettingIdentifier::BuildDisplayString(const AttributeIdChain& chain, bool verbose, bool keywordForm,
                                               bool leafFirst) {
    const Notation& notation = keywordForm ? kKeywordNotation : kDebugNotation;
    if (chain.empty()) {
        return notation.job;
    }
    const auto textOf = [&](const AttributeId& id) {
        return keywordForm ? KeywordText(id) : id.GetDumpDisplayString(verbose);
    };
    CXString context;
    for (const auto& id : std::span(chain).first(chain.size() - 1)) {
        if (!context.IsEmpty()) {
            context += notation.separator;
        }
        context += textOf(*id);
    }
    CXString leaf = textOf(*chain.back());
    // With a single step the context is empty, so joining would leave a stray separator beside the
    // leaf.
    if (chain.size() == 1) {
        return leaf;
    }
    return leafFirst ? leaf + notation.afterLeadingLeaf + context : context + notation.separator + leaf;
}

SettingIdentifier::AttributeIdChain SettingIdentifier::GetAttributeIdChain(std::span<const Element> path,
                                                                           CapabilityTypeEnum type) {
    AttributeIdChain chain;
    for (const Element& element : path) {
        // Compares addresses, not values, because an element equal to the last one may also stand
        // earlier in the path. Just the last element can carry the capability type.
        const bool isCapability = type != CAPTYPE_NO_MORE_ENUMS && &element == &path.back();
        if (isCapability) {
            chain.push_back(MakeShared<CapabilityId>(element.feature, type));
        } else {
            chain.push_back(MakeShared<FeatureId>(element.feature));
        }
        // An item gets a step of its own, after its parent, and only if that parent takes a list
        // of values; otherwise the index is left out of the chain.
        if (element.HasItem() && (isCapability ? CapabilityId::IsListOfValuesParentCapability(element.feature, type)
                                               : FeatureId::IsListOfValuesParentFeature(element.feature))) {
            chain.push_back(MakeShared<ListOfValuesItemId>(element.GetItemIndex()));
        }
    }
    return chain;
}

}  // namespace orvane
