// Random rule sets on the example printer, checked against a plain model of what restrictions mean.
//
// The seed comes from ORVANE_RULES_SEED when it is set; each test prints it, and every failure names it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

constexpr std::uint32_t kDefaultSeed = 20261228;
constexpr int kRuleSets = 40;
constexpr int kChangesPerRuleSet = 30;
constexpr int kMostRules = 8;
constexpr int kArbitraryRuleSets = 8;
constexpr int kChangesPerArbitrarySet = 20;
/// How often, at the least, a run sets a rule off and lets it go again: several hundred times for any seed tried.
constexpr int kFewestRulesLetGo = 100;

/// A job-level option feature of the model; its first option is the default.
struct ModelFeature {
    tagFeatureEnum feature;
    std::vector<tagValueEnum> options;
};

/// Strongest first: the engine ranks these features in this order, so a rule from an earlier one to a later one has a
/// trigger that outranks its target.
const std::vector<ModelFeature> kFeatures = {
    {FEAT_COLOR_EFFECTS, {VAL_COLOR_EFFECTS_COLOR, VAL_COLOR_EFFECTS_GRAYSCALE, VAL_COLOR_EFFECTS_CUSTOM_MONO}},
    {FEAT_PRINT_QUALITY_LEVEL, {VAL_QUALITY_STANDARD, VAL_QUALITY_ENHANCED, VAL_QUALITY_PHOTO, VAL_QUALITY_DRAFT}},
    {FEAT_TRAPPING, {VAL_TRAPPING_OFF, VAL_TRAPPING_ON, VAL_TRAPPING_BLACK_ONLY}},
    {FEAT_FEED_ORIENTATION,
     {VAL_FEED_ORIENTATION_LONG, VAL_FEED_ORIENTATION_SHORT, VAL_FEED_ORIENTATION_NORMAL_DEPRECATED}},
    {FEAT_PAGE_DELIVERY,
     {VAL_PAGE_DELIVERY_FACE_DOWN, VAL_PAGE_DELIVERY_FACE_UP, VAL_PAGE_DELIVERY_REVERSE_FACE_UP,
      VAL_PAGE_DELIVERY_REVERSE_FACE_DOWN}},
    {FEAT_ANTIALIASING, {VAL_ANTIALIASING_OFF, VAL_ANTIALIASING_ON, VAL_ANTIALIASING_HIGH_RESOLUTION}},
    {FEAT_IMAGE_ENHANCEMENT, {VAL_IMAGE_ENHANCEMENT_OFF, VAL_IMAGE_ENHANCEMENT_ON, VAL_IMAGE_ENHANCEMENT_AUTOMATIC}},
};

/// "trigger = when excludes target = excluded", features by their place in `kFeatures`.
struct Restriction {
    std::size_t trigger;
    tagValueEnum when;
    std::size_t target;
    tagValueEnum excluded;
};

std::string Name(tagValueEnum value) {
    return ValueId(value).GetAsSemtraString().ToUtf8();
}

std::string Describe(const Restriction& rule) {
    return FeatureId(kFeatures[rule.trigger].feature).GetAsSemtraString().ToUtf8() + " = " + Name(rule.when) +
           " excludes " + FeatureId(kFeatures[rule.target].feature).GetAsSemtraString().ToUtf8() + " = " +
           Name(rule.excluded);
}

/// Offers the model's features, requires them, starts them at their defaults and hands the rules to the engine.
class ModelSource final : public DataSource {
public:
    explicit ModelSource(std::vector<Restriction> rules) : DataSource(kPriority), m_rules(std::move(rules)) {}

