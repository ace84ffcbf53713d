/*
 * Registers PageCurl under its data name; the curl module installs no systems.
 */
#include "engine/curl/page_curl.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"

namespace eng {

void registerCurlTypes(TypeRegistry& r) { r.add<PageCurl>("PageCurl"); }
void installCurlSystems(World&, const EngineOptions&) {}

}  // namespace eng
