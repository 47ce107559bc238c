#pragma once

#include <cstdint>

#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {
inline namespace DataModelIds {

/// What the value set of a tray-type condition stands for.
enum TrayTypeEnum : std::int32_t {
    TRAY_TYPE_MEDIA_TYPE = 0,
    TRAY_TYPE_TRAY = 1,
};

}  // namespace DataModelIds

/// The host's source of the value sets of tray-type conditions. The engine keeps a reference and never calls it.
class ORVANE_API TrayMediaTypeHandler {
public:
    virtual ~TrayMediaTypeHandler() = default;

protected:
    TrayMediaTypeHandler() = default;
};

/// An input tray compared with a set of options that depends on a tray type and belongs to the host's handler.
///
/// Evaluation and rectification are those of `MultiValueCondition`. Until the host gives it a set through
/// `SetValSet` the set is empty, so EQUAL_TO is forced false and NOT_EQUAL_TO forced true; a copy made for a
/// constraint starts again from an empty set.
class ORVANE_API TrayTypeCondition final : public MultiValueCondition {
public:
    TrayTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, TrayTypeEnum trayType,
                      TrayMediaTypeHandler& handler, const ConditionOptions& options,
                      DerivedClassEnum derivedClass = DC_TRAY_TYPE_CONDITION);
    TrayTypeCondition(const TrayTypeCondition& other);

    TrayTypeEnum GetTrayType() const noexcept { return m_trayType; }
    TrayMediaTypeHandler& GetHandler() const noexcept { return *m_handler; }
    /// The bound setting when specialised, else the job's input tray. (The name is spelt so.)
    OrvSharedPtr<SettingIdentifier> GeInputTrayOptionFeature() const;

    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    CXString GetDebugDisplayString() const override;

    /// The treatments of unspecified (absent counts as "and not unspecified") and the tray types; features and sets do
    /// not take part.
    bool operator==(const TrayTypeCondition& other) const;
    bool operator<(const TrayTypeCondition& other) const;

private:
    TrayTypeEnum m_trayType;
    TrayMediaTypeHandler* m_handler;
};

}  // namespace orvane
