/*
 * Builds a repeatable synthetic printer from fixed seeds and describes it to the engine.
 * GenerateModel and GenerateChanges draw from an Lcg, so equal arguments give equal output, and
 * Digest condenses a model to one number that can be held against PeerModelDigest.
 * SyntheticFeatures turns feature and choice numbers into the engine's identifiers, once for each
 * thread. SyntheticPrinterSource then hands over features, defaults, ranking and, if asked, the
 * restrictions, while ConstraintDocument writes the same restrictions as text for
 * SyntheticXmlRules. PlainModel answers from the bare restrictions what should be excluded,
 * without calling the engine.
 */
#include "SyntheticPrinter.h"

#include <set>
#include <string>

#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Platform/CPString.h"

namespace orvane::bench {
namespace {

// The model and the changes have seeds of their own, so the number of draws that a model takes
// does not shift the changes.
constexpr std::uint32_t kModelSeed = 1;
constexpr std::uint32_t kChangeSeed = 2;
constexpr std::uint32_t kMultiplier = 1664525;
constexpr std::uint32_t kIncrement = 1013904223;
// Keeps the upper 16 bits of the state, since the low bits of a generator modulo a power of two
// repeat in short cycles. The shifted value is at most 65535 and so fits an int without a sign.
constexpr int kDrawShift = 16;
constexpr std::uint32_t kDigestFactor = 31;

/// The model digests that the peer printed, each for the size that it builds.
struct PeerDigest {
    int features;
    std::size_t restrictions;
    std::uint32_t digest;
};
// These can be matched only while Lcg, GenerateModel and Digest keep to the recipe in the header.
// A different order of draws is enough to change a digest.
constexpr PeerDigest kPeerDigests[] = {
    {50, 200, 0x6efa9c10},
    {200, 2000, 0xec573afe},
    {500, 20000, 0x17a03f94},
};

class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : m_state(seed) {}

    // Gives 0 to n - 1; n must be above zero. The unsigned arithmetic wraps, which supplies the
    // modulo 2^32. From seed 1 the state becomes 1015568748, its upper half is 15496, and Draw(50)
    // gives 46.
    int Draw(int n) {
        m_state = m_state * kMultiplier + kIncrement;
        return static_cast<int>(m_state >> kDrawShift) % n;
    }

private:
    std::uint32_t m_state;
};

// The result depends on order: mixing 1 and then 2 into 0 gives 33, mixing 2 and then 1 gives 63.
std::uint32_t Mix(std::uint32_t digest, int value) {
    return digest * kDigestFactor + static_cast<std::uint32_t>(value);
}

std::wstring FeatureKeyword(int feature) {
    return L"bench-f" + std::to_wstring(feature);
}

std::wstring ChoiceKeyword(int choice) {
    return L"c" + std::to_wstring(choice);
}

// Cuts each wide character down to a char, which loses nothing here because the keywords hold only
// ASCII letters, digits and a hyphen.
std::string Narrow(const std::wstring& keyword) {
    return std::string(keyword.begin(), keyword.end());
}

/// The features ranked in their order, ahead of every other path.
CPString Ranking(int features) {
    std::string xml = "<tracked-features>";
    for (int feature = 0; feature < features; ++feature) {
        xml += "<path>" + Narrow(FeatureKeyword(feature)) + "</path>";
    }
    return CPString(xml + "</tracked-features>");
}

// Writes one side of a rule. The same `part` opens and closes the element, so it must be a bare
// element name such as "if" or "then".
void AppendCondition(std::string& xml, const char* part, int feature, const char* test, int choice) {
    xml += "    <";
    xml += part;
    xml += ">\n      <attribute attribute-name=\"" + Narrow(FeatureKeyword(feature)) + "\"/>\n";
    xml += "      <operation test-value=\"";
    xml += test;
    xml += "\">\n        <value syntax=\"keyword\">" + Narrow(ChoiceKeyword(choice)) + "</value>\n      </operation>\n";
    xml += "    </";
    xml += part;
    xml += ">\n";
}

}  // namespace

