#pragma once
// A frame's drawing, recorded instead of rasterised: the render system draws into one, compares it
// with the frame on screen, and replays it onto the real target only when they differ. An idle menu
// then costs the building of its triangles, not their rasterisation. Pictures are compared by
// identity and version (code that edits pixels calls Image::touch). A list holds its pictures only
// until releasePictures(); after that it keeps weak references, enough to compare with (a freed
// picture's address cannot pass for a new one) without keeping a dead picture or its texture alive.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/backend.h"

namespace eng {

class DrawList : public RenderBackend {
public:
    void beginFrame(Color clear) override;
    void drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void setClip(std::optional<Rect> clip) override;
    void endFrame() override {}
    bool readFrame(Image&) override { return false; }

    /// Whether replaying both gives the same picture (same commands, vertices, pictures and versions).
    bool sameAs(const DrawList& other) const;
    /// Where replaying this list over `shown` changes the picture: the old and new bounds of every
    /// command that differs, overlapping ones united (a few areas at most). False when the lists
    /// differ in kind (other commands, clips or background), so only a full redraw will do.
    bool changedAreas(const DrawList& shown, std::vector<Rect>& areas) const;
    /// Draws the recorded frame onto `target`, from its beginFrame to its endFrame.
    void replay(RenderBackend& target) const;
    /// Redraws only `area` of the recorded frame over the frame the target shows.
    void replayPart(RenderBackend& target, const Rect& area) const;
    /// Lets go of the pictures; the list can still be compared, no longer replayed.
    void releasePictures();
    std::size_t commandCount() const { return commands_.size(); }

private:
    struct Command {
        std::shared_ptr<Image> image;  // null: untextured, a clip change, or released
        std::weak_ptr<Image> identity;
        std::uint64_t version = 0;
        BlendMode blend = BlendMode::Alpha;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indexCount < 0: no index list
        bool isClip = false;
        std::optional<Rect> clip;
        Rect bounds;  // of its vertices, reference pixels
        bool operator==(const Command& o) const;
    };
    void draw(RenderBackend& target, const Rect* area) const;

    Color clear_{};
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
