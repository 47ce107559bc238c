#include "orvane/SpecialPages/SpecialPageItem.h"

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

const char* StatusSuffix(SpecialPageItem::ProcessingStatus status) noexcept {
    switch (status) {
        case SpecialPageItem::PS_UNCHANGED: return " [UNCHANGED]";
        case SpecialPageItem::PS_NEW: return " [NEW]";
        case SpecialPageItem::PS_MODIFIED: return " [MODIFIED]";
        case SpecialPageItem::PS_TO_BE_DELETED: return " [TO BE DELETED]";
    }
    return "";
}

}  // namespace

SpecialPageItem& SpecialPageItem::operator=(const SpecialPageItem& other) {
    m_path = other.m_path;
    m_index = other.m_index;
    m_status = other.m_status;
    return *this;
}

CXString SpecialPageItem::GetDumpDisplayString(bool verbose) const {
    return InternalOrvaneCP::formatToCXString("Settings Index: %ld, %s%s", m_index,
                                              m_path.GetDumpDisplayString(verbose), StatusSuffix(m_status));
}

bool SpecialPageItem::Relocate() {
    if (m_followed.set == nullptr) {
        return true;
    }
    if (m_followed.set->IsEmpty()) {
        return false;
    }
    SetFeatureIdWithContext(*m_followed.set->begin());
    return true;
}

void SpecialPageItem::SetFeatureIdWithContext(const SettingIdentifier& path) {
    if (&path != &m_path) {
        m_path = path;
    }
    m_index = DeriveIndexInSettingsFromFeatureIdWithContext();
}

std::uint32_t SpecialPageItem::DeriveIndexInSettingsFromFeatureIdWithContext(const SettingIdentifier& path) noexcept {
    return path.GetLeafListOfValuesItemIdIndex();
}

bool SpecialPageItem::Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const auto media = GetSettings().GetOptionValueAttributeId(SettingIdentifier(m_path, FEAT_MEDIA), state);
    if (media != nullptr && media->As<ValueId>() != nullptr && state == Settings::SSET_SPECIFIED) {
        return true;
    }
    const SettingIdentifier x(m_path, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);
    const SettingIdentifier y(m_path, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y);
    if (GetSettings().IsSpecified(x) && GetSettings().IsSpecified(y)) {
        return true;
    }
    GetSettings().SetDimensionValue(x, width);
    GetSettings().SetDimensionValue(y, height);
    return false;
}

}  // namespace orvane
