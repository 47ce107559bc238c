#include "orvane/Services/FeatureContextTracker.h"

#include "orvane/Capabilities/DataModelObserverInterfaces.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {
namespace {

/// A path with more than one list of collections lies in too many places to follow.
constexpr std::uint32_t kMostListsFollowed = 1;

/// The collection whose supported features a capability describes, as a feature path.
SettingIdentifier GetCollectionOf(const SettingIdentifier& capability) {
    SettingIdentifier collection;
    for (const SettingPathElement& element : capability.GetElements()) {
        collection.PushFeature(element.feature, element.itemIndex);
    }
    return collection;
}

/// The innermost context parent on the path, with what lies above it; the job when there is none.
SettingIdentifier GetInnermostContext(SettingIdentifier path) {
    while (!path.IsFeatJob() && !FeatureId(path.GetLeafFeatureEnum()).IsContextParentFeature()) {
        path = path.GetContextCopy();
    }
    return path;
}

}  // namespace

void FeatureContextTracker::RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) {
    m_observers = &observers;
    observers.RegisterObserver(*this, SETTINGS_CAPABILITIES, SettingIdentifier(FEAT_ANY),
                               FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED, OBSERVER_PRIORITY_FEATURES_SUPPORTED_SYNC);
}

void FeatureContextTracker::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    m_capabilities = &integrator.GetCapabilitiesIntegratorRef();
}

void FeatureContextTracker::UpdateCurrentSettings(FeatureServices& services) {
    m_services = &services;
}

CXString FeatureContextTracker::GetDumpDisplayString(bool /*verbose*/) const {
    return L"FeatureContextTracker";
}

// Queries.

const FeatureContextTracker::Contexts& FeatureContextTracker::FindOrEnterFeature(const FeatureId& feature) {
    const auto [entry, isNew] = m_featureContexts.try_emplace(feature.GetFeatureEnum());
    if (isNew) {
        for (const auto& [context, concrete] : m_contextInstances) {
            if (!context.Contains(feature) && m_capabilities->IsSupported(context, feature, true, true)) {
                entry->second.insert(context);
            }
        }
    }
    return entry->second;
}

void FeatureContextTracker::GetContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts,
                                                  bool concrete) {
    for (const SettingIdentifier& context : FindOrEnterFeature(feature)) {
        if (concrete) {
            const Contexts& instances = m_contextInstances.at(context);
            contexts.insert(contexts.end(), instances.begin(), instances.end());
        } else {
            contexts.push_back(context.GetCopyWithZeroedListOfValueItemIds());
        }
    }
}

void FeatureContextTracker::GetAllContextsForFeature(const FeatureId& feature,
                                                     std::vector<SettingIdentifier>& contexts) {
    contexts.clear();
    if (feature.GetFeatureEnum() != FEAT_ANY) {
        GetContextsForFeature(feature, contexts, true);
        return;
    }
    for (const auto& [context, instances] : m_contextInstances) {
        contexts.insert(contexts.end(), instances.begin(), instances.end());
    }
}

void FeatureContextTracker::GetAllSupportedContextsForFeature(const FeatureId& feature,
                                                              std::vector<SettingIdentifier>& contexts) {
    contexts.clear();
    if (feature.GetFeatureEnum() != FEAT_ANY) {
        GetContextsForFeature(feature, contexts, false);
        return;
    }
    for (const auto& [context, instances] : m_contextInstances) {
        contexts.push_back(context);
    }
}

// Learning.

void FeatureContextTracker::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    if (dynamic_cast<const NotificationBundle*>(&notification) == nullptr) {
        return;
    }
    ForEachNotification<FeatureChangeNotification>(notification, [this](const FeatureChangeNotification& change) {
        const SettingsEnum instance = change.GetSettingsInstanceId().GetSettingsEnum();
        if (instance == SETTINGS_CAPABILITIES &&
            change.GetFeatureChangeId().GetFeatureChangeEnum() == FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED) {
            LearnSupportedFeatures(change.GetSettingIdWithContext());
        } else if (instance == SETTINGS_CURRENT) {
            Expand(change.GetSettingIdWithContext());
        }
    });
}

void FeatureContextTracker::LearnSupportedFeatures(const SettingIdentifier& capability) {
    SettingIdentifier context = GetInnermostContext(GetCollectionOf(capability));
    const bool isList = !context.IsFeatJob() && context.IsLeafListOfValuesParentSetting();
    if (isList) {
        // The list as a whole is followed, and all its items are found from it.
        OrvUniquePtr<ListOfValuesItemId> item;
        context = context.GetWithoutLeafListOfValuesItemId(item);
    }
    const bool isNewList = isList && !m_contextInstances.contains(context);
    if (isNewList) {
        m_observers->RegisterObserver(*this, SETTINGS_CURRENT, context, FEAT_CHANGE_VALUE_CHANGED,
                                      OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC);
        m_contextInstances.try_emplace(context);
    } else if (!isList) {
        m_contextInstances.try_emplace(context, Contexts{context});
    }
    const SharedFeatureIdIndexedSets supported = m_capabilities->GetSupportedFeatures(context, true);
    for (auto& [feature, contexts] : m_featureContexts) {
        if (supported.IsFeatureIdInAnySet(FeatureId(feature))) {
            contexts.insert(context);
        } else {
            contexts.erase(context);
        }
    }
    if (isNewList) {
        Expand(context);
    }
}

void FeatureContextTracker::Expand(const SettingIdentifier& path) {
    if (m_services == nullptr) {
        return;
    }
    const SettingIdentifier zeroed = path.GetCopyWithZeroedListOfValueItemIds();
    for (auto entry = m_contextInstances.find(zeroed);
         entry != m_contextInstances.end() && entry->first.StartsWith(zeroed); ++entry) {
        ExpandContext(entry->first, entry->second);
    }
}

void FeatureContextTracker::ExpandContext(const SettingIdentifier& context, Contexts& concrete) {
    const std::uint32_t lists = context.GetNumberOfListOfValuesOfListOfAttributes();
    if (lists == 0 || lists > kMostListsFollowed) {
        return;
    }
    SettingIdentifier list;
    SettingIdentifier rest;
    OrvUniquePtr<ListOfValuesItemId> item;
    context.SplitAtListOfValuesOfListOfAttributes(0, list, rest, item);
    const std::size_t items = m_services->GetListOfValues(list).GetNumItems();
    for (std::size_t index = concrete.size(); index < items; ++index) {
        concrete.insert(SettingIdentifier(SettingIdentifier(list).PushListOfValuesItemId(index), rest));
    }
    while (concrete.size() > items) {
        concrete.erase(std::prev(concrete.end()));
    }
}

}  // namespace orvane
