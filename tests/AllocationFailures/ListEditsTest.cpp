#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/NotificationBundle.h"

namespace orvane {
namespace {

/// The items as the list holds them, each number with its value: "0 VAL_FIN_NONE, 1 VAL_FIN_BOUND".
std::string Items(const Settings& settings) {
    bool containerUnspecified = false;
    const ListOfValues* list = Settings::GetListOfValuesParentPtr(settings.GetAttributes(), FEAT_FINISHINGS,
                                                                  AVTE_UNSPECIFIED, containerUnspecified);
    std::string items;
    for (const Attribute& item : *list) {
        const ListOfValuesItemId* number = item.GetAttributeId().As<ListOfValuesItemId>();
        items += (items.empty() ? "" : ", ") + std::to_string(number->GetItemIndex()) + " " +
                 item.GetValue()->As<OptionValue>()->GetValueIdValue().GetValueEnumString().ToUtf8();
    }
    return items;
}

/// Counts the changes of the finishings that it hears. It allocates nothing as it hears them, so that no failure is its
/// own.
class ListObserver final : public IObserver {
public:
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            m_heard += change.GetSettingIdWithContext() == m_list &&
                       change.GetFeatureChangeId().GetFeatureChangeEnum() == FEAT_CHANGE_VALUE_CHANGED;
        });
    }

    /// " heard" or " missed", and forgets what it has heard.
    const char* TakeHeard() { return std::exchange(m_heard, 0) > 0 ? " heard" : " missed"; }

private:
    const SettingIdentifier m_list{FEAT_FINISHINGS};
    int m_heard = 0;
};

/// Three finishings of the current settings, with an observer of the list that hears at once and one that hears when
/// the staged notifications are delivered.
class ThreeFinishings : public testing::Test {
protected:
    using Edit = std::function<void(example::OfficePrinterHost&)>;

    ThreeFinishings() { Restart(); }

    void Restart() {
        m_host.reset();
        m_host = std::make_unique<example::OfficePrinterHost>();
        m_host->GetCurrentSettings().SetListOfOptionValues(FEAT_FINISHINGS,
                                                           {VAL_FIN_1_STAPLE_TL, VAL_FIN_NONE, VAL_FIN_BOUND});
        m_host->NotifyObservers();
        m_immediate.TakeHeard();
        m_staged.TakeHeard();
        m_host->RegisterObserver(m_immediate, SETTINGS_CURRENT, SettingIdentifier(FEAT_FINISHINGS),
                                 FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        m_host->RegisterObserver(m_staged, SETTINGS_CURRENT, SettingIdentifier(FEAT_FINISHINGS),
                                 FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    std::string Items() { return orvane::Items(m_host->GetCurrentSettings()); }

    /// The items after the edit, in a model started afresh.
    std::string ItemsAfter(const Edit& edit) {
        Restart();
        edit(*m_host);
        m_host->NotifyObservers();
        EXPECT_EQ(Heard(), "immediate heard, staged heard");
        return Items();
    }

    /// Whether each observer has heard of the list's change.
    std::string Heard() {
        return std::string("immediate") + m_immediate.TakeHeard() + ", staged" + m_staged.TakeHeard();
    }

    /// Sends that may have missed observers, which tell an observer to take nothing it has heard for complete.
    std::uint64_t IncompleteSends() { return m_host->GetFeatureChangeObserverManagerRef().GetIncompleteSends(); }

    /// Fails each allocation of the edit in turn: the caller gets `std::bad_alloc` or the edit absorbs the failure, and
    /// the list is left either as it was or as the edit leaves it, and in that case both observers hear of the change
    /// unless its send was counted as one that may have missed them. The edit then succeeds.
    void FailEachAllocationOf(const Edit& edit) {
        const std::string after = ItemsAfter(edit);
        Restart();
        const std::string before = Items();
        ASSERT_NE(after, before);
        FailEachAllocation([&](std::uint64_t allocation) {
            Restart();
            const std::uint64_t incompleteSends = IncompleteSends();
            std::string got;
            bool hasFailed = false;
            {
                const FailingAllocation failing(allocation);
                got = Caught([&] { edit(*m_host); });
                hasFailed = failing.HasFailed();
            }
            m_host->NotifyObservers();
            const std::string left = Items();
            if (got.empty()) {
                EXPECT_EQ(left, after) << "with a failure absorbed";
            } else {
                EXPECT_EQ(got, "std::bad_alloc");
            }
            if (left == after && IncompleteSends() == incompleteSends) {
                EXPECT_EQ(Heard(), "immediate heard, staged heard");
            } else if (left != after) {
                EXPECT_EQ(left, before);
            }
            Restart();
            EXPECT_EQ(ResultOf([&] {
                          edit(*m_host);
                          return Items();
                      }),
                      after);
            return hasFailed;
        });
    }

private:
    std::unique_ptr<example::OfficePrinterHost> m_host;
    ListObserver m_immediate;
    ListObserver m_staged;
};

/// An edit of the list and the items that it leaves.
struct ListEditCase {
    const char* name;
    std::function<void(example::OfficePrinterHost&)> edit;
    const char* after;
};

void PrintTo(const ListEditCase& edit, std::ostream* out) {
    *out << edit.name;
}

const ListEditCase kListEditCases[] = {
    {"DeletingOneItem", [](auto& host) { host.GetListOfValues(FEAT_FINISHINGS).DeleteItem(1); },
     "0 VAL_FIN_1_STAPLE_TL, 1 VAL_FIN_BOUND"},
    {"DeletingSeveralItems",
     [](auto& host) {
         host.GetListOfValues(FEAT_FINISHINGS).DeleteSpecificItems({0, 2});
     },
     "0 VAL_FIN_NONE"},
    {"SwappingTwoItems",
     [](auto& host) { host.GetListOfValues(FEAT_FINISHINGS).SwapItems(ListOfValuesItemId(0), ListOfValuesItemId(2)); },
     "0 VAL_FIN_BOUND, 1 VAL_FIN_NONE, 2 VAL_FIN_1_STAPLE_TL"},
    {"SortingTheItems",
     [](auto& host) {
         host.GetCurrentSettings().SortListOfValuesByValue(FEAT_FINISHINGS, AttributeValueLessComparison());
     },
     "0 VAL_FIN_NONE, 1 VAL_FIN_BOUND, 2 VAL_FIN_1_STAPLE_TL"},
    {"ReplacingTheList",
     [](auto& host) {
         host.GetCurrentSettings().SetListOfOptionValues(FEAT_FINISHINGS, {VAL_FIN_BOUND, VAL_FIN_1_STAPLE_TL});
     },
     "0 VAL_FIN_BOUND, 1 VAL_FIN_1_STAPLE_TL"},
};

class ListEditThatRunsOutOfMemory : public ThreeFinishings, public testing::WithParamInterface<ListEditCase> {};

// Each edit finishes the list before anybody hears of it, and is heard once it is made.
TEST_P(ListEditThatRunsOutOfMemory, LeavesTheListAsItWasOrEditedAndHeard) {
    EXPECT_EQ(ItemsAfter(GetParam().edit), GetParam().after);
    FailEachAllocationOf(GetParam().edit);
}

INSTANTIATE_TEST_SUITE_P(Edits, ListEditThatRunsOutOfMemory, testing::ValuesIn(kListEditCases),
                         [](const testing::TestParamInfo<ListEditCase>& edit) { return std::string(edit.param.name); });

}  // namespace
}  // namespace orvane
