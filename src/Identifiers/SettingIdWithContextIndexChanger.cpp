#include "orvane/Identifiers/SettingIdWithContextIndexChanger.h"

namespace orvane {

bool SettingIdWithContextIndexChanger::operator()(const SettingIdentifier& path,
                                                  OrvUniquePtr<SettingIdentifier>& replacement) const {
    bool changed = false;
    SettingIdentifier renumbered =
        m_list ? path.CreateCopyWithNewIndexIfOneExistsAfterThis(*m_list, m_newIndex, changed) : path;
    if (!m_list) {
        changed = renumbered.ChangeLastListOfValuesItemId(m_newIndex);
    }
    if (changed) {
        replacement = std::make_unique<SettingIdentifier>(std::move(renumbered));
    }
    return changed;
}

}  // namespace orvane
