/*
 * Lays out the text for a rect and keeps the last result for as long as the request stays equal.
 * With a bestFitText, the size is fitted to that text first and then fixed for the real one.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

Vec2 Text::area(Vec2 rectSize) const {
    return {std::max(0.0f, rectSize.x - 2 * sideMargin), rectSize.y};
}

const TextLayout& Text::layout(Vec2 rectSize, FontMetrics& metrics) const {
    TextLayoutRequest request{text, {fontPath, fontSize, style}, area(rectSize), bestFit, minSize, maxSize, lineSpacing,
                              wrap};
    if (bestFit && !bestFitText.empty()) {
        TextLayoutRequest fit = request;
        fit.text = bestFitText;
        // Cached apart from the layout, so a change of text alone needs no new fit.
        if (!fitCache_ || !(fitCache_->request == fit)) {
            const int size = layoutText(fit, metrics).fontSize;
            fitCache_ = std::make_unique<CachedFit>(CachedFit{std::move(fit), size});
        }
        request.bestFit = false;
        request.font.size = fitCache_->fontSize;
    }
    if (!cache_ || !(cache_->request == request)) {
        TextLayout fresh = layoutText(request, metrics);
        cache_ = std::make_unique<Cached>(Cached{std::move(request), std::move(fresh)});
    }
    // The reference holds only until a different request replaces the cache.
    return cache_->layout;
}

int horizontalSide(TextAlignment alignment) {
    // Value 5 gives 5 % 3 - 1 = 1, the right side; verticalSide gives 1 - 5 / 3 = 0, the middle.
    return static_cast<int>(alignment) % 3 - 1;
}

int verticalSide(TextAlignment alignment) {
    return 1 - static_cast<int>(alignment) / 3;
}

} // namespace engine::ui
