#include "orvane/Translators/Xml/SortedXmlOutputAttributeComparator.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/ListValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Number.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

using IdKind = AttributeId::AttributeIdEnum;

/// How the items of a list compare, by the syntax of their values.
enum class ItemOrder : std::uint8_t {
    kOption,
    /// Strings and ranges keep their positions.
    kPosition,
    /// Nested lists keep their positions too, whichever kind they are.
    kNestedList,
    /// Integers, dimensions and resolutions by their own order.
    kOwnOrder,
    kText,
};

/// The identifier that an option holds.
enum class OptionKind : std::uint8_t { kValue, kSetting, kOther };

/// Capabilities of one feature come in this order: the three lists of features first, then the rest by number.
constexpr std::uint32_t kOtherCapabilityRank = 3;

std::uint32_t RankOfCapability(CapabilityTypeEnum type) {
    switch (type) {
        case CAPTYPE_SUPPORTED_FEATURES: return 0;
        case CAPTYPE_REQUIRED_FEATURES: return 1;
        case CAPTYPE_USER_DEFINABLE: return 2;
        default: return kOtherCapabilityRank;
    }
}

ItemOrder ItemOrderOf(const AttributeValue* value) {
    if (value == nullptr) {
        return ItemOrder::kText;
    }
    switch (value->GetAttributeValueType()) {
        case AVTE_OPTION: return ItemOrder::kOption;
        case AVTE_STRING:
        case AVTE_RANGEOFINTEGER:
        case AVTE_RANGEOFDIMENSION: return ItemOrder::kPosition;
        case AVTE_LISTOFVALUES:
        case AVTE_LISTOFATTRIBUTES: return ItemOrder::kNestedList;
        case AVTE_INTEGER:
        case AVTE_DIMENSION:
        case AVTE_RESOLUTION: return ItemOrder::kOwnOrder;
        default: return ItemOrder::kText;
    }
}

