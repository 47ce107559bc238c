/*
 * Walks paths one step at a time, where a step is either a setting or the item that follows it.
 * StepsOf shows the required order of calls: test for the end, then ask for the kind of step, and
 * only then read the setting. The last test breaks that order on purpose and pins the exceptions.
 */
#include "orvane/Identifiers/SettingIdentifierIterator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::vector<std::string> StepsOf(const SettingIdentifier& path) {
    std::vector<std::string> steps;
    for (auto step = path.GetIterator(); !step.IsAtEnd(); step.IncrementToNextAttributeId()) {
        // An item has no setting to read, so it is recorded as fixed text.
        steps.push_back(step.IsSettingId() ? step.GetSettingIdRef().GetUniqueName().ToUtf8() : "an item");
    }
    return steps;
}

TEST(PathIterator, VisitsEachSettingAndThenItsItem) {
    EXPECT_THAT(StepsOf({FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL}),
                ElementsAre("page-overrides", "an item", "media-col"));
    // The capability type shows up in the name of the leaf alone; the parent stays "media-col".
    EXPECT_THAT(StepsOf(Exactly({{FEAT_MEDIA_COL}, {FEAT_MEDIA_COLOR, 0}}, CAPTYPE_SUPPORTED_VALUES)),
                ElementsAre("media-col", "media-color-supported", "an item"));
}

TEST(PathIterator, RefusesToReadAnItemAsASettingOrToGoBeyondTheEnd) {
    const SettingIdentifier path = {FEAT_PAGE_EXCEPTION, 2};
    auto step = path.GetIterator();
    // Moves from the setting to its item 2, where reading a setting is refused.
    step.IncrementToNextAttributeId();
    EXPECT_THAT([&] { step.GetSettingIdRef(); },
                ThrowsMessage<CPExceptionInappropriateAttributeId>(
                    StartsWith("Caller attempted to retrieve a SettingId from a SettingIdWithContext when the current "
                               "AttributeId at the SettingIdentifierIterator is a ListOfValuesItemId. See")));

    // Stepping off the last step is allowed and reaches the end. From there, asking for the kind,
    // reading and stepping on all throw.
    step.IncrementToNextAttributeId();
    EXPECT_THAT([&] { step.IsSettingId(); },
                ThrowsMessage<CPExceptionIteratorOutOfBounds>(
                    StrEq("Caller attempted to test the next attribute in a SettingIdentifier when the "
                          "SettingIdentifierIterator was beyond the end. See SettingIdentifierIterator in the Velaxa "
                          "online documentation for correct usage.")));
    EXPECT_THROW(step.GetSettingIdRef(), CPExceptionIteratorOutOfBounds);
    EXPECT_THROW(step.IncrementToNextAttributeId(), CPExceptionIteratorOutOfBounds);
}

}  // namespace
}  // namespace orvane
