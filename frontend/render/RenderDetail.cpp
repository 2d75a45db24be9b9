/*
 * Maps a quality number to segments and shadows; numbers outside 0 to 2 take the nearest case.
 */
#include "frontend/render/RenderDetail.h"

namespace frontend {

RenderDetail RenderDetail::ForQuality(int level) {
    if (level <= 0) {
        return {10, ShadowDetail::None};
    }
    if (level == 1) {
        return {16, ShadowDetail::Blobs};
    }
    return {24, ShadowDetail::Small};
}

} // namespace frontend
