/*
 * Checks options objects in which each option may be absent: what the getters fall back to, how
 * two objects combine and compare, and how they print and clone. Where disable behaviour, priority
 * or rollback is absent, the constraint type supplies it. Absence is a state of its own, so
 * equality, ordering and the texts tell a missing option from one set to the default value.
 * Message requests are compared through their own IsEqual and IsLessThan.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"

namespace orvane {
namespace {

using Options = ConstraintMkIIOptions;

/// A request that the host would make: compared by one number.
class NumberedRequest final : public IConstraintMsgRequest {
public:
    explicit NumberedRequest(int number) : m_number(number) {}
    bool IsEqual(const IConstraintMsgRequest& other) const override {
        // The cast is unchecked here and below, and holds because every request in these tests is
        // a NumberedRequest.
        return m_number == static_cast<const NumberedRequest&>(other).m_number;
    }
    bool IsLessThan(const IConstraintMsgRequest& other) const override {
        return m_number < static_cast<const NumberedRequest&>(other).m_number;
    }

private:
    int m_number;
};

// Each call makes a new object, so two requests of one number are equal in content without being
// the same object.
OrvSharedPtr<IConstraintMsgRequest> Request(int number) {
    return OrvSharedPtr<IConstraintMsgRequest>(std::make_unique<NumberedRequest>(number));
}

TEST(ConstraintMkIIOptionsTest, AbsentOptionsFollowTheType) {
    // Each row pairs options with the values their type supplies. In the last row an explicit low
    // priority beats the one of the preference type, while the disable behaviour still follows the
    // type.
    const struct {
        Options options;
        Options::DisableBehaviorEnum disable;
        ObserverPriorityEnum priority;
        Options::AllowOrPreventRollbackEnum rollback;
    } cases[] = {
        {Options(), Options::DBE_DISABLE_VALUES_ONLY, OBSERVER_PRIORITY_CONSTRAINTS, Options::RB_ALLOW_ROLLBACK},
        {Options::CT_INTERATTRIBUTE_RESTRICTION, Options::DBE_DISABLE_VALUES_ONLY, OBSERVER_PRIORITY_CONSTRAINTS,
         Options::RB_ALLOW_ROLLBACK},
        {Options::CT_INTERATTRIBUTE_PREFERENCE, Options::DBE_DISABLE_NOTHING,
         OBSERVER_PRIORITY_CONSTRAINTS_INTERATTRIBUTE_PREFERENCES, Options::RB_ALLOW_ROLLBACK},
        {Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION, Options::DBE_DISABLE_VALUES_ONLY,
         OBSERVER_PRIORITY_CONSTRAINTS_DEFAULT_RESTRICTION, Options::RB_ALLOW_ROLLBACK},
        {Options::CT_INTERATTRIBUTE_SYNCHRONIZATION, Options::DBE_DISABLE_NOTHING, OBSERVER_PRIORITY_FEATURE_SYNC,
         Options::RB_PREVENT_ROLLBACK},
        {Options(Options::CT_INTERATTRIBUTE_PREFERENCE) | Options(OBSERVER_PRIORITY_CONSTRAINTS_LOW),
         Options::DBE_DISABLE_NOTHING, OBSERVER_PRIORITY_CONSTRAINTS_LOW, Options::RB_ALLOW_ROLLBACK},
    };
    for (const auto& c : cases) {
        // Asks for the verbose text, so that in a failure message the row without a type shows the
        // default type instead of nothing.
        SCOPED_TRACE(c.options.GetConstraintTypeDumpDisplayString(true));
        EXPECT_EQ(c.options.GetDisableBehaviorEnum(), c.disable);
        EXPECT_EQ(c.options.GetPriority(), c.priority);
        EXPECT_EQ(c.options.GetAllowOrPreventRollbackEnum(), c.rollback);
        // From here on the expected values are the same for every type.
        EXPECT_EQ(c.options.GetAllowOrPreventCapabilityRemovalEnum(), Options::CRE_ALLOW_CAPABILITY_REMOVAL);
        EXPECT_EQ(c.options.GetDisableBasedOnFeaturePriorityEnum(), Options::DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY);
        EXPECT_EQ(c.options.GetConstraintDebugEnum(), Options::CDBG_CONSTRAINT_DEBUG_NONE);
        EXPECT_EQ(c.options.GetInfoBtnMsgId(), 0u);
        EXPECT_FALSE(c.options.IsCbr());
    }
    // Choosing synchronisation also sets the disable behaviour and the rollback option, so both
    // count as specified and appear even in the text that leaves out defaults.
    const Options synchronisation(Options::CT_INTERATTRIBUTE_SYNCHRONIZATION);
    EXPECT_TRUE(synchronisation.IsDisableBehaviorSpecified());
    EXPECT_EQ(synchronisation.GetDumpDisplayString(false),
              L"CT_INTERATTRIBUTE_SYNCHRONIZATION, DBE_DISABLE_NOTHING, RB_PREVENT_ROLLBACK, ");
    EXPECT_FALSE(Options().IsDisableBehaviorSpecified());
}

TEST(ConstraintMkIIOptionsTest, CombiningLetsTheOtherSideWinAndOnlyRestrictionsKeepDisabling) {
    // An option present on the right replaces the left one, and an absent one leaves it. The
    // disable behaviour then survives only with the plain restriction type, which an absent type
    // counts as, so the third row keeps its disabled controls. The first row ends with nothing
    // disabled, although a default restriction on its own falls back to disabling values.
    const struct {
        Options combined;
        Options::ConstraintType type;
        Options::DisableBehaviorEnum disable;
        ObserverPriorityEnum priority;
    } cases[] = {
        {Options(Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION) | Options::DBE_DISABLE_CONTROLS_AND_HIDE,
         Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION, Options::DBE_DISABLE_NOTHING,
         OBSERVER_PRIORITY_CONSTRAINTS_DEFAULT_RESTRICTION},
        {Options(Options::CT_INTERATTRIBUTE_RESTRICTION) | Options::DBE_DISABLE_CONTROLS_AND_HIDE,
         Options::CT_INTERATTRIBUTE_RESTRICTION, Options::DBE_DISABLE_CONTROLS_AND_HIDE, OBSERVER_PRIORITY_CONSTRAINTS},
        {Options(Options::DBE_DISABLE_CONTROLS) | Options(), Options::CT_INTERATTRIBUTE_RESTRICTION,
         Options::DBE_DISABLE_CONTROLS, OBSERVER_PRIORITY_CONSTRAINTS},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS_PRIVILEGED) | Options(OBSERVER_PRIORITY_CONSTRAINTS_LOW),
         Options::CT_INTERATTRIBUTE_RESTRICTION, Options::DBE_DISABLE_VALUES_ONLY, OBSERVER_PRIORITY_CONSTRAINTS_LOW},
        {Options(Options::CT_INTERATTRIBUTE_PREFERENCE) | Options(Options::CT_INTERATTRIBUTE_SYNCHRONIZATION),
         Options::CT_INTERATTRIBUTE_SYNCHRONIZATION, Options::DBE_DISABLE_NOTHING, OBSERVER_PRIORITY_FEATURE_SYNC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combined.GetDumpDisplayString(true));
        EXPECT_EQ(c.combined.GetConstraintType(), c.type);
        EXPECT_EQ(c.combined.GetDisableBehaviorEnum(), c.disable);
        EXPECT_EQ(c.combined.GetPriority(), c.priority);
    }

    const OrvSharedPtr<IConstraintMsgRequest> mine = Request(1);
    const OrvSharedPtr<IConstraintMsgRequest> theirs = Request(2);
    EXPECT_EQ((Options(mine) | Options(theirs)).GetConstraintMsgRequest(), theirs);
    // A plain unsigned number sets the info button message id and no request, so the request on
    // the left stays and both are present in the result.
    EXPECT_EQ((Options(mine) | Options(7u)).GetConstraintMsgRequest(), mine);
    EXPECT_EQ((Options(mine) | Options(7u)).GetInfoBtnMsgId(), 7u);
}

TEST(ConstraintMkIIOptionsTest, EqualOptionsHoldTheSameOptionsAndEqualRequests) {
    // Presence counts, not the value a getter would give: empty options differ from an explicit
    // restriction and from an explicit default priority, although the getters answer alike. The
    // two objects made by Request(1) are distinct, so that row needs a comparison by content.
    const struct {
        Options left;
        Options right;
        bool equal;
    } cases[] = {
        {Options(), Options(), true},
        {Options(), Options::CT_INTERATTRIBUTE_RESTRICTION, false},
        {Options(5u), Options(5u), true},
        {Options(5u), Options(0u), false},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS), Options(), false},
        {Options(Request(1)), Options(Request(1)), true},
        {Options(Request(1)), Options(Request(2)), false},
        {Options(Request(1)), Options(), false},
        {Options::CBR_TRUE, Options::CBR_TRUE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" against " + c.right.GetDumpDisplayString(false));
        EXPECT_EQ(c.left == c.right, c.equal);
        // Compared both ways round, as the result must not depend on which side lacks an option or
        // a request.
        EXPECT_EQ(c.right == c.left, c.equal);
    }
    // A request made without a type has the type whose texts go to the context-based restrictions.
    EXPECT_EQ(Request(1)->GetConstraintMsgTypeEnum(), CONSTRAINT_MSG_TYPE_CBR);
    // Stops the build if either interface had an enumeration of its own, so the type of a request
    // and that of a generator are always one and the same C++ type.
    static_assert(std::is_same_v<IConstraintMsgGenerator::ConstraintMsgTypeEnum, ConstraintMsgTypeEnum> &&
                  std::is_same_v<IConstraintMsgRequest::ConstraintMsgTypeEnum, ConstraintMsgTypeEnum>);
}

// Not a strict ordering, and nothing orders options by it: each field present on the left must be less on the right,
// the left request must be less than the right one, and then a left side without a priority is less.
TEST(ConstraintMkIIOptionsTest, AnAbsentOptionOrRequestSortsBeforeAPresentOne) {
    // These rows settle the comparison by the requests. An absent one comes before a present one
    // and never the other way round, and two present ones are ordered by number, so 1 is less than
    // 2 while 2 and 1, or 1 and 1, are not.
    const struct {
        Options left;
        Options right;
        bool less;
    } requests[] = {
        {Options(), Options(Request(1)), true},
        {Options(Request(1)), Options(), false},
        {Options(Request(1)), Options(Request(2)), true},
        {Options(Request(2)), Options(Request(1)), false},
        {Options(Request(1)), Options(Request(1)), false},
        // Two absent requests tie, so neither side is less, whatever the other options say.
        {Options(), Options(), false},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS), Options(OBSERVER_PRIORITY_CONSTRAINTS_LOW), false},
        {Options(), Options::CT_INTERATTRIBUTE_RESTRICTION, false},
    };
    for (const auto& c : requests) {
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" < " + c.right.GetDumpDisplayString(false));
        EXPECT_EQ(c.left < c.right, c.less);
    }

    // With a lesser request on the left, the fields and the priority decide.
    const struct {
        Options left;
        Options right;
        bool less;
    } fields[] = {
        {Options(), Options(), true},
        {Options::CT_INTERATTRIBUTE_RESTRICTION, Options(), false},
        {Options(), Options::CT_INTERATTRIBUTE_RESTRICTION, true},
        {Options::CT_INTERATTRIBUTE_RESTRICTION, Options::CT_INTERATTRIBUTE_PREFERENCE, true},
        {Options::CT_INTERATTRIBUTE_RESTRICTION, Options::CT_INTERATTRIBUTE_RESTRICTION, false},
        {Options(3u), Options(4u), true},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS), Options(), false},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS), Options(OBSERVER_PRIORITY_CONSTRAINTS_LOW), true},
        {Options(OBSERVER_PRIORITY_CONSTRAINTS_LOW), Options(OBSERVER_PRIORITY_CONSTRAINTS), false},
    };
    // Taken by value, since each round puts requests 1 and 2 into its row. That settles the
    // request step for the left side and leaves the rest to decide. Two empty sides then give
    // true: the left has no field that could fail and no priority. An explicit restriction against
    // empty options gives false, because a field present on the left finds nothing greater on the
    // right.
    for (auto c : fields) {
        c.left.SetConstraintMsgRequest(Request(1));
        c.right.SetConstraintMsgRequest(Request(2));
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" < " + c.right.GetDumpDisplayString(false));
        EXPECT_EQ(c.left < c.right, c.less);
    }
    // With no field and no priority set, only the request step can make this false: the request is
    // not less than itself.
    const Options options(Request(1));
    EXPECT_FALSE(options < options);
}

TEST(ConstraintMkIIOptionsTest, EachOptionNamesItsValueOrWithVerboseItsDefault) {
    Options options;
    // The combined text leaves out absent options even when verbose, whereas the functions for
    // single options, called below, name the default.
    EXPECT_EQ(options.GetDumpDisplayString(true), L"");
    // Pointers to member functions let one loop call each text function on the same empty options
    // in both modes. A leading star marks a default that was not set; the info button text has
    // none and shows 0.
    const struct {
        CXString (Options::*text)(bool) const;
        const wchar_t* absent;
    } texts[] = {
        {&Options::GetConstraintTypeDumpDisplayString, L"*CT_INTERATTRIBUTE_RESTRICTION"},
        {&Options::GetDisableBehaviorDumpDisplayString, L"*DBE_DISABLE_VALUES_ONLY"},
        {&Options::GetAllowOrPreventCapabilityRemovalDumpDisplayString, L"*CRE_ALLOW_CAPABILITY_REMOVAL"},
        {&Options::GetDisableBasedOnFeaturePriorityDumpDisplayString, L"*DFP_DISABLE_IF_LOWER_FEATURE_PRIORITY"},
        {&Options::GetAllowOrPreventRollbackDumpDisplayString, L"*RB_ALLOW_ROLLBACK"},
        {&Options::GetIsCbrConstraintDumpDisplayString, L"*CBR_FALSE"},
        {&Options::GetConstraintDebugDumpDisplayString, L"*CDBG_CONSTRAINT_DEBUG_NONE"},
        {&Options::GetConstrInfoBtnMsgResIdDumpDisplayString, L"InfoBtnMsgResId: 0"},
        {&Options::GetPriorityDumpDisplayString, L"*OBSERVER_PRIORITY_CONSTRAINTS"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ((options.*t.text)(true), t.absent);
        EXPECT_EQ((options.*t.text)(false), L"");
    }

    // Sets everything but the disable behaviour and the rollback option, which are therefore
    // missing from the text expected below. The message request is set as well but has no entry
    // there.
    options.SetConstraintType(Options::CT_INTERATTRIBUTE_PREFERENCE);
    options.SetAllowOrPreventCapabilityRemovalEnum(Options::CRE_PREVENT_CAPABILITY_REMOVAL);
    options.SetDisableBasedOnFeaturePriorityEnum(Options::DFP_DISABLE_REGARDLESS_OF_FEATURE_PRIORITY);
    options.SetIsCbr(true);
    options.SetConstraintDebugEnum(Options::CDBG_CONSTRAINT_DEBUG_TEST);
    options.SetInfoBtnMsgId(42);
    options.SetConstraintMsgRequest(Request(1));
    options.SetPriority(OBSERVER_PRIORITY_CONSTRAINTS_LOW);
    EXPECT_TRUE(options.IsCbr());
    // Every entry ends with a comma and a blank, the last one included.
    EXPECT_EQ(options.GetDumpDisplayString(false),
              L"CT_INTERATTRIBUTE_PREFERENCE, CRE_PREVENT_CAPABILITY_REMOVAL, "
              L"DFP_DISABLE_REGARDLESS_OF_FEATURE_PRIORITY, CBR_TRUE, CDBG_CONSTRAINT_DEBUG_TEST, InfoBtnMsgResId: 42, "
              L"OBSERVER_PRIORITY_CONSTRAINTS_LOW, ");
    // Setting false is not the same as clearing: the option stays present and is printed without a
    // star even when defaults are left out.
    options.SetIsCbr(false);
    EXPECT_FALSE(options.IsCbr());
    EXPECT_EQ(options.GetIsCbrConstraintDumpDisplayString(false), L"CBR_FALSE");
    // A value that is no enumerator has no name, so the text is empty even when verbose, and the
    // default is not put in its place.
    EXPECT_EQ(Options(static_cast<Options::ConstraintType>(99)).GetConstraintTypeDumpDisplayString(true), L"");
}

TEST(ConstraintMkIIOptionsTest, AClonedOptionsObjectIsAnEqualCopySharingTheRequest) {
    Options options = Options(Options::CT_INTERATTRIBUTE_PREFERENCE) | Options(Request(3));
    const OrvSharedPtr<Options> clone = options.Clone();
    EXPECT_TRUE(*clone == options);
    EXPECT_EQ(clone->GetConstraintMsgRequest(), options.GetConstraintMsgRequest());
    // Changes the original after cloning, so the clone can only keep its preference type if it
    // holds options of its own. Just the request is common to both.
    options.SetConstraintType(Options::CT_INTERATTRIBUTE_RESTRICTION);
    EXPECT_EQ(clone->GetConstraintType(), Options::CT_INTERATTRIBUTE_PREFERENCE);
}

}  // namespace
}  // namespace orvane
