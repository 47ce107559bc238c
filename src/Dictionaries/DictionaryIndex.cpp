#include "orvane/Dictionaries/DictionaryIndex.h"

#include "orvane/Support/Failure.h"

namespace orvane {

void RaiseUnknownKey(TextKey key, FailureCategory category, SourceLocation here) {
    Raise<CPExceptionUnknownKeyRequest>({category, "Could not find the requested entry with key=%s\r\n", here},
                                        CXString(key.View()));
}

void RaiseUnknownKey(std::int32_t key, FailureCategory category, SourceLocation here) {
    RaiseUnknownKey(formatToCXString("%ld", key), category, here);
}

void RaiseDuplicateKey(TextKey key) {
    Raise<CPExceptionDuplicateDictionaryIndexEntry>(
        {FailureCategory::kDictionary, "An entry already exists in this index with the key=%s! Insertion failed!\r\n"},
        CXString(key.View()));
}

void RaiseDuplicateKey(std::int32_t key) {
    RaiseDuplicateKey(formatToCXString("%ld", key));
}

}  // namespace orvane
