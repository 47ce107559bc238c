/// What the tests of this folder share: short ways to build and to print values, and an owner that counts changes.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/Attributes/AttributeValueFactory.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Platform/CPException.h"

namespace orvane {

using testing::ThrowsMessage;

struct Member {
    tagFeatureEnum feature;
    const AttributeValue& value;
};

inline ListOfAttributes Collection(std::initializer_list<Member> members) {
    ListOfAttributes collection;
    for (const Member& member : members) {
        collection.AddAttribute(Attribute(FeatureId(member.feature), member.value));
    }
    return collection;
}

template <typename... Values>
ListOfValues List(const Values&... values) {
    ListOfValues list;
    (list.AddAttributeValue(values), ...);
    return list;
}

inline ListOfValues Integers(std::initializer_list<std::int32_t> numbers) {
    ListOfValues list;
    for (const std::int32_t number : numbers) {
        list.AddAttributeValue(IntegerValue(number));
    }
    return list;
}

template <typename Value>
Value Unspecified(Value value) {
    value.SetIsSpecified(false);
    return value;
}

inline Dimension Inches(double length) {
    return {length, Dimension::kInches};
}

/// "{copies=2 finishings=[0=7 1=?8]}": items show their identifiers, and "?" marks what is not specified.
inline std::string Show(const AttributeValue* value) {
    if (value == nullptr) {
        return "none";
    }
    const std::string mark = value->IsSpecified() ? "" : "?";
    if (!value->IsList()) {
        return mark + value->GetAsSemtraString().ToUtf8();
    }
    std::string text;
    for (const Attribute& attribute : value->GetListValue()) {
        const AttributeId& id = attribute.GetAttributeId();
        const ListOfValuesItemId* item = id.As<ListOfValuesItemId>();
        text += text.empty() ? "" : " ";
        text += item != nullptr ? std::to_string(item->GetItemIndex()) : id.GetAsSemtraString().ToUtf8();
        text += "=" + Show(attribute.GetValue());
    }
    return value->As<ListOfValues>() != nullptr ? mark + "[" + text + "]" : mark + "{" + text + "}";
}

inline std::string Show(const AttributeValue& value) {
    return Show(&value);
}

/// Owns one value and notes what it held at the start of each outermost change. Declare it after the value.
class WatchingOwner final : public Transactor {
public:
    explicit WatchingOwner(AttributeValue& value) : m_value(value) { m_value.ProcessTransactorChange(this); }
    ~WatchingOwner() override {
        EXPECT_EQ(m_depth, 0) << "a change was left open";
        m_value.ProcessTransactorChange(nullptr);
    }

    /// The states before the changes, joined by "; ".
    const std::string& Before() const { return m_before; }

    void BeginChange() override {
        if (m_depth++ == 0) {
            m_before += (m_before.empty() ? "" : "; ") + Show(m_value);
        }
    }
    void EndChange() override { --m_depth; }

private:
    AttributeValue& m_value;
    std::string m_before;
    int m_depth = 0;
};

}  // namespace orvane