    CXString GetDataSourceDebugDisplay() const override { return L"ModelSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        std::vector<FeatureId> features;
        for (const ModelFeature& feature : kFeatures) {
            features.emplace_back(feature.feature);
            capabilities.AddOptionsCapability(feature.feature, Options(feature), /*merge=*/false);
        }
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, features, /*merge=*/true);
        capabilities.AddListOfFeaturesRequiredCapability(FEAT_JOB, features, /*merge=*/true);
        const ListOfFeaturesRef job = integrator.GetDefaultSettingsFeatures();
        for (const ModelFeature& feature : kFeatures) {
            job.GetOptionFeature(feature.feature).SetValue(ValueId(feature.options.front()));
        }
        for (const Restriction& rule : m_rules) {
            integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
                Condition(kFeatures[rule.trigger].feature, EQUAL_TO, ValueId(rule.when)),
                Condition(kFeatures[rule.target].feature, NOT_EQUAL_TO, ValueId(rule.excluded)),
                ConstraintMkIIOptions()));
        }
    }

    static std::vector<ValueId> Options(const ModelFeature& feature) {
        return std::vector<ValueId>(feature.options.begin(), feature.options.end());
    }

private:
    static constexpr std::uint32_t kPriority = 600;
    std::vector<Restriction> m_rules;
};

/// What the restrictions mean, kept apart from the engine: the values of the model's features, and which of their
/// options the restrictions rule out.
class PlainModel {
public:
    explicit PlainModel(std::vector<Restriction> rules) : m_rules(std::move(rules)) {}

    bool IsExcluded(std::size_t target, tagValueEnum option, const std::vector<tagValueEnum>& values) const {
        for (const Restriction& rule : m_rules) {
            if (rule.target == target && rule.excluded == option && values[rule.trigger] == rule.when) {
                return true;
            }
        }
        return false;
    }

    /// The rules whose trigger holds and whose target does not.
    std::vector<std::string> Violations(const std::vector<tagValueEnum>& values) const {
        std::vector<std::string> violated;
        for (const Restriction& rule : m_rules) {
            if (values[rule.trigger] == rule.when && values[rule.target] == rule.excluded) {
                violated.push_back(Describe(rule));
            }
        }
        return violated;
    }

private:
    std::vector<Restriction> m_rules;
};

std::uint32_t Seed() {
    const char* given = std::getenv("ORVANE_RULES_SEED");
    const std::uint32_t seed =
        given != nullptr ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : kDefaultSeed;
    std::printf("random rules from seed %u (ORVANE_RULES_SEED repeats a run)\n", seed);
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

/// Rules from a stronger feature to a weaker one that no default triggers or violates. A feature is ruled out of one
/// option at most, so that a trigger pushed off its value has its default and one more option left.
std::vector<Restriction> RandomRestrictions(std::mt19937& random) {
    std::vector<Restriction> rules;
    std::map<std::size_t, tagValueEnum> excludedOf;
    const int count = std::uniform_int_distribution<int>(1, kMostRules)(random);
    for (int attempt = 0; static_cast<int>(rules.size()) < count && attempt < 4 * kMostRules; ++attempt) {
        std::uniform_int_distribution<std::size_t> pick(0, kFeatures.size() - 1);
        std::size_t trigger = pick(random);
        std::size_t target = pick(random);
        if (trigger == target) {
            continue;
        }
        if (trigger > target) {
            std::swap(trigger, target);
        }
        const std::vector<tagValueEnum>& whens = kFeatures[trigger].options;
        const std::vector<tagValueEnum>& targets = kFeatures[target].options;
        const tagValueEnum when = whens[std::uniform_int_distribution<std::size_t>(1, whens.size() - 1)(random)];
        const tagValueEnum excluded =
            excludedOf.contains(target)
                ? excludedOf[target]
                : targets[std::uniform_int_distribution<std::size_t>(1, targets.size() - 1)(random)];
        excludedOf[target] = excluded;
        rules.push_back({trigger, when, target, excluded});
    }
    return rules;
}

/// Restrictions in either direction, several on one target, cycles included.
std::vector<Restriction> ArbitraryRestrictions(std::mt19937& random) {
    std::vector<Restriction> rules;
    const int count = std::uniform_int_distribution<int>(1, kMostRules)(random);
    std::uniform_int_distribution<std::size_t> pick(0, kFeatures.size() - 1);
    while (static_cast<int>(rules.size()) < count) {
        const std::size_t trigger = pick(random);
        const std::size_t target = pick(random);
        if (trigger == target) {
            continue;
        }
        const std::vector<tagValueEnum>& whens = kFeatures[trigger].options;
        const std::vector<tagValueEnum>& targets = kFeatures[target].options;
        rules.push_back({trigger, whens[std::uniform_int_distribution<std::size_t>(0, whens.size() - 1)(random)],
                         target, targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)]});
    }
    return rules;
}

