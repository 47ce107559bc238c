/*
 * Represents the front or the back cover as a special page item. m_which picks the feature under
 * which the cover's settings are found, and blankness is read from the settings at each call
 * rather than stored. Cloning and comparison go through the SpecialPageItem interface, and
 * comparison is guarded by an exact type test.
 */
#include "orvane/SpecialPages/CoverItem.h"

#include <typeinfo>

#include "orvane/Identifiers/ValueId.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CoverItem& CoverItem::operator=(const CoverItem& other) {
    if (this != &other) {
        SpecialPageItem::operator=(other);
        m_which = other.m_which;
    }
    return *this;
}

bool CoverItem::IsAnInstanceOf(const SpecialPageItem& item) noexcept {
    // An exact match: an object of a class derived from CoverItem is not accepted.
    return typeid(item) == typeid(CoverItem);
}

CXString CoverItem::GetDumpDisplayString(Which_Cover_Enum which) {
    return which == WCE_FRONT_COVER ? CXString(L"Front Cover") : CXString(L"Back Cover");
}

bool CoverItem::IsCoverBlank() const {
    ValueId type;
    const auto state =
        GetSettings().GetOptionValue(SettingIdentifier(GetRootFeatureIdWithContext(), FEAT_COVER_TYPE), type);
    // A cover type that is missing or unspecified counts as blank, just as VAL_COVER_PRINT_NONE
    // does.
    return state != Settings::SSET_SPECIFIED || type.GetValueEnum() == VAL_COVER_PRINT_NONE;
}

CXString CoverItem::GetDumpDisplayString(bool verbose) const {
    return InternalOrvaneCP::formatToCXString("CoverItem - '%s' for %s", GetDumpDisplayString(m_which),
                                              SpecialPageItem::GetDumpDisplayString(verbose));
}

const SettingIdentifier& CoverItem::GetRootFeatureIdWithContext() const {
    return SettingIdentifier::GetConstantFeatureIdWithContext(IsFrontCover() ? FEAT_FRONT_COVER : FEAT_BACK_COVER);
}

const FeatureId& CoverItem::GetRootFeatureId() const {
    return FeatureId::GetConstantFeatureId(IsFrontCover() ? FEAT_FRONT_COVER : FEAT_BACK_COVER);
}

const SettingIdentifier& CoverItem::GetLocationFeatureRelativeIdWithContext() const {
    // Covers name no location feature; the static lets an empty identifier be returned by
    // reference.
    static const SettingIdentifier kNoLocation;
    return kNoLocation;
}

std::unique_ptr<SpecialPageItem> CoverItem::CloneItem() const {
    return std::make_unique<CoverItem>(*this);
}

bool CoverItem::IsEqual(const SpecialPageItem& other) const {
    return IsAnInstanceOf(other) && *this == static_cast<const CoverItem&>(other);
}

bool CoverItem::LessThan(const SpecialPageItem& other) const {
    return IsAnInstanceOf(other) && *this < static_cast<const CoverItem&>(other);
}

}  // namespace orvane