// Draws until enough distinct restrictions are kept, so the request must be one that can be met: F
// features allow at most F * (F - 1) / 2 * 49 of them, 60025 for 50 features. With a single
// feature nothing can be kept.
SyntheticModel GenerateModel(int features, std::size_t restrictions) {
    SyntheticModel model{features, {}};
    std::set<Restriction> kept;
    Lcg lcg(kModelSeed);
    while (kept.size() < restrictions) {
        Restriction drawn{};
        // The four draws stay separate statements in this order, because each one advances the
        // shared state. They are also made for a restriction that is then dropped.
        drawn.a = lcg.Draw(features);
        drawn.x = 1 + lcg.Draw(kChoices - 1);
        drawn.b = lcg.Draw(features);
        drawn.y = 1 + lcg.Draw(kChoices - 1);
        if (drawn.a > drawn.b) {
            // The right side is built in full before it is assigned, so no temporary is needed:
            // (7, 2, 3, 5) becomes (3, 5, 7, 2).
            drawn = {drawn.b, drawn.y, drawn.a, drawn.x};
        }
        // The set only detects duplicates. The vector keeps the order of drawing, on which Digest
        // and the order of the rules depend.
        if (drawn.a != drawn.b && kept.insert(drawn).second) {
            model.restrictions.push_back(drawn);
        }
    }
    return model;
}

std::vector<Change> GenerateChanges(int features, std::size_t count) {
    std::vector<Change> changes;
    Lcg lcg(kChangeSeed);
    while (changes.size() < count) {
        const int feature = lcg.Draw(features);
        // Unlike a restriction, a change may draw choice 0 and so put a feature back to its
        // default.
        changes.push_back({feature, lcg.Draw(kChoices)});
    }
    return changes;
}

std::uint32_t Digest(const SyntheticModel& model) {
    std::uint32_t digest = 0;
    for (const auto& [a, x, b, y] : model.restrictions) {
        digest = Mix(Mix(Mix(Mix(digest, a), x), b), y);
    }
    return digest;
}

std::string Describe(int feature, int choice) {
    return Narrow(FeatureKeyword(feature)) + " = " + Narrow(ChoiceKeyword(choice));
}

std::string Describe(const Restriction& restriction) {
    return Describe(restriction.a, restriction.x) + " excludes " + Describe(restriction.b, restriction.y);
}

// Both numbers must match an entry exactly; there is no nearest size.
std::uint32_t PeerModelDigest(int features, std::size_t restrictions) {
    for (const PeerDigest& known : kPeerDigests) {
        if (known.features == features && known.restrictions == restrictions) {
            return known.digest;
        }
    }
    return 0;
}

// The features.

const SyntheticFeatures& SyntheticFeatures::OnThisThread(int atLeast) {
    // One growing object serves the thread. A later call that defines more may move the stored
    // identifiers, so a reference obtained from Feature or Choice should not be held across it.
    thread_local SyntheticFeatures features;
    features.DefineUpTo(atLeast);
    return features;
}

void SyntheticFeatures::DefineUpTo(int count) {
    // Starts after what is already defined: asking for 50 and then 200 creates only 50 to 199, and
    // a smaller request does nothing.
    for (int feature = static_cast<int>(m_features.size()); feature < count; ++feature) {
        const FeatureId id = FeatureId::CreateNewFeature(CXString(FeatureKeyword(feature).c_str()), {});
        CapabilityId::EnsureCapabilityIdsExistForFeature(id);
        m_features.push_back(id);
        for (int choice = 0; choice < kChoices; ++choice) {
            // Choices are appended in blocks of eight, feature by feature, which is what lets
            // Choice find them at feature * kChoices + choice.
            m_choices.push_back(ValueId::CreateNewValue(id, CXString(ChoiceKeyword(choice).c_str())));
        }
    }
}

int SyntheticFeatures::ChoiceOf(int feature, const ValueId& value) const {
    for (int choice = 0; choice < kChoices; ++choice) {
        if (Choice(feature, choice) == value) {
            return choice;
        }
    }
    return kNoChoice;
}

