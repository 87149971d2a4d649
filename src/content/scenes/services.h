#pragma once
// The device services' wrappers of the first scene, and the settings file they are built from.

#include <memory>
#include <vector>

#include "services/ads/ad_settings.h"
#include "services/remote/remote_config.h"

namespace engine {
class Scene;
}

namespace content {

class TableFile;

struct ServiceSettings {
    std::shared_ptr<Kelvane::AdSettings> adverts;
    std::vector<Kelvane::RemoteConfig::ConfigItem> remoteDefaults;
};

/// Reads assets/settings/services.toml: the advert key and units, and the remote keys' defaults.
ServiceSettings ReadServiceSettings(const TableFile& table);

/// The remote configuration, the analytics and advert wrappers with the house adverts' presenter, the
/// economy and attribution reporters, and haptics.
void BuildServices(engine::Scene& shell, const ServiceSettings& settings);

}  // namespace content
