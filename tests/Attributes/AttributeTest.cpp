/*
 * Checks how an Attribute owns, copies, compares and assigns its value, mostly on small trees
 * built by the shared helpers and read back as text through Show. One tree holds each value syntax
 * and is walked recursively to prove that a copy is deep and that comparison reaches each node.
 * The remaining tests follow the link from a value to its attribute and from an attribute to its
 * parent, which copies do not inherit and which must not outlast the parent.
 */
#include "orvane/Attributes/Attribute.h"

#include "Attributes/AttributeTesting.h"

namespace orvane {
namespace {

// Holds all 13 syntaxes, counting both kinds of list. A new syntax has to be added here too, or
// the count in the test below falls short.
ListOfAttributes TreeOfEverySyntax() {
    const ListOfAttributes media = Collection({
        {FEAT_MEDIA_COLOR, OptionValue(ValueId(VAL_MEDIA_COLOR_BLUE))},
        {FEAT_MEDIA_SIZE, PageSizeValue(Inches(8.5), Inches(11))},
        {FEAT_MEDIA_TYPE, List(DimensionValue(Inches(1)), DimensionValue(Inches(2)))},
    });
    const ListOfValues others = List(
        List(BooleanValue(true)), List(RangeOfIntegerValue(1, 5)), List(RangeOfDimensionValue(Inches(1), Inches(2))),
        List(ResolutionValue(600, 1200, 3)), List(DateTimeValue(UtcTime::FromSecondsSinceEpoch(60))));
    return Collection({
        {FEAT_JOB_NAME, StringValue(L"Report")},
        {FEAT_JOB_PASSWORD, BytesValue(ByteBuffer{0x12, 0x34})},
        {FEAT_PAGE_EXCEPTION, List(Collection({{FEAT_COPIES, IntegerValue(2)}, {FEAT_MEDIA_COL, media}}))},
        {FEAT_FINISHINGS, others},
    });
}

template <typename Visitor>
void VisitEveryValue(AttributeValue& value, const Visitor& visit) {
    // The visitor gets the value itself, not a copy, and sees a list before its members. It must
    // leave a list's members in place, as the walk goes into them next.
    visit(value);
    if (value.IsList()) {
        for (Attribute& attribute : value.GetListValue()) {
            VisitEveryValue(*attribute.GetValue(), visit);
        }
    }
}

TEST(Attributes, ATreeOfEverySyntaxIsClonedComparedAndPrinted) {
    const Attribute original(FeatureId(FEAT_JOB), TreeOfEverySyntax());
    Attribute copy(original);
    EXPECT_EQ(Show(copy.GetValue()),
              "{job-name=Report job-password=1234 "
              "page-overrides=[0={copies=2 media-col={media-color=blue media-size=21590x27940 "
              "media-type=[0=2540 1=5080]}}] "
              "finishings=[0=[0=true] 1=[0=1x5] 2=[0=2540x5080] 3=[0=600x1200x3] 4=[0=1970-01-01T00:01:00Z]]}");

    std::set<AttributeValueEnum> syntaxes;
    // One value at a time is made unspecified and then restored, so each inequality is due to that
    // value alone, however deep it lies.
    VisitEveryValue(*copy.GetValue(), [&](AttributeValue& value) {
        syntaxes.insert(value.GetAttributeValueType());
        value.SetIsSpecified(false);
        EXPECT_FALSE(copy.GetValue()->IsEqual(*original.GetValue())) << Show(value);
        value.SetIsSpecified(true);
    });
    // Relies on the enumerators being consecutive: the difference counts those after
    // AVTE_UNSPECIFIED up to AVTE_DATETIME.
    EXPECT_EQ(syntaxes.size(), std::size_t{AVTE_DATETIME - AVTE_UNSPECIFIED});
    EXPECT_TRUE(copy.GetValue()->IsEqual(*original.GetValue()));
}

TEST(Attributes, AdoptTheirValueOnceTheyHaveAParent) {
    Transactor parent;
    auto value = std::make_unique<IntegerValue>(1);
    value->ProcessTransactorChange(&parent);

    Attribute attribute(FeatureId(FEAT_COPIES), std::move(value));
    // The value came with another owner, and the constructor drops that link. The value gets the
    // attribute as its owner only when the attribute gets a parent; the answer is true only when
    // the parent really changes.
    EXPECT_EQ(attribute.GetValue()->GetTransactor(), nullptr);
    EXPECT_FALSE(attribute.ProcessParentTransactorChange(nullptr));
    EXPECT_TRUE(attribute.ProcessParentTransactorChange(&parent));
    EXPECT_FALSE(attribute.ProcessParentTransactorChange(&parent));
    EXPECT_EQ(attribute.GetValue()->GetTransactor(), &attribute);

    const Attribute copy(attribute);
    EXPECT_EQ(copy.GetParentTransactorPtr(), nullptr);
    EXPECT_NE(copy.GetTransactorId(), attribute.GetTransactorId());
}

TEST(Attributes, CanBeWithoutAValue) {
    ListOfValues list = Integers({1, 2});
    Attribute& item = list.GetAttributeByIndex(0);
    item.SetValue(nullptr);
    Attribute assigned(FeatureId(FEAT_COPIES), IntegerValue(1));
    // The assignment replaces an existing value by none.
    assigned = item;

    EXPECT_EQ(assigned.GetValue(), nullptr);
    EXPECT_EQ(Show(*list.Clone()), "[0=none 1=2]");
    EXPECT_TRUE(list.IsEqual(*list.Clone()));
    EXPECT_FALSE(list.IsEqual(Integers({1, 2})));
}

TEST(Attributes, CanBeAssignedOneOfTheirOwnMembers) {
    Attribute media(FeatureId(FEAT_MEDIA_COL), Collection({{FEAT_COPIES, IntegerValue(2)}}));
    // The source lives inside the value being replaced, so the assignment has to take the
    // identifier and value from it before the old collection is released.
    media = media.GetValue()->GetListValue().GetAttributeByIndex(0);
    EXPECT_TRUE(media.GetAttributeId().IsEqual(FeatureId(FEAT_COPIES)));
    EXPECT_EQ(Show(media.GetValue()), "2");
}

TEST(Attributes, OneThatOutlivesItsListHasNoParent) {
    const auto member = MakeShared<Attribute>(FeatureId(FEAT_COPIES), IntegerValue(2));
    {
        // SetValue makes the attribute the owner of its list at once, without a parent of its own,
        // so the member's parent is the attribute and not the list. The shared pointer keeps the
        // member alive past this block, where a link left in place would dangle.
        Attribute media(FeatureId(FEAT_MEDIA_COL), nullptr);
        media.SetValue(std::make_unique<ListOfAttributes>());
        media.GetValue()->GetListValue().AddAttribute(member);
        EXPECT_EQ(member->GetParentTransactorPtr(), &media);
    }
    EXPECT_EQ(member->GetParentTransactorPtr(), nullptr);
}

}  // namespace
}  // namespace orvane
