#include "orvane/Dictionaries/PageSize.h"

#include <optional>

#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

std::optional<tagValueEnum> NumberOf(const PageSize& size) {
    return size.IsValid() ? std::optional(size.GetValueId().GetValueEnum()) : std::nullopt;
}

}  // namespace

void PageSize::GetMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3, Dimension& margin4) const {
    PageSizeDictionaryEntry::Margins own;
    m_entry->GetMargins(own[0], own[1], own[2], own[3]);
    m_dictionary->GetDefaultMargins(margin1, margin2, margin3, margin4);

    const auto overrideIfSet = [this](Dimension& margin, const Dimension& ownMargin) {
        if (ownMargin != m_dictionary->GetInitialMarginValue()) {
            margin = ownMargin;
        }
    };
    overrideIfSet(margin1, own[0]);
    overrideIfSet(margin2, own[1]);
    overrideIfSet(margin3, own[2]);
    overrideIfSet(margin4, own[3]);
}

void PageSize::SetDimensions(const Dimension& width, const Dimension& length) {
    m_dictionary->SetDimensions(*m_entry, width, length);
}

void PageSize::SetOverrideDisplayString(const CXString& text) {
    m_dictionary->SetOverrideDisplayString(*m_entry, text);
}

void PageSize::SetMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                          const Dimension& margin4) {
    m_dictionary->SetMargins(*m_entry, margin1, margin2, margin3, margin4);
}

void PageSize::SetType(PageSizeTypeEnum type) {
    m_dictionary->SetPageSizeType(*m_entry, type);
}

bool PageSize::operator==(const PageSize& other) const {
    return NumberOf(*this) == NumberOf(other);
}

bool PageSize::operator<(const PageSize& other) const {
    return NumberOf(*this) < NumberOf(other);
}

CXString PageSize::GetDumpDisplayString(bool verbose) const {
    return formatToCXString("PageSize: %s", GetValueId().GetDumpDisplayString(verbose));
}

}  // namespace orvane
