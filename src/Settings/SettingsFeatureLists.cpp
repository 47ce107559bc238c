/// The members of `Settings` that work on lists of features and keep their cache in step.

#include <cstdint>

#include "Settings/ListItems.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

template <typename Features>
SharedFeatureIdSet ToFeatureSet(const Features& features) {
    SharedFeatureIdSet set;
    for (const auto& feature : features) {
        set.InsertFeatureId(feature);
    }
    return set;
}

void AppendFeatures(ListOfValues& list, const SharedFeatureIdSet& features) {
    ListOfValues::Values values;
    Settings::PopulateUniquePtrVectorWithAttributes(features, values);
    list.AddUniquePtrAttributeValues(values);
}

SharedFeatureIdSet ReadFeatures(const Settings& settings, const SettingIdentifier& path) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* value =
        path.IsLeafListOfValuesParentSetting() ? settings.GetActualValue(path, state) : nullptr;
    return CollectFeatures(value != nullptr ? value->As<ListOfValues>() : nullptr);
}

}  // namespace

bool Settings::SetListOfFeatureValues(const SettingIdentifier& path, const std::vector<FeatureId>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/false);
}

bool Settings::SetListOfFeatureValues(const SettingIdentifier& path,
                                      const std::vector<OrvSharedPtr<const FeatureId>>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/false);
}

bool Settings::SetListOfFeatureValues(const SettingIdentifier& path,
                                      const std::set<OrvSharedPtr<const FeatureId>>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/false);
}

bool Settings::MergeListOfFeatureValues(const SettingIdentifier& path, const std::vector<FeatureId>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/true);
}

bool Settings::MergeListOfFeatureValues(const SettingIdentifier& path,
                                        const std::vector<OrvSharedPtr<const FeatureId>>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/true);
}

bool Settings::MergeListOfFeatureValues(const SettingIdentifier& path,
                                        const std::set<OrvSharedPtr<const FeatureId>>& features) {
    return SetOrMergeListOfFeatureValuesHelper(path, ToFeatureSet(features), /*merge=*/true);
}

bool Settings::SetOrMergeListOfFeatureValuesHelper(const SettingIdentifier& written, const SharedFeatureIdSet& features,
                                                   bool merge, const bool* specified) {
    if (written.GetLeafSettingUniqueSyntax() != AVTE_LISTOFVALUES) {
        return false;
    }
    // Each feature is one item, also when merged.
    RequireNameableItems(written, features.GetSize());
    const ParentList position = CreateParentLists(written);
    ListOfValues* list = position.list->As<ListOfValues>();
    // Observers told of the lists created on the way may have moved the list, or taken it away.
    const SettingIdentifier* const where = position.Where(written);
    if (list == nullptr || where == nullptr) {
        return false;
    }
    const SettingIdentifier& path = *where;

    const SharedFeatureIdSet current = m_featureLists.GetFeatureIdSet(*this, path, list);
    const SharedFeatureIdSet added = features.GetDifference(current);
    const SharedFeatureIdSet removed = merge ? SharedFeatureIdSet() : current.GetDifference(features);
    const SharedFeatureIdSet& appended = merge ? added : features;
    if (merge) {
        RequireNameableItems(path, list->GetSize() + added.GetSize());
    }

    bool changed = SetListFlag(position, specified) || !appended.IsEmpty();
    const std::uint32_t oldSize = list->GetSize();
    const Attribute* oldFirst = list->FindAttributeByIndex(0);
    try {
        if (!merge) {
            m_featureLists.Invalidate(path);
            changed |= oldSize > 0;
            // The new items are made before the old go, so that a replace that fails on the way leaves the list whole.
            ListOfValues::Values values;
            Settings::PopulateUniquePtrVectorWithAttributes(appended, values);
            if (oldSize > 0 || !values.empty()) {
                list->ReplaceAttributeValues(values);
            }
        } else {
            AppendFeatures(*list, appended);
        }
        m_featureLists.Update(path, appended);
    } catch (...) {
        if (list->GetSize() != oldSize || list->FindAttributeByIndex(0) != oldFirst) {
            ReportFeatureListChange(path, added, removed);
        }
        throw;
    }

    if (changed) {
        ReportFeatureListChange(path, added, removed);
    } else {
        ReportPendingChange(path);
        IListOfFeaturesNotifier* notifier = m_context.GetListOfFeaturesNotifierPtr();
        if (position.createdLeafList && notifier != nullptr) {
            // A new empty list gains nothing, yet hides whatever a reader found in a more general context before.
            notifier->NotifyListOfFeaturesChanges(path, added, removed, /*skipSupportedFeatureListener=*/false);
        }
    }
    return changed;
}

bool Settings::RemoveFromListOfFeatureValues(const SettingIdentifier& path, const FeatureId& feature,
                                             ListOfFeaturesSettingsReference& list) {
    // The argument may be the identifier in the item that is about to go.
    const OrvSharedPtr<const FeatureId> lost = MakeShared<FeatureId>(feature);
    if (!list.RemoveFeatureIdFromList(*lost)) {
        return false;
    }
    m_featureLists.GetFeatureIdSet(*this, path, &list.GetListOfValuesRef());
    m_featureLists.RemoveFeature(path, *lost);

    SharedFeatureIdSet removed;
    removed.InsertFeatureId(lost);
    ReportFeatureListChange(path, SharedFeatureIdSet(), removed);
    return true;
}

void Settings::GetIntersectionOfListOfFeatureValues(const SettingIdentifier& a, const SettingIdentifier& b,
                                                    std::vector<OrvSharedPtr<const FeatureId>>& common) const {
    const SharedFeatureIdSet both = ReadFeatures(*this, a).GetIntersection(ReadFeatures(*this, b));
    common.insert(common.end(), both.begin(), both.end());
}

void Settings::ReportFeatureListChange(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                       const SharedFeatureIdSet& removed) {
    ReportSettingChange(path);
    if (IListOfFeaturesNotifier* notifier = m_context.GetListOfFeaturesNotifierPtr()) {
        notifier->NotifyListOfFeaturesChanges(path, added, removed, /*skipSupportedFeatureListener=*/false);
    }
}

}  // namespace orvane
