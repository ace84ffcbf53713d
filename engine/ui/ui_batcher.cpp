/*
 * Gathers triangles already moved to screen space and sends them to the backend in runs sharing
 * one image. Draw order survives because a change of image ends the run; nothing is sorted.
 */
#include "engine/ui/ui_batcher.h"

namespace eng::ui {

void UiBatcher::begin(RenderBackend& backend) {
    backend_ = &backend;
    image_.reset();
    vertices_.clear();
    indices_.clear();
}

void UiBatcher::add(const UiMesh& mesh, const Affine2& toScreen, Color k) {
    if (!backend_ || mesh.empty()) return;
    // With nothing pending, image_ may be left over from the last run, so it is not compared.
    if (!indices_.empty() && mesh.image != image_) flush();
    image_ = mesh.image;
    // Taken before the append: with 4 vertices held, mesh index 2 becomes 6.
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& v : mesh.vertices)
        vertices_.push_back(
            {toScreen.apply(v.position), v.uv, {v.color.r * k.r, v.color.g * k.g, v.color.b * k.b, v.color.a * k.a}});
    for (int i : mesh.indices) indices_.push_back(base + i);
}

void UiBatcher::flush() {
    if (backend_ && !indices_.empty())
        backend_->drawTriangles(image_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void UiBatcher::end() {
    flush();
    image_.reset();
    backend_ = nullptr;
}

}  // namespace eng::ui
