#include "content/services/service_templates.hpp"
#include "platform/core/game_object.hpp"
#include "services/ads_control.hpp"
#include "services/android_host_interact.hpp"
#include "services/billing_manager.hpp"

namespace content {
namespace {

// The advertising service's game id; a desktop build has no service behind it.
constexpr const char* kHostAppId = "tennis-worldtour";

}  // namespace

void buildHostServices() {
    auto& ads = engine::GameObject::create("AdsControl").addComponent<AdsControl>();
    ads.HostappId = kHostAppId;
    engine::GameObject::create("AndroidHostInteract").addComponent<AndroidHostInteract>();
    engine::GameObject::create("BillingManager").addComponent<BillingManager>();
}

}  // namespace content
