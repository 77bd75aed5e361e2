#pragma once

#include "HostServices.h"

namespace vantrel {

// Per-user texts in QSettings' native format: the application names the
// organisation and the section the application, so ("Brennow", "Vantrel",
// "Top") lands in $XDG_CONFIG_HOME/Brennow/Vantrel.conf on Linux.
class QtSettingsStore : public SettingsStore {
public:
    QString Get(const QString& application, const QString& section, const QString& key) override;
    // Written through to disk before it returns; a failure is not reported.
    void Save(const QString& application, const QString& section, const QString& key,
              const QString& text) override;
};

} // namespace vantrel