// The plain model.

PlainModel::PlainModel(const SyntheticModel& model)
    : m_model(model), m_excluding(static_cast<std::size_t>(model.features) * kChoices) {
    for (const Restriction& restriction : model.restrictions) {
        // Filed under the target: b = 7, y = 5 goes to slot 61. The pointers lead into the
        // caller's model, which must outlive this object and keep its restrictions unchanged.
        m_excluding[restriction.b * kChoices + restriction.y].push_back(&restriction);
    }
}

// Looks only at restrictions that have this choice as their target. A choice that is merely a
// trigger is not reported, even if taking it would exclude what another feature has now.
bool PlainModel::IsExcluded(int feature, int choice, const Choices& choices) const {
    for (const Restriction* restriction : m_excluding[feature * kChoices + choice]) {
        if (choices[restriction->a] == restriction->x) {
            return true;
        }
    }
    return false;
}

const Restriction* PlainModel::FindViolation(const Choices& choices) const {
    for (const Restriction& restriction : m_model.restrictions) {
        if (choices[restriction.a] == restriction.x && choices[restriction.b] == restriction.y) {
            return &restriction;
        }
    }
    return nullptr;
}

// The sources.

SyntheticPrinterSource::SyntheticPrinterSource(const SyntheticModel& model, Rules rules)
    : DataSource(kPriority), m_model(model), m_rules(rules), m_names(SyntheticFeatures::OnThisThread(model.features)) {}

void SyntheticPrinterSource::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
    std::vector<FeatureId> features;
    std::vector<ValueId> options(kChoices);
    for (int feature = 0; feature < m_model.features; ++feature) {
        features.push_back(m_names.Feature(feature));
        for (int choice = 0; choice < kChoices; ++choice) {
            options[choice] = m_names.Choice(feature, choice);
        }
        capabilities.AddOptionsCapability(m_names.Feature(feature), options, /*merge=*/false);
    }
    capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, features, /*merge=*/true);
    capabilities.AddListOfFeaturesRequiredCapability(FEAT_JOB, features, /*merge=*/true);
    const ListOfFeaturesRef job = integrator.GetDefaultSettingsFeatures();
    for (int feature = 0; feature < m_model.features; ++feature) {
        // GenerateModel draws x and y from 1 to 7, so a job with these defaults meets no trigger
        // and breaks no restriction.
        job.GetOptionFeature(m_names.Feature(feature)).SetValue(m_names.Choice(feature, kDefaultChoice));
    }

    IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
    rules.AddTrackedFeatures(Ranking(m_model.features));
    // Features, defaults and ranking are described either way; only the restrictions are left to
    // another source, such as SyntheticXmlRules.
    if (m_rules != Rules::kInCode) {
        return;
    }
    // As a driver would, each feature is made constrainable once and serves all its rules.
    std::vector<ConstrainableFeature> constrainable(features.begin(), features.end());
    const ConstraintMkIIOptions restriction(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION);
    for (const auto& [a, x, b, y] : m_model.restrictions) {
        // "a = x excludes b = y" is stated as "if a is x, then b is not y", the same form that
        // ConstraintDocument writes.
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(constrainable[a], EQUAL_TO, m_names.Choice(a, x)),
            Condition(constrainable[b], NOT_EQUAL_TO, m_names.Choice(b, y)), restriction));
    }
}

std::string ConstraintDocument(const SyntheticModel& model) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<inter-attribute-relationships version=\"1.0\">\n";
    for (const auto& [a, x, b, y] : model.restrictions) {
        xml += "  <inter-attribute-relationship relationship-type=\"restriction\">\n";
        AppendCondition(xml, "if", a, "equal-to", x);
        AppendCondition(xml, "then", b, "not-equal-to", y);
        xml += "  </inter-attribute-relationship>\n";
    }
    return xml + "</inter-attribute-relationships>\n";
}

void SyntheticXmlRules::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    // The document is held by reference, so it must live until the host has called this.
    integrator.ImportXmlConstraints(m_document);
}

}  // namespace orvane::bench
