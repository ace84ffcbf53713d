#pragma once
// Reads a scene's pictures ahead of building it. PNG decoding is most of a cold scene load and each
// picture decodes on its own, so the pictures the scene's data names are decoded on worker threads
// while the scene is built; a sprite the build asks for waits only for its own picture.
#include <string>
#include <vector>

namespace eng {

class Resources;

/// Starts decoding the picture of every string that names a sprite not cached yet ("art/ui/coin"
/// with an "art/ui/coin.png") and leaves each sprite pending in `resources`. A picture that fails to
/// decode is left to the ordinary load, which logs it.
void prefetchSprites(Resources& resources, const std::vector<std::string>& strings);

}  // namespace eng
