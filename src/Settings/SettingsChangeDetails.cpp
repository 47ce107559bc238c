/// The members of `Settings` that find the items of a list that are alike.

#include <algorithm>
#include <cstdint>
#include <list>

#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

using ItemDetails = ListOfValuesChangeDetails::ItemDetails;

bool AreAlike(const Settings& settings, const ListOfValuesChangeDetails& details, const ItemDetails& a,
              const ItemDetails& b) {
    const auto pathOf = [&](const ItemDetails& item) {
        return SettingIdentifier(details.listPath).PushListOfValuesItemId(item.newIndex);
    };
    return settings.AreEqualValuesExcept(pathOf(a), pathOf(b), details.excludedSettings);
}

void JoinGroup(ItemDetails& first, ItemDetails& item) {
    if (!first.equalItems) {
        first.equalItems = MakeShared<std::list<ItemDetails*>>();
        first.equalItems->push_back(&first);
    }
    first.equalItems->push_back(&item);
    item.equalItems = first.equalItems;
}

/// Each item is compared only with the first item of each earlier group.
void ComputeRecords(const Settings& settings, ListOfValuesChangeDetails& details) {
    details.isComputed = false;
    details.items.clear();
    std::vector<ItemDetails*> firsts;
    const std::uint32_t count = settings.GetNumberOfChildren(details.listPath);
    for (std::uint32_t index = 0; index < count; ++index) {
        ItemDetails& item = *details.items.emplace_back(MakeShared<ItemDetails>());
        item.oldIndex = item.newIndex = index;
        const auto alike = std::ranges::find_if(
            firsts, [&](const ItemDetails* first) { return AreAlike(settings, details, *first, item); });
        if (alike != firsts.end()) {
            JoinGroup(**alike, item);
        } else {
            firsts.push_back(&item);
        }
    }
    details.isComputed = true;
}

}  // namespace

void Settings::EstablishListOfValuesChangeDetails(const SettingIdentifier& path, const ExcludedSettings& excluded) {
    m_changeDetails[path] = {path, excluded, false, {}};
}

const ListOfValuesChangeDetails& Settings::GetListOfValuesChangeDetails(const SettingIdentifier& path,
                                                                        bool recompute) const {
    const auto [entry, isNew] = m_changeDetails.try_emplace(path);
    ListOfValuesChangeDetails& details = entry->second;
    if (isNew) {
        details.listPath = path;
    }
    if (recompute || !details.isComputed) {
        ComputeRecords(*this, details);
    }
    return details;
}

}  // namespace orvane
