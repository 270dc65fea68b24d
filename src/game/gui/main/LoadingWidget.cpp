/*
 * Shows the loading share as text while textures are queued. feedback starts the state that fades
 * the text in and updates it; fadeOut ends that state, fades the text and releases the widget.
 */
#include "game/gui/main/LoadingWidget.h"

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace game {

void LoadingWidget::declare(Type<LoadingWidget>& type) {
    type.state("loadFeedback")
        .onStart(&LoadingWidget::loadFeedback_onStart)
        .onUpdate(&LoadingWidget::loadFeedback_onUpdate)
        .onStop(&LoadingWidget::loadFeedback_onStop);
}

const lkGpuTextFormat& LoadingWidget::textFormat() {
    return isCakeSkin() ? Skin::NOLIVES_COUNTDOWN_TEXT_FORMAT : Skin::DRAGON_MAP_STARCOUNT;
}

void LoadingWidget::onCreate() {
    frame().setSize(isCakeSkin() ? Size{200, 50} : Size{300, 100});
    // A copy, as the skin's format is shared and must keep its own alignment.
    lkGpuTextFormat format = textFormat();
    format.centerAlign().wordWrap = false;
    _loadingText = addText(*this, frame().size(), "", format);
    showProgress(0);
}

void LoadingWidget::loadFeedback_onStart() { tween(_loadingText, 1).from(prop::alpha, 0).ease(Ease::quintOut); }

void LoadingWidget::loadFeedback_onUpdate() {
    // An empty queue has no progress to tell, so the last figure stays.
    if (!lkGpuTextureLibrary::currentQueue().empty()) showProgress(lkGpuTextureLibrary::currentQueueLoadProgress());
}

void LoadingWidget::loadFeedback_onStop() { showProgress(1); }

void LoadingWidget::showProgress(double share) {
    // Cut, not rounded: 0.429 shows as 42%.
    _loadingText->setText(fmt::format("LOADING {}%", host::truncated(share * 100)));
}

void LoadingWidget::fadeOut() {
    stop();
    // The fade-in lasts 1 s and may still be running; it would work against the fade-out.
    _loadingText->clearTweens();
    tween(_loadingText, 0.5).to(prop::alpha, 0).ease(Ease::quintOut).onComplete([this] {
        delayF(1, &lkCreation::release);
    });
}

} // namespace game
