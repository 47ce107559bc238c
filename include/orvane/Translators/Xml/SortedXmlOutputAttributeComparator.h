#pragma once

#include <vector>

#include "orvane/Platform/Export.h"

namespace orvane {

class Attribute;
class ListValue;
class SettingIdentifier;

/// The order in which the members of a list or collection are written into an XML document.
///
/// Members of a collection and top-level settings go by name, with `FEAT_JOB` first and the capabilities of a
/// feature before it (supported, required and user-definable features first, then the other types by number).
/// Option items go by value, the unspecified value first, numerically for integer and enum features and otherwise
/// by keyword. Strings, ranges and nested lists keep their positions; other scalars go by their own order or their
/// text. Two members that compare equal are written once, so a repeated option is written once.
///
/// The key of each member is computed once per list, so writing a list of n members costs n keys and n log n
/// comparisons of keys. The order does not depend on addresses or on the order of the list's storage. An identifier
/// that no rule orders (a value identifier as a member) raises `CPExceptionInappropriateAttributeId`.
class ORVANE_API SortedXmlOutputAttributeComparator {
public:
    /// Whether `a` is written before `b`; neither being so means they are equal.
    static bool LessThan(const Attribute& a, const Attribute& b);

    /// The members of the list at `listPath` in writing order, without those equal to an earlier one. The
    /// pointers refer into `list`.
    ///
    /// The media of a stock-library entry stand in the entry's place, as its own members. The sizes of a job's
    /// subsets ("pages-per-subset") are a sequence and keep their positions, repeats included.
    static std::vector<const Attribute*> SortForOutput(const ListValue& list, const SettingIdentifier& listPath);
};

}  // namespace orvane
