#include "orvane/SpecialPages/SelectedSpecialPageItems.h"

#include <string>
#include <typeinfo>

namespace orvane {

SelectedSpecialPageItems::SelectedSpecialPageItems(const SelectedSpecialPageItems& other) : m_rows(other.m_rows) {}

SelectedSpecialPageItems& SelectedSpecialPageItems::operator=(const SelectedSpecialPageItems& other) {
    if (this != &other) {
        m_rows = other.m_rows;
        m_position = 0;
    }
    return *this;
}

void SelectedSpecialPageItems::AddSelectedItem(const SpecialPageSummaryItem& row) {
    m_rows.emplace_back(row.CloneItem());
}

void SelectedSpecialPageItems::Empty() noexcept {
    m_rows.clear();
    m_position = 0;
}

bool SelectedSpecialPageItems::AreItemsOfOneType() const {
    if (m_rows.size() < 2) {
        return true;
    }
    const std::type_info& first = typeid(*m_rows.front());
    for (const SharedSummaryItem& row : m_rows) {
        if (typeid(*row) != first) {
            return false;
        }
    }
    return true;
}

CXString SelectedSpecialPageItems::GetPagesControlString() const {
    std::wstring text;
    bool previousHadText = false;
    for (const SharedSummaryItem& row : m_rows) {
        if (previousHadText) {
            text += L", ";
        }
        const CXString pages = row->GetPagesControlString();
        text += pages.View();
        previousHadText = !pages.View().empty();
    }
    return CXString(text);
}

}  // namespace orvane