class RandomRules : public testing::Test {
protected:
    static std::vector<tagValueEnum> Values(FeatureServices& dialog) {
        std::vector<tagValueEnum> values;
        for (const ModelFeature& feature : kFeatures) {
            values.push_back(
                static_cast<tagValueEnum>(dialog.GetOptionFeature(feature.feature).GetValue().GetValueEnum()));
        }
        return values;
    }

    static void Choose(example::OfficePrinterHost& dialog, std::size_t feature, tagValueEnum value) {
        dialog.GetOptionFeature(kFeatures[feature].feature).SetValue(ValueId(value));
        dialog.NotifyObservers();
    }

    static bool QueuesAreEmpty(example::OfficePrinterHost& host) {
        const auto& engine = static_cast<ConstraintEngineMkII&>(host.GetConstraintsIntegrator());
        for (const auto& [priority, queue] : engine.GetHost().GetRunQueues()) {
            if (!queue.IsEmpty()) {
                return false;
            }
        }
        return true;
    }

    /// A rule that nothing sets off while its target holds the option that it rules out. Setting its trigger moves the
    /// target off that option, and taking the trigger back must give the option back. A state keeps one earlier value
    /// for all its rules, so a rule is taken only when its trigger's two values set off no rule on another feature:
    /// letting such a rule go could bring back an older value there.
    static const Restriction* FindIdleRule(const std::vector<Restriction>& rules, const PlainModel& model,
                                           const std::vector<tagValueEnum>& values, std::mt19937& random) {
        std::vector<const Restriction*> idle;
        for (const Restriction& rule : rules) {
            bool alone = values[rule.target] == rule.excluded && values[rule.trigger] != rule.when &&
                         !model.IsExcluded(rule.trigger, rule.when, values);
            for (const Restriction& other : rules) {
                const bool setOff =
                    other.trigger == rule.trigger && (other.when == values[rule.trigger] || other.when == rule.when);
                alone = alone && !(setOff && other.target != rule.target);
            }
            if (alone) {
                idle.push_back(&rule);
            }
        }
        if (idle.empty()) {
            return nullptr;
        }
        return idle[std::uniform_int_distribution<std::size_t>(0, idle.size() - 1)(random)];
    }

    /// Each option that the dialog shows greyed, against what the model rules out.
    static void ExpectGreyedAsTheModelSays(FeatureServices& dialog, const PlainModel& model,
                                           const std::vector<tagValueEnum>& values) {
        for (std::size_t feature = 0; feature < kFeatures.size(); ++feature) {
            const std::unique_ptr<const OptionCapability> options =
                dialog.GetOptionFeature(kFeatures[feature].feature).GetOptionCapabilities();
            for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
                const OptionWithState& option = options->GetOptionWithState(static_cast<std::uint32_t>(i));
                const auto value = static_cast<tagValueEnum>(option.GetValueId().GetValueEnum());
                EXPECT_EQ(option.GetInterpretedState().IsDisabled(), model.IsExcluded(feature, value, values))
                    << Name(value) << " of " << FeatureId(kFeatures[feature].feature).GetAsSemtraString().ToUtf8();
            }
        }
    }
};

