#pragma once
// Joins consecutive UI meshes that sample the same image into one backend call.
#include <memory>
#include <vector>

#include "engine/render/backend.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

class UiBatcher {
public:
    void begin(RenderBackend& backend);
    /// Adds a mesh given in element space: positions go through `toScreen`, colours are multiplied.
    void add(const UiMesh& mesh, const Affine2& toScreen, Color multiply);
    void end();

private:
    void flush();
    RenderBackend* backend_ = nullptr;
    std::shared_ptr<eng::Image> image_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng::ui
