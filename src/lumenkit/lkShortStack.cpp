#include "lumenkit/lkShortStack.h"

#include "lumenkit/plugins/console/ConsoleLayers.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

namespace {

struct Toasts {
    int count = 0;
};

lkTextFormat messageFormat() {
    return {
        .color = 0x222222,
        .extras = {
            {"multiline", true}, {"wordWrap", true}, {"selectable", true}, {"align", "center"}, {"autoSize", "none"}}};
}

} // namespace

void lkShortStack::declare(Type<lkShortStack>& type) {
    type.listen(msg::refreshToast, &lkShortStack::refresh);
    type.listen(msg::refreshScene, &lkShortStack::refresh);
    type.listen(msg::reIndexToast, &lkShortStack::reindex);
    type.on(hook::onClick, &lkShortStack::removeToast);
}

double lkShortStack::HEIGHT() { return std::max(lk::scene().width(), lk::scene().height()) / (PHI * 16); }

void lkShortStack::onCreate() {
    reindex();
    _bg->sprite().setBlendMode(host::BlendMode::multiply);
    _bg->attach(debugBackLayer);
    transform().attach(debugLayer);
    _textArea->attach();
    _message->setup("", messageFormat()).attach().disableInput().setAlpha(0.7);
    listenForTap();
    shout(msg::refreshToast);
}

lkShortStack& lkShortStack::setup(std::string_view message, double delayMs, lkClickAction* action) {
    _message->setText(message);
    layOutMessage();
    if (action) {
        action->setup(transform());
        // The toast has to hear the tap last, in case the action goes with it.
        listenForTap();
    }
    if (delayMs > 0) delayMS(delayMs, &lkShortStack::removeToast);
    return *this;
}

void lkShortStack::listenForTap() {
    _tap.release();
    _tap = mouse(transform()).click();
}

void lkShortStack::onRelease() {
    perApp<Toasts>().count = 0;
    shout(msg::reIndexToast);
    shout(msg::refreshToast);
}

void lkShortStack::reindex() {
    if (!released()) _index = perApp<Toasts>().count++;
}

void lkShortStack::refresh() {
    if (released()) return;
    const Size scene = lk::scene().size();
    const double height = HEIGHT();
    const double pad = PAD();
    const int place = std::abs(_index + 1 - perApp<Toasts>().count);
    const double y = scene.height - (height + pad) * (place + 1);
    transform().setY(y);

    // On whole pixels, or the backdrops of a stack would show seams.
    const double top = std::round(y - pad);
    const double bottom = place == 0 ? scene.height : std::round(y + height);
    _bg->clear().drawRect(scene.width, bottom - top, 0x222222, 0.3).setY(top);
    _textArea->clear().drawRoundedRect(scene.width - 2 * pad, height, pad / PHI, 0xF1F1F1, 0.9).setX(pad);
    layOutMessage();
}

void lkShortStack::layOutMessage() {
    constexpr double smallestFontSize = 9;
    const Size bar = _textArea->size();
    _message->setSize(bar);
    _message->setFontSize(bar.height / PHI / 1.5);
    // A long message gets smaller type rather than losing its end.
    while (_message->field().maxScroll() > 0 && _message->fontSize() > smallestFontSize)
        _message->setFontSize(_message->fontSize() - 1);

    const double spare = bar.height - _message->textHeight() - 2 * host::TextField::gutter;
    const bool oneLine = _message->field().lineCount() == 1;
    // Several lines are centred in the bar, or the last would hang below it.
    _message->setY(oneLine ? (bar.height - _message->fontSize()) * 0.3 : std::max(0.0, spare / 2));
}

} // namespace lumenkit