TEST_F(RandomRules, RestrictionsHoldTheLatestChangeWinsALiftedRuleGivesBackAndTheDialogGreysWhatTheyRuleOut) {
    const std::uint32_t seed = Seed();
    std::mt19937 random(seed);
    int letGo = 0;
    for (int set = 0; set < kRuleSets && !HasFailure(); ++set) {
        const std::vector<Restriction> rules = RandomRestrictions(random);
        std::string described;
        for (const Restriction& rule : rules) {
            described += "\n  " + Describe(rule);
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", rule set " + std::to_string(set) + ":" + described);

        ModelSource source(rules);
        example::OfficePrinterHost host({&source});
        const PlainModel model(rules);
        // Every feature reported once, at its default.
        for (std::size_t feature = 0; feature < kFeatures.size(); ++feature) {
            Choose(host, feature, kFeatures[feature].options.front());
        }
        ASSERT_THAT(model.Violations(Values(host)), testing::IsEmpty());

        for (int step = 0; step < kChangesPerRuleSet && !HasFailure(); ++step) {
            const std::size_t feature = std::uniform_int_distribution<std::size_t>(0, kFeatures.size() - 1)(random);
            const std::vector<tagValueEnum>& options = kFeatures[feature].options;
            const tagValueEnum value =
                options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random)];
            SCOPED_TRACE("step " + std::to_string(step) + ": " +
                         FeatureId(kFeatures[feature].feature).GetAsSemtraString().ToUtf8() + " = " + Name(value));
            Choose(host, feature, value);

            const std::vector<tagValueEnum> values = Values(host);
            EXPECT_THAT(model.Violations(values), testing::IsEmpty());
            EXPECT_EQ(Name(values[feature]), Name(value)) << "the user's value is kept";
            EXPECT_TRUE(QueuesAreEmpty(host));
            ExpectGreyedAsTheModelSays(host, model, values);

            if (const Restriction* idle = FindIdleRule(rules, model, values, random)) {
                ++letGo;
                SCOPED_TRACE("then " + Describe(*idle) + " set off and let go");
                const tagValueEnum before = values[idle->trigger];
                Choose(host, idle->trigger, idle->when);
                EXPECT_NE(Name(Values(host)[idle->target]), Name(idle->excluded));
                Choose(host, idle->trigger, before);
                const std::vector<tagValueEnum> after = Values(host);
                EXPECT_EQ(Name(after[idle->target]), Name(idle->excluded)) << "the rule gives back what it took";
                EXPECT_THAT(model.Violations(after), testing::IsEmpty());
            }
        }
    }
    EXPECT_GE(letGo, kFewestRulesLetGo) << "seed " << seed;
}

// Such rules may contradict each other; all that can be asked is that every cycle ends in the same offered values.
TEST_F(RandomRules, AnyRuleSetEndsItsCyclesInOfferedValuesAndTwoRunsAgree) {
    const std::uint32_t seed = Seed();
    std::mt19937 random(seed);
    for (int set = 0; set < kArbitraryRuleSets && !HasFailure(); ++set) {
        const std::vector<Restriction> rules = ArbitraryRestrictions(random);
        std::string described;
        for (const Restriction& rule : rules) {
            described += "\n  " + Describe(rule);
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", rule set " + std::to_string(set) + ":" + described);

        ModelSource firstSource(rules);
        ModelSource secondSource(rules);
        example::OfficePrinterHost first({&firstSource});
        example::OfficePrinterHost second({&secondSource});
        for (int step = 0; step < kChangesPerArbitrarySet && !HasFailure(); ++step) {
            const std::size_t feature = std::uniform_int_distribution<std::size_t>(0, kFeatures.size() - 1)(random);
            const std::vector<tagValueEnum>& options = kFeatures[feature].options;
            const tagValueEnum value =
                options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random)];
            SCOPED_TRACE("step " + std::to_string(step) + ": " +
                         FeatureId(kFeatures[feature].feature).GetAsSemtraString().ToUtf8() + " = " + Name(value));
            Choose(first, feature, value);
            Choose(second, feature, value);

            const std::vector<tagValueEnum> values = Values(first);
            EXPECT_EQ(values, Values(second));
            EXPECT_TRUE(QueuesAreEmpty(first));
            for (std::size_t each = 0; each < kFeatures.size(); ++each) {
                EXPECT_THAT(kFeatures[each].options, testing::Contains(values[each]))
                    << FeatureId(kFeatures[each].feature).GetAsSemtraString().ToUtf8();
            }
        }
    }
}

}  // namespace
}  // namespace orvane
