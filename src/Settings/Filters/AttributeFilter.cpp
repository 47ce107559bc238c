#include "orvane/Settings/Filters/AttributeFilter.h"

#include "Identifiers/DebugNames.h"
#include "Settings/LeafProperties.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

bool IsParentOfType(ParentTypeEnum type, const SettingIdentifier& setting) {
    return setting.IsFeatureIdentifier() && LeafProperties(setting).parentType == type;
}

const char* IncludingOrExcluding(bool isIncluding) {
    return isIncluding ? "Including" : "Excluding";
}

}  // namespace

AttributeFilter::~AttributeFilter() = default;

bool AttributeFilter::PassesContextFilter(const SettingIdentifier& setting) const {
    return m_contexts != IOECONTEXT_EXCLUSIVE || !IsParentOfType(E_SEMTRA_XXX_CONTEXT_PARENT, setting);
}

bool AttributeFilter::IsExcludedAsUnspecified(const SettingIdentifier& parent, bool isList,
                                              bool hasSpecifiedChildren) const {
    switch (m_unspecifiedPolicy) {
        case E_ALLOW_ONLY_SPECIFIED: return true;
        case E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN: return !(isList && hasSpecifiedChildren);
        case E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV:
            return parent.GetSetting().IsListOfValuesOfListOfAttributes();
        default: return false;
    }
}

bool AttributeFilter::IsParticipatingManagedParent(const SettingIdentifier& setting) const {
    return IsParentOfType(E_MANAGED_CONTEXT_PARENT, setting);
}

bool AttributeFilter::IsParticipatingManagedContextParent(const SettingIdentifier& setting) const {
    return IsParticipatingManagedParent(setting);
}

CXString AttributeFilter::GetDebugDisplayString() const {
    const CXString policy =
        DebugName(m_unspecifiedPolicy, E_ALLOW_ONLY_SPECIFIED,
                  {L"E_ALLOW_ONLY_SPECIFIED", L"E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN",
                   L"E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV", L"E_ALLOW_ANY_UNSPECIFIED"});
    return formatToCXString("%s: %s features, %s context features, %s%s", m_name, IncludingOrExcluding(IsInclusive()),
                            IncludingOrExcluding(m_contexts == IOECONTEXT_INCLUSIVE), policy,
                            m_noFiltering ? " <NO FILTERING!>" : "");
}

}  // namespace orvane
