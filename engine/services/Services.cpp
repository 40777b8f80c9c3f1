/*
 * Wraps the one installed set of services: setServices hands over ownership, and services() throws
 * rather than return a null reference.
 */
#include "engine/services/Services.h"

namespace engine {

Services& services() {
    if (!installedSet<Services>()) throw std::logic_error("no services are installed (engine::setServices)");
    return *installedSet<Services>();
}

bool hasServices() { return installedSet<Services>() != nullptr; }

void setServices(std::unique_ptr<Services> replacement) { installSet(std::move(replacement)); }

} // namespace engine
