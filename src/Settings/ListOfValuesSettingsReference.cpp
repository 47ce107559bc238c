#include "orvane/Settings/ListOfValuesSettingsReference.h"

#include <algorithm>
#include <functional>

#include "Settings/ListItems.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

const ValueId& RequireValueId(const Attribute& item) {
    const OptionValue* option = GetItemValue<OptionValue>(item);
    if (option == nullptr) {
        Raise<CPExceptionAttributeValueTypeMismatch>("The list item %s is not an option.",
                                                     item.GetAttributeId().GetDumpDisplayString(false));
    }
    return option->GetValueIdValue();
}

}  // namespace

const ListOfValues& ListOfValuesSettingsReference::GetListOfValuesRef() const {
    return m_list ? *m_list : GetEmptyList();
}

bool ListOfValuesSettingsReference::IsValueIdInList(const ValueId& value) const {
    const ListOfValues& list = GetListOfValuesRef();
    return std::any_of(list.begin(), list.end(), [&](const Attribute& item) {
        const ValueId* option = GetItemOption<ValueId>(item);
        return option != nullptr && *option == value;
    });
}

void ListOfValuesSettingsReference::GetVectorOfValues(std::vector<ValueId>& values) const {
    ReadItems<OptionValue>(GetListOfValuesRef(), values, std::mem_fn(&OptionValue::GetValueIdValue));
}

OrvSharedPtr<std::vector<ValueId>> ListOfValuesSettingsReference::GetSharedVectorOfValues() const {
    auto values = MakeShared<std::vector<ValueId>>();
    GetVectorOfValues(*values);
    return values;
}

CXString ListOfValuesSettingsReference::GetSemtraDisplayStringForValueList() const {
    CXString text;
    for (const Attribute& item : GetListOfValuesRef()) {
        if (!text.IsEmpty()) {
            text += L", ";
        }
        text += RequireValueId(item).GetAsSemtraString();
    }
    return text;
}

const ValueId& ListOfValuesSettingsReference::GetValue(const Iterator& iterator) const {
    return RequireValueId(GetListOfValuesRef().GetAttribute(iterator.m_position));
}

}  // namespace orvane
