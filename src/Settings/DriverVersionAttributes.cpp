#include "orvane/Settings/DriverVersionAttributes.h"

#include <algorithm>
#include <string_view>

#include "Settings/DriverVersionFeatures.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {
namespace {

/// A request may ask for these, but they are not settings.
constexpr std::wstring_view kGroupNames[] = {L"all", L"job-template", L"printer-description"};

bool BelongsTo(tagFeatureEnum feature, DriverVersionAttributes::KindOfDriverDataEnum kind) noexcept {
    using namespace DriverVersionFeatures;
    const Row* row = std::ranges::find(kRows, feature, &Row::feature);
    return row != std::end(kRows) && row->BelongsTo(kind);
}

/// Null when the name is not that of a setting.
OrvSharedPtr<AttributeId> FindSettingNamed(const CXString& name) {
    if (std::ranges::find(kGroupNames, name.View()) != std::end(kGroupNames)) {
        return {};
    }
    if (FeatureId::DoesFeatureIdExist(name)) {
        return MakeShared<FeatureId>(name);
    }
    if (CapabilityId::DoesCapabilityIdExist(name)) {
        return MakeShared<CapabilityId>(name);
    }
    return {};
}

template <typename T>
const T& OrDefault(const T* value) {
    static const T kDefault;
    return value != nullptr ? *value : kDefault;
}

}  // namespace

bool DriverVersionAttributes::IsDriverVersionAttributeFeature(const SettingId& id, KindOfDriverDataEnum kind) noexcept {
    return id.As<FeatureId>() != nullptr && BelongsTo(id.GetFeatureEnum(), kind);
}

bool DriverVersionAttributes::IsDriverVersionAttributeFeatureOrChildOfOne(const SettingIdentifier& path,
                                                                          KindOfDriverDataEnum kind) noexcept {
    if (path.GetParents().empty()) {
        return path.IsFeatureIdentifier() && BelongsTo(path.GetLeafFeatureEnum(), kind);
    }
    return BelongsTo(path.GetTopContextFeatureEnum(), kind);
}

std::vector<OrvSharedPtr<AttributeId>> DriverVersionAttributes::ProcessRequestedAttributeStringsToGetIds(
    std::vector<CXString>& requested, const std::vector<CXString>& unsupported) {
    std::vector<OrvSharedPtr<AttributeId>> ids;
    std::vector<CXString> kept;
    for (const CXString& name : requested) {
        if (std::ranges::find(unsupported, name) != unsupported.end()) {
            kept.push_back(name);
        } else if (OrvSharedPtr<AttributeId> id = FindSettingNamed(name)) {
            kept.push_back(name);
            ids.push_back(std::move(id));
        }
    }
    requested = std::move(kept);
    return ids;
}

DriverVersion DriverVersionAttributes::GetDriverVersion(bool& isPresent) const {
    const std::int32_t* high = Find<std::int32_t>(FEAT_DRIVER_VERSION_HIGH);
    const std::int32_t* low = Find<std::int32_t>(FEAT_DRIVER_VERSION_LOW);
    isPresent = high != nullptr && low != nullptr;
    if (!isPresent) {
        return {};
    }
    return {static_cast<std::uint32_t>(*high), static_cast<std::uint32_t>(*low)};
}

ValueId DriverVersionAttributes::Option(tagFeatureEnum feature) const {
    return OrDefault(Find<ValueId>(feature));
}

CXString DriverVersionAttributes::Text(tagFeatureEnum feature) const {
    return OrDefault(Find<CXString>(feature));
}

std::int32_t DriverVersionAttributes::Integer(tagFeatureEnum feature, bool& isPresent) const {
    return Get<std::int32_t>(feature, isPresent);
}

const std::vector<ValueId>& DriverVersionAttributes::Options(tagFeatureEnum feature) const {
    return OrDefault(Find<std::vector<ValueId>>(feature));
}

const std::vector<CXString>& DriverVersionAttributes::Texts(tagFeatureEnum feature) const {
    return OrDefault(Find<std::vector<CXString>>(feature));
}

}  // namespace orvane
