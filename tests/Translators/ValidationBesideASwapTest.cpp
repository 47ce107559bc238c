// An observer that hears at once swaps two exceptions while the validation walks them: each exception is still
// validated once, where it stands.

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpecialPages/SpecialPagesFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/SimpleFile.h"

namespace orvane {
namespace {

// Registering and unregistering name the same path, so both share this constant.
const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};

// Leaves each exception with a media type that is required but unspecified, and the last exception
// with copies of its own. At least one exception is needed, since items - 1 would wrap around at
// 0.
void Prepare(example::OfficePrinterHost& host, std::uint32_t items, const TemporaryFolder& folder) {
    ASSERT_TRUE(XFolder::CreateFolderAndItsAncestors(folder.PathOf(L"Debug")));
    // The configuration is written before debugging starts, and the host is given the folder above
    // Debug.
    SimpleFile(XFolder::XPathCombine(folder.PathOf(L"Debug"), L"FeatureChangeDebuggerConfiguration.txt"))
        .WriteTheFile(ByteBuffer::createByteBufferWithUtf8EncodedStringData(L"copies\r\n"));
    host.StartFeatureChangeDebugging(folder.Path());
    for (std::uint32_t item = 0; item < items; ++item) {
        host.GetCurrentSettings().SetOptionValue({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, kBlue);
    }
    host.GetCurrentSettings().SetIntegerValue({FEAT_PAGE_EXCEPTION, items - 1, FEAT_COPIES}, 2);
    host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_COPIES), 1000000);
    host.NotifyObservers();
    host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
        SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL), {FEAT_MEDIA_TYPE}, /*merge=*/false);
    host.NotifyObservers();
    // Done after the requirement has been delivered, so it is the validation that later makes the
    // media types specified again. That change is what the Swapper waits for.
    for (std::uint32_t item = 0; item < items; ++item) {
        host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, false);
    }
    host.NotifyObservers();
}

/// Swaps the first and the last exception, once, on hearing at once that a media type in them is made specified.
class Swapper : public IObserver {
public:
    Swapper(example::OfficePrinterHost& host, std::uint32_t last) : m_host(host), m_last(last) {
        m_host.RegisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    // In the test the Swapper is declared after the host and so is destroyed before it; the host
    // is still there to be told.
    ~Swapper() override {
        m_host.UnregisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    bool done = false;
    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            const auto& path = change.GetSettingIdWithContext().GetElements();
            // The check for an empty path must come before path[0] and back(). The return leaves
            // only the lambda, so further changes in the same delivery are still looked at.
            if (done || path.empty() || path[0].feature != FEAT_PAGE_EXCEPTION ||
                path.back().feature != FEAT_MEDIA_TYPE) {
                return;
            }
            // Set before the swap, so that a report raised by the swap itself cannot start another
            // one.
            done = true;
            m_host.GetListOfValues(FEAT_PAGE_EXCEPTION).SwapItems(ListOfValuesItemId(0), ListOfValuesItemId(m_last));
        });
    }

private:
    example::OfficePrinterHost& m_host;
    const std::uint32_t m_last;
};

TEST(ValidationBesideASwap, AnObserverSwapsTheExceptionsWhileTheyAreWalked) {
    // With 2 exceptions the swap exchanges neighbours, with 3 one stays between them, and with 12
    // the items 0 and 11 change places across ten others.
    for (const std::uint32_t items : {2U, 3U, 12U}) {
        SCOPED_TRACE(std::to_string(items) + " exceptions");
        example::OfficePrinterHost host;
        const TemporaryFolder folder;
        Prepare(host, items, folder);
        RecordingObserver later;
        // Registered once the preparation has been delivered, and at a priority that is not
        // immediate. It hears the outcome in the delivery after the validation, when the swap is
        // over.
        host.RegisterObserver(later, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_FEATURE_SYNC);
        Swapper swapper(host, items - 1);
        host.ExecuteCapabilitiesValidationOnCurrentSettings(
            FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
        host.NotifyObservers();
        // Without a swap the checks on the media types could pass and prove nothing about it.
        EXPECT_TRUE(swapper.done);
        ASSERT_EQ(host.GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems(), items);
        for (std::uint32_t item = 0; item < items; ++item) {
            EXPECT_TRUE(
                host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}))
                << "exception " << item;
            EXPECT_FALSE(host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_COPIES}))
                << "exception " << item;
        }
        // The copies were in the last exception, which the swap made the first.
        EXPECT_THAT(later.Heard(), testing::Contains("FEAT_PAGE_EXCEPTION[0] VALUE_CHANGED"));
        // The report must name the place where the copies stand after the swap. With 3 exceptions
        // that is [0]; a report for [2] would point to their old place.
        EXPECT_THAT(later.Heard(), testing::Not(testing::Contains("FEAT_PAGE_EXCEPTION[" + std::to_string(items - 1) +
                                                                  "] VALUE_CHANGED")));
        // Exactly one report for each index shows that the swap made the walk neither skip an
        // exception nor visit one twice.
        for (std::uint32_t item = 0; item < items; ++item) {
            EXPECT_THAT(later.Heard(), testing::Contains("FEAT_PAGE_EXCEPTION[" + std::to_string(item) +
                                                         "]/FEAT_MEDIA_COL/FEAT_MEDIA_TYPE VALUE_CHANGED")
                                           .Times(1));
        }
        // This observer does not unregister itself, and it is destroyed before the host at the end
        // of each round.
        host.UnregisterObserver(later, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_FEATURE_SYNC);
    }
}

}  // namespace
}  // namespace orvane
