#include "frontend/render/RenderDetail.h"

namespace frontend {

RenderDetail RenderDetail::ForQuality(int level) {
    if (level <= 0) {
        return {10, ShadowDetail::None};
    }
    if (level == 1) {
        return {16, ShadowDetail::Small};
    }
    return {24, ShadowDetail::All};
}

} // namespace frontend
