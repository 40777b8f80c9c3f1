#include "game/mainScripts/SaveNotice.h"

#include "engine/core/Node.h"
#include "engine/ui/UILayer.h"
#include "game/mainScripts/NoticeBand.h"

namespace talune {
namespace {
// Above any layer a screen or an advert puts up.
constexpr int kNoticeSortOrder = 1000;
} // namespace

engine::Node& buildSaveNotice() {
    engine::Node& notice = engine::Node::create("SaveNotice");
    auto& layer = notice.addComponent<engine::ui::UILayer>();
    layer.sortOrder = kNoticeSortOrder;
    buildNoticeBand(notice, "SaveNoticeBand", "SaveNoticeText", kSaveNoticeLabel, layer.width(), layer.height());
    return notice;
}

} // namespace talune
