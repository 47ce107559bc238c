#include "orvane/Identifiers/AttributeStringConverter.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>

#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Platform/Number.h"

namespace orvane {
namespace {

constexpr wchar_t kStepSeparator = L'/';
constexpr wchar_t kNameMark = L'.';
constexpr std::wstring_view kHelperNames[] = {L"helper", L"alias"};
constexpr std::wstring_view kExpandedAlias = L"sides";

/// A path keeps an item's position in 16 signed bits; a larger one would name another item.
constexpr std::int32_t kLargestItemIndex = (std::numeric_limits<decltype(SettingPathElement::itemIndex)>::max)();

bool TryToAppendStep(const CXString& step, SettingIdentifier& path) {
    if (const FeatureDictionaryEntry* entry =
            FeatureId::GetFeatureDictionaryInstance().GetFeatureNameIndex().Find(step)) {
        path.PushFeature(entry->GetFeatureEnum());
        return true;
    }
    if (!step.IsContainNumericCharsOnly()) {
        return false;
    }
    const std::int32_t index = Number(step).GetIntValue();
    if (index > kLargestItemIndex) {
        return false;
    }
    path.PushListOfValuesItemId(index);
    return true;
}

}  // namespace

bool AttributeStringConverter::CreateFeatureIdWithContextFromAttributeString(const CXString& text,
                                                                             SettingIdentifier& path) {
    path.ClearFullContext();
    for (int start = 0;;) {
        const int end = text.Find(kStepSeparator, start);
        const bool isLast = end == CXString::kNotFound;
        if (!TryToAppendStep(isLast ? text.Mid(start) : text.Mid(start, end - start), path)) {
            path.ClearFullContext();
            return false;
        }
        if (isLast) {
            return true;
        }
        start = end + 1;
    }
}

bool AttributeStringConverter::IsHelperAttribute(const CXString& name) {
    const int mark = name.ReverseFind(kNameMark);
    if (mark == CXString::kNotFound || mark == 0) {
        return false;
    }
    const std::wstring_view suffix = name.View().substr(static_cast<std::size_t>(mark) + 1);
    return std::ranges::find(kHelperNames, suffix) != std::end(kHelperNames);
}

CXString AttributeStringConverter::ExpandAliases(const CXString& /*name*/) {
    return CXString(kExpandedAlias);
}

}  // namespace orvane
