#include <algorithm>

#include "orvane/Dictionaries/PageSizeDictionary.h"

namespace orvane {
namespace {

bool IsEnvelope(const PageSize& size) {
    return size.GetType() == PAGE_SIZE_TYPE_ORV_ENV;
}

/// The first standard sheet; failing that, the last candidate that is neither an envelope nor private; failing that,
/// the first candidate.
const PageSize& FindStandardSheet(const std::vector<PageSize>& candidates) {
    const PageSize* choice = &candidates.front();
    for (const PageSize& candidate : candidates) {
        if (IsEnvelope(candidate) || candidate.GetType() == PAGE_SIZE_TYPE_PRIVATE) {
            continue;
        }
        choice = &candidate;
        if (candidate.GetType() == PAGE_SIZE_TYPE_ORV_STD) {
            break;
        }
    }
    return *choice;
}

const PageSize* FindValue(const std::vector<PageSize>& candidates, tagValueEnum value) {
    const auto found = std::ranges::find_if(
        candidates, [value](const PageSize& candidate) { return candidate.GetValueId().GetValueEnum() == value; });
    return found != candidates.end() ? &*found : nullptr;
}

const PageSize& ChooseCandidate(const std::vector<PageSize>& candidates, const ValueId& mediaType,
                                const std::function<ValueId()>& readCurrentSize) {
    if (mediaType.GetValueEnum() == VAL_MEDIA_TYPE_ENVELOPE) {
        if (const auto envelope = std::ranges::find_if(candidates, IsEnvelope); envelope != candidates.end()) {
            return *envelope;
        }
    }
    if (!readCurrentSize) {
        return candidates.front();
    }
    if (const PageSize* current = FindValue(candidates, readCurrentSize().GetValueEnum())) {
        return *current;
    }
    return FindStandardSheet(candidates);
}

}  // namespace

std::vector<PageSize> PageSizeDictionary::GetPageSizesOfLengths(const Dimension& width, const Dimension& length) {
    std::vector<PageSize> sizes;
    if (!AnyExist(width, length)) {
        return sizes;
    }
    for (const Entry* entry : GetPageSizeEntryRefs(width, length)) {
        if (!entry->IsFlaggedForDeletion()) {
            sizes.emplace_back(*this, *entry);
        }
    }
    return sizes;
}

void PageSizeDictionary::PutBestCandidateFirst(std::vector<PageSize>& candidates, const ValueId& mediaType,
                                               const std::function<ValueId()>& readCurrentSize) {
    const PageSize choice = ChooseCandidate(candidates, mediaType, readCurrentSize);
    candidates.front() = choice;
}

}  // namespace orvane
