/// The members of `Settings` that read lists of values.

#include <cstddef>
#include <functional>

#include "Settings/ListItems.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

/// Follows a path through every item of each list that it meets.
class UniqueValueSearch {
public:
    using Values = std::set<OrvSharedPtr<AttributeValue>, AttributeValueCompare>;

    UniqueValueSearch(const SettingIdentifier& path, Values& found) : m_path(path), m_found(found) {}

    /// Looks for the path's element at `depth` in the collection.
    void Search(const ListValue& collection, std::size_t depth) {
        const Attribute* member = IsLeaf(depth)
                                      ? collection.FindAttribute(m_path.GetSetting())
                                      : collection.FindAttribute(FeatureId(m_path.GetElements()[depth].feature));
        if (member == nullptr || !member->HasSpecifiedValue()) {
            return;
        }
        const ListOfValues* list = member->GetValue()->As<ListOfValues>();
        if (list == nullptr) {
            Visit(*member->GetValue(), depth);
            return;
        }
        for (const Attribute& item : *list) {
            if (item.GetValue() != nullptr) {
                Visit(*item.GetValue(), depth);
            }
        }
    }

private:
    bool IsLeaf(std::size_t depth) const { return depth + 1 == m_path.GetSize(); }

    void Visit(const AttributeValue& value, std::size_t depth) {
        if (IsLeaf(depth)) {
            m_found.insert(value.Clone());
        } else if (value.IsList()) {
            Search(value.GetListValue(), depth + 1);
        }
    }

    const SettingIdentifier& m_path;
    Values& m_found;
};

}  // namespace

template <typename Value, typename Element, typename Read>
Settings::SettingStateEnum Settings::ReadList(const SettingIdentifier& path, std::vector<Element>& elements,
                                              Read read) const {
    bool containerUnspecified = false;
    const ListOfValues* list = GetListOfValuesParentPtr(GetAttributes(), path, Value::kSyntax, containerUnspecified);
    if (list != nullptr) {
        ReadItems<Value>(*list, elements, read);
    }
    return GetState(list, containerUnspecified);
}

Settings::SettingStateEnum Settings::GetListOfOptionValues(const SettingIdentifier& path,
                                                           std::vector<ValueId>& values) const {
    SettingStateEnum state = SSET_NONEXISTENT;
    GetListOfOptions(path, state).GetVectorOfValues(values);
    return state;
}

Settings::SettingStateEnum Settings::GetListOfResolutionValues(const SettingIdentifier& path,
                                                               std::vector<Resolution>& values) const {
    return ReadList<ResolutionValue>(path, values, [](const ResolutionValue& value) {
        return Resolution(value.GetCrossFeed(), value.GetFeed(), value.GetUnits());
    });
}

Settings::SettingStateEnum Settings::GetListOfBytesValues(const SettingIdentifier& path,
                                                          std::vector<ByteBuffer>& values) const {
    return ReadList<BytesValue>(path, values, std::mem_fn(&BytesValue::GetValue));
}

Settings::SettingStateEnum Settings::GetListOfDateTimeValues(const SettingIdentifier& path,
                                                             std::vector<UtcTime>& values) const {
    return ReadList<DateTimeValue>(path, values, std::mem_fn(&DateTimeValue::GetValue));
}

Settings::SettingStateEnum Settings::GetListOfStringValues(const SettingIdentifier& path,
                                                           std::vector<CXString>& values) const {
    return ReadList<StringValue>(path, values, std::mem_fn(&StringValue::GetValue));
}

Settings::SettingStateEnum Settings::GetListOfRangeValues(const SettingIdentifier& path,
                                                          std::vector<RangeOfInteger>& values) const {
    return ReadList<RangeOfIntegerValue>(path, values, [](const RangeOfIntegerValue& value) {
        return RangeOfInteger(value.GetLowerBound(), value.GetUpperBound());
    });
}

ListOfValuesSettingsReference Settings::GetListOfOptions(const SettingIdentifier& path, SettingStateEnum& state) const {
    bool containerUnspecified = false;
    const ListOfValues* list = GetListOfValuesParentPtr(GetAttributes(), path, AVTE_OPTION, containerUnspecified);
    state = GetState(list, containerUnspecified);
    return {list, containerUnspecified};
}

ListOfFeaturesSettingsReference Settings::GetListOfFeatureValues(const SettingIdentifier& path,
                                                                 SettingStateEnum& state) const {
    bool containerUnspecified = false;
    const ListOfValues* list = GetListOfValuesParentPtr(GetAttributes(), path, AVTE_OPTION, containerUnspecified);
    state = GetState(list, containerUnspecified);
    return {*this, path, list, containerUnspecified};
}

void Settings::GetUniqueValuesForAllInstancesOfSettingInListOfValues(const SettingIdentifier& path,
                                                                     UniqueValueSearch::Values& values) const {
    values.clear();
    if (!path.IsFeatJob()) {
        UniqueValueSearch(path, values).Search(GetAttributes(), 0);
    }
}

}  // namespace orvane
