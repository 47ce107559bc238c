// A synthetic printer for timing the rule engine: F option features of eight choices and C restrictions drawn by a
// fixed generator, so that another program can build the very same printer and be timed beside it.
//
//   draw(n)   state = (state * 1664525 + 1013904223) mod 2^32; gives (state >> 16) mod n.
//   Model     state = 1. Until C restrictions are kept: a = draw(F), x = 1 + draw(7), b = draw(F), y = 1 + draw(7).
//             Dropped when a == b; when a > b, (a, x) and (b, y) swap; dropped when already kept.
//             It means "a = x excludes b = y"; choice 0 is never excluded and is every feature's default.
//   Changes   state = 2. Each is feature = draw(F), then choice = draw(8).
//   Digest    h = 0; for each number v: h = (h * 31 + v) mod 2^32, over a, x, b, y of each restriction in order.
//
// Here a outranks b: a is the trigger of the restriction and b its target, so choosing x moves b off y and greys y.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPString.h"

namespace orvane::bench {

inline constexpr int kChoices = 8;
/// Every feature starts with it, and no restriction excludes it.
inline constexpr int kDefaultChoice = 0;
/// What `SyntheticFeatures::ChoiceOf` answers for a value that is none of the feature's choices.
inline constexpr int kNoChoice = -1;

/// "a = x excludes b = y", features and choices by number.
struct Restriction {
    int a;
    int x;
    int b;
    int y;
    auto operator<=>(const Restriction&) const = default;
};

struct SyntheticModel {
    int features = 0;
    std::vector<Restriction> restrictions;
};

struct Change {
    int feature;
    int choice;
};

/// The choice of each feature.
using Choices = std::vector<int>;

SyntheticModel GenerateModel(int features, std::size_t restrictions);
/// The first `count` changes of the fixed sequence.
std::vector<Change> GenerateChanges(int features, std::size_t count);
std::uint32_t Digest(const SyntheticModel& model);
/// "bench-f3 = c2", as the host's documents name a choice.
std::string Describe(int feature, int choice);
/// "bench-f3 = c2 excludes bench-f7 = c5".
std::string Describe(const Restriction& restriction);
/// The digest that the peer printed for a model of this size, or 0 for a size it does not build.
std::uint32_t PeerModelDigest(int features, std::size_t restrictions);

/// The features "bench-f<n>" and their choices "c0" to "c7", defined at run time on the calling thread on first use.
/// A thread defines them once, as many as it has been asked for.
class SyntheticFeatures {
public:
    static const SyntheticFeatures& OnThisThread(int atLeast);

    const FeatureId& Feature(int feature) const { return m_features[feature]; }
    const ValueId& Choice(int feature, int choice) const { return m_choices[feature * kChoices + choice]; }
    /// The number of a choice of the feature, or kNoChoice.
    int ChoiceOf(int feature, const ValueId& value) const;

private:
    void DefineUpTo(int count);

    std::vector<FeatureId> m_features;
    std::vector<ValueId> m_choices;
};

/// What the restrictions mean, kept apart from the engine.
class PlainModel {
public:
    explicit PlainModel(const SyntheticModel& model);

    /// Whether a restriction whose trigger holds rules out this choice.
    bool IsExcluded(int feature, int choice, const Choices& choices) const;
    /// The first restriction whose trigger and excluded choice both hold, or null.
    const Restriction* FindViolation(const Choices& choices) const;

private:
    const SyntheticModel& m_model;
    /// By feature * kChoices + choice, the restrictions that exclude it.
    std::vector<std::vector<const Restriction*>> m_excluding;
};

/// Describes the synthetic printer to a host: the features, supported and required in the job, their options and
/// defaults, their rank (feature 0 first) and, unless the rules come from elsewhere, the restrictions built in code.
class SyntheticPrinterSource final : public DataSource {
public:
    enum class Rules { kInCode, kElsewhere };

    SyntheticPrinterSource(const SyntheticModel& model, Rules rules);

    CXString GetDataSourceDebugDisplay() const override { return L"SyntheticPrinterSource"; }
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;

private:
    /// After the office printer's own source.
    static constexpr std::uint32_t kPriority = 600;

    const SyntheticModel& m_model;
    Rules m_rules;
    const SyntheticFeatures& m_names;
};

/// The model's restrictions as a constraint document.
std::string ConstraintDocument(const SyntheticModel& model);

/// Hands a constraint document to the host, after the synthetic printer has described its features: the text it was
/// made with, so that a load pays for reading the document and not for copying it first.
class SyntheticXmlRules final : public DataSource {
public:
    explicit SyntheticXmlRules(const CPString& document) : DataSource(kPriority), m_document(document) {}

    CXString GetDataSourceDebugDisplay() const override { return L"SyntheticXmlRules"; }
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;

private:
    static constexpr std::uint32_t kPriority = 700;

    const CPString& m_document;
};

}  // namespace orvane::bench