/// Whether the keywords of a value count as numbers: when a feature that uses it is of integer or enum syntax.
bool HasNumericKeyword(const ValueId& value) {
    for (const FeatureId& feature : value.GetAssociatedFeatures()) {
        const SemtraSyntax::SemtraSyntaxEnum leaf = feature.GetSemtraSyntax().GetLeafSyntax().GetSyntaxEnum();
        if (leaf == SemtraSyntax::ESEMTRA_INTEGER || leaf == SemtraSyntax::ESEMTRA_ENUM) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void RaiseUnorderedId(IdKind kind) {
    Raise<CPExceptionInappropriateAttributeId>("The type of AttributeId (%s) is not allowed in this method",
                                               AttributeId::GetDebugDisplayString(kind));
}

int CompareOrdinal(const CXString& a, const CXString& b) noexcept {
    return a.Compare(b);
}

/// The text under which documents write every list item.
const CXString& ListItemText() {
    static const CXString text = ListOfValuesItemId().GetAsSemtraString();
    return text;
}

/// Everything that the order asks of one member, read once from the dictionaries.
class OrderKey {
public:
    explicit OrderKey(const Attribute& attribute) : m_attribute(&attribute) {
        const AttributeId& id = attribute.GetAttributeId();
        m_kind = id.GetAttributeIdType();
        switch (m_kind) {
            case IdKind::kFeature:
            case IdKind::kCapability: ReadSetting(static_cast<const SettingId&>(id)); break;
            case IdKind::kListItem: ReadItem(static_cast<const ListOfValuesItemId&>(id)); break;
            case IdKind::kValue: m_valueText = id.GetAsSemtraString(); break;
        }
    }

    const Attribute& GetAttribute() const noexcept { return *m_attribute; }

    friend bool operator<(const OrderKey& a, const OrderKey& b) { return a.Precedes(b); }

private:
    bool IsSetting() const noexcept { return m_kind == IdKind::kFeature || m_kind == IdKind::kCapability; }

    /// The identifier's text, by which members of different kinds compare.
    const CXString& GetText() const noexcept { return m_kind == IdKind::kValue ? m_valueText : *m_text; }

    void ReadSetting(const SettingId& setting) {
        m_text = &setting.GetUniqueName();
        m_feature = setting.GetFeatureEnum();
        m_featureName = &FeatureId(m_feature).GetUniqueName();
        if (const CapabilityId* capability = setting.As<CapabilityId>()) {
            m_capabilityType = capability->GetCapabilityTypeEnum();
            m_capabilityRank = RankOfCapability(m_capabilityType);
        }
    }

    void ReadItem(const ListOfValuesItemId& item) {
        m_text = &ListItemText();
        m_index = item.GetItemIndex();
        const AttributeValue* value = m_attribute->GetValue();
        m_itemOrder = ItemOrderOf(value);
        if (value != nullptr && !value->IsList()) {
            m_valueText = value->GetAsSemtraString();
        }
        if (m_itemOrder == ItemOrder::kOption) {
            ReadOption(static_cast<const OptionValue&>(*value).GetValue());
        }
    }

    void ReadOption(const AttributeId& chosen) {
        if (const ValueId* value = chosen.As<ValueId>()) {
            m_optionKind = OptionKind::kValue;
            m_value = value->GetValueEnum();
            if (m_value != VAL_UNSPECIFIED) {
                m_numericKeyword = HasNumericKeyword(*value);
                m_keywordNumber = Number(m_valueText);
            }
        } else if (chosen.GetAttributeIdType() == IdKind::kFeature ||
                   chosen.GetAttributeIdType() == IdKind::kCapability) {
            m_optionKind = OptionKind::kSetting;
            m_feature = static_cast<const SettingId&>(chosen).GetFeatureEnum();
            m_featureName = &FeatureId(m_feature).GetUniqueName();
        } else {
            m_optionKind = OptionKind::kOther;
            m_optionIdKind = chosen.GetAttributeIdType();
        }
    }

    bool Precedes(const OrderKey& other) const {
        if (m_kind != other.m_kind && (!IsSetting() || !other.IsSetting())) {
            return CompareOrdinal(GetText(), other.GetText()) < 0;
        }
        switch (m_kind) {
            case IdKind::kFeature:
            case IdKind::kCapability: return SettingPrecedes(other);
            case IdKind::kListItem: return ItemPrecedes(other);
            case IdKind::kValue: RaiseUnorderedId(m_kind);
        }
        return false;
    }

    bool SettingPrecedes(const OrderKey& other) const {
        if (m_feature != other.m_feature) {
            if (m_feature == FEAT_JOB || other.m_feature == FEAT_JOB) {
                return m_feature == FEAT_JOB;
            }
            return CompareOrdinal(*m_featureName, *other.m_featureName) < 0;
        }
        if (m_kind == IdKind::kFeature) {
            return false;
        }
        if (other.m_kind == IdKind::kFeature) {
            return true;
        }
        return std::pair(m_capabilityRank, m_capabilityType) <
               std::pair(other.m_capabilityRank, other.m_capabilityType);
    }

    bool ItemPrecedes(const OrderKey& other) const {
        if (m_itemOrder == other.m_itemOrder) {
            switch (m_itemOrder) {
                case ItemOrder::kOption: return OptionPrecedes(other);
                case ItemOrder::kNestedList: return m_index < other.m_index;
                case ItemOrder::kPosition:
                    if (SameSyntax(other)) {
                        return m_index < other.m_index;
                    }
                    break;
                case ItemOrder::kOwnOrder:
                    if (SameSyntax(other)) {
                        return m_attribute->GetValue()->LessThan(*other.m_attribute->GetValue());
                    }
                    break;
                case ItemOrder::kText: break;
            }
        }
        return CompareOrdinal(m_valueText, other.m_valueText) < 0;
    }

    bool SameSyntax(const OrderKey& other) const noexcept {
        return m_attribute->GetValue()->GetAttributeValueType() ==
               other.m_attribute->GetValue()->GetAttributeValueType();
    }

    /// Options that hold identifiers of different kinds tie.
    bool OptionPrecedes(const OrderKey& other) const {
        if (m_optionKind != other.m_optionKind) {
            return false;
        }
        switch (m_optionKind) {
            case OptionKind::kValue: return ValuePrecedes(other);
            case OptionKind::kSetting:
                return m_feature != other.m_feature && CompareOrdinal(*m_featureName, *other.m_featureName) < 0;
            case OptionKind::kOther: RaiseUnorderedId(m_optionIdKind);
        }
        return false;
    }

    bool ValuePrecedes(const OrderKey& other) const {
        if (m_value == other.m_value) {
            return false;
        }
        if (m_value == VAL_UNSPECIFIED || other.m_value == VAL_UNSPECIFIED) {
            return m_value == VAL_UNSPECIFIED;
        }
        if ((m_numericKeyword || other.m_numericKeyword) && m_keywordNumber != other.m_keywordNumber) {
            return m_keywordNumber < other.m_keywordNumber;
        }
        return CompareOrdinal(m_valueText, other.m_valueText) < 0;
    }

    const Attribute* m_attribute;
    IdKind m_kind = IdKind::kFeature;
    /// The name of a setting or of a list item; it lives as long as the dictionaries.
    const CXString* m_text = nullptr;
    // A setting, or the setting that an option names.
    tagFeatureEnum m_feature = FEAT_JOB;
    const CXString* m_featureName = nullptr;
    CapabilityTypeEnum m_capabilityType = CAPTYPE_NO_MORE_ENUMS;
    std::uint32_t m_capabilityRank = 0;
    // A list item.
    std::uint32_t m_index = 0;
    ItemOrder m_itemOrder = ItemOrder::kText;
    /// The text of an item's value, or of a value identifier.
    CXString m_valueText;
    // An option.
    OptionKind m_optionKind = OptionKind::kOther;
    IdKind m_optionIdKind = IdKind::kValue;
    tagValueEnum m_value = VAL_UNSPECIFIED;
    bool m_numericKeyword = false;
    Number m_keywordNumber;
};

/// The media of a stock-library entry are written as members of the entry itself.
bool IsFlattenedMedia(const Attribute& member, const SettingIdentifier& listPath) {
    const FeatureId* feature = member.GetAttributeId().As<FeatureId>();
    const AttributeValue* value = member.GetValue();
    return feature != nullptr && feature->GetFeatureEnum() == FEAT_MEDIA_COL && value != nullptr && value->IsList() &&
           listPath.GetLeafFeatureEnum() == FEAT_STOCK_LIBRARY;
}

/// The subsets of a job are a sequence: "3, 5, 3" pages is not "3, 5".
bool KeepsItsPositions(const SettingIdentifier& listPath) {
    return listPath.IsFeatureIdentifier() && !listPath.IsLeafAListOfValuesItemId() &&
           listPath.GetLeafFeatureEnum() == FEAT_PAGES_PER_SUBSET_SEMTRA;
}

}  // namespace

bool SortedXmlOutputAttributeComparator::LessThan(const Attribute& a, const Attribute& b) {
    return OrderKey(a) < OrderKey(b);
}

std::vector<const Attribute*> SortedXmlOutputAttributeComparator::SortForOutput(const ListValue& list,
                                                                                const SettingIdentifier& listPath) {
    std::vector<const Attribute*> members;
    members.reserve(list.GetSize());
    for (const Attribute& member : list) {
        if (IsFlattenedMedia(member, listPath)) {
            for (const Attribute& media : member.GetValue()->GetListValue()) {
                members.push_back(&media);
            }
        } else {
            members.push_back(&member);
        }
    }
    if (KeepsItsPositions(listPath)) {
        return members;
    }

    std::vector<OrderKey> keys;
    keys.reserve(members.size());
    for (const Attribute* member : members) {
        keys.emplace_back(*member);
    }
    std::stable_sort(keys.begin(), keys.end());

    members.clear();
    const OrderKey* kept = nullptr;
    for (const OrderKey& key : keys) {
        if (kept == nullptr || *kept < key) {
            members.push_back(&key.GetAttribute());
            kept = &key;
        }
    }
    return members;
}

}  // namespace orvane
