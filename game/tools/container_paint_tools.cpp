/*
 * Binds the container tools' members and completion methods to string keys, and adds the tools and
 * their controllers to the type registry. Each tool's fields() first runs the shared
 * ContainerTool::fields, which makes the controller and the scratch surface required, so the hops
 * and the return check use both without a null test.
 */
#include "game/tools/container_paint_tools.h"

#include "engine/data/registry.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void AcneToolDrag::fields(eng::Fields<AcneToolDrag> f) {
    ContainerTool::fields(f, "acneController");
    f.method("OnPainComplete", &AcneToolDrag::OnPainComplete);
    f.method("OnReachDestination", &AcneToolDrag::OnReachDestination);
}

void BalmToolDrag::fields(eng::Fields<BalmToolDrag> f) {
    ContainerTool::fields(f, "balmController");
    // These four are optional and start at 0, so an unset pair means a hop to local y 0 and a turn
    // to 0 degrees.
    f.add("jumpY", &BalmToolDrag::jumpY);
    f.add("rotateZ", &BalmToolDrag::rotateZ);
    f.add("initJumpY", &BalmToolDrag::initJumpY);
    f.add("initRotateZ", &BalmToolDrag::initRotateZ);
    f.method("OnBalmComplete", &BalmToolDrag::OnBalmComplete);
    f.method("OnReachDestination", &BalmToolDrag::OnReachDestination);
}

void NailShinerDrag::fields(eng::Fields<NailShinerDrag> f) {
    ContainerTool::fields(f, "nailController");
    f.method("OnPainComplete", &NailShinerDrag::OnPainComplete);
    f.method("OnReachDestination", &NailShinerDrag::OnReachDestination);
}

void registerContainerPaintTypes(eng::TypeRegistry& r) {
    r.add<AcneCreamManager>("AcneCreamManager");
    r.add<AcneToolDrag>("AcneToolDrag");
    r.add<BalmController>("BalmController");
    r.add<BalmToolDrag>("BalmToolDrag");
    r.add<NailShinerController>("NailShinerController");
    r.add<NailShinerDrag>("NailShinerDrag");
}

}  // namespace glowcare
