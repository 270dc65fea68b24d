#include "lumenkit/plugins/console/lkLog.h"

#include <fmt/format.h>

#include "host/runtime/Stage.h"
#include "lumenkit/core/LiveSingleton.h"
#include "lumenkit/plugins/console/ConsoleLayers.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

namespace key = host::key;

namespace {

constexpr int retinaFontSize = 16;
constexpr int tabStopCount = 20;
constexpr double barPadding = 5;
constexpr int scrollSpeed = 1;
/// Ahead of every other key listener, so that typing does not play the game.
constexpr int keyPriority = 1000;

bool isBackquote(unsigned code) { return code == key::backquote || code == key::backquoteAlternate; }

bool ignoresRepeat(unsigned code) {
    return isBackquote(code) || code == key::control || code == key::shift || code == key::command;
}

std::uint32_t mixed(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0})
        color |= std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share)) << shift;
    return color;
}

} // namespace

void lkLog::addLine(std::string_view text, std::optional<std::uint32_t> color) {
    LogSink::that().addLine(text, {.color = color});
}

std::string lkLog::history() {
    std::string all;
    if (const lkLog* console = liveSingleton<lkLog>()) {
        for (const LogLine& line : console->_outputHistory) all += (all.empty() ? "" : "\n") + line.prefix + line.text;
    }
    return all;
}

void lkLog::clearLog() {
    if (lkLog* console = liveSingleton<lkLog>()) {
        console->_outputHistory.clear();
        console->_view->scrollToEnd();
    }
}

void lkLog::onCreate() {
    transform().attach(debugLayer);
    if (const bool* retina = lk::globals().value<bool>("RETINA"); retina && *retina) look.format.size = retinaFontSize;
    measureTabStops();
    _view.emplace(_outputHistory, _log->field());
    _log->enableInput();
    _prompt->setup("> ", look.format);
    _input->setup("", look.format).enableInput();
    updateFormats();
    listenToHost();
}

void lkLog::measureTabStops() {
    const double digit = std::floor(_log->setup("0", look.format).lineWidth());
    _log->setText("");
    List& stops = look.format.extras["tabStops"].editList();
    for (int stop = 1; stop <= tabStopCount; ++stop) stops.emplace_back(2 * stop * digit);
}

void lkLog::listenToHost() {
    _connections.push_back(LogSink::that().lineAdded.connect(
        [this](std::string_view text, const LogStyle& style) { addEntry(text, style.color); }));
    _connections.push_back(lk::stage().keyDown.connect([this](auto& event) { onKeyDown(event); }, keyPriority));
    _connections.push_back(
        lk::stage().keyUp.connect([this](auto& event) { _heldKeys.erase(event.code); }, keyPriority));
    _connections.push_back(_log->field().on(host::PointerEventType::wheel).connect([this](const auto& event) {
        constexpr double mostRows = 100;
        _view->scrollBy(host::truncated(std::clamp(-std::round(event.wheelDelta), -mostRows, mostRows)));
    }));
}

void lkLog::setup() {
    registerLookCommands(look, [console = Link(*this)] { console->updateFormats(); });
}

void lkLog::addEntry(std::string_view text, std::optional<std::uint32_t> color) {
    std::string column = fmt::format("{:>4}", _lineNumber++);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        _outputHistory.push_back({column + " > ", std::string(text.substr(start, end - start)), color});
        std::ranges::fill(column, ' ');
        start = end + 1;
    }
    if (_open) _view->scrollToEnd();
}

std::array<lkSceneNode*, 6> lkLog::parts() const {
    return {&*_backgroundLog, &*_backgroundPrompt, &*_backgroundInput, &*_log, &*_prompt, &*_input};
}

void lkLog::open() {
    for (lkSceneNode* part : parts()) part->attach();
    if (!std::exchange(_open, true)) _view->scrollToEnd();
    gainFocus();
}

void lkLog::close() {
    if (isFocused()) lk::stage().setFocus(nullptr);
    for (lkSceneNode* part : parts()) part->detach();
    _input->setText("");
    _open = false;
}

void lkLog::gainFocus() {
    if (!_open) return;
    host::TextField& input = _input->field();
    lk::stage().setFocus(&input);
    input.select(input.length(), input.length());
}

bool lkLog::isFocused() const { return lk::stage().focus() == &_input->field(); }

void lkLog::updateFormats() {
    const int topLine = scrollV();
    _log->setFormat(look.format.with({{"multiline", true},
                                      {"wordWrap", look.wordWrap},
                                      {"selectable", true},
                                      {"type", "dynamic"},
                                      {"autoSize", "none"},
                                      {"scrollsWithWheel", false}}));
    _prompt->setFormat(look.format.with(
        {{"multiline", false}, {"wordWrap", false}, {"selectable", false}, {"type", "dynamic"}, {"autoSize", "left"}}));
    _input->setFormat(look.format.with({{"multiline", false},
                                        {"wordWrap", false},
                                        {"selectable", true},
                                        {"alwaysShowSelection", true},
                                        {"type", "input"},
                                        {"autoSize", "none"},
                                        {"restrict", "^`~\t"}}));
    layOut(topLine);
}

void lkLog::refresh() { layOut(scrollV()); }

void lkLog::layOut(int topLine) {
    const Size scene = lk::scene().size();
    const double line = _prompt->lineHeight();
    const double bar = std::floor(line) + barPadding;
    const double wanted = look.fullscreen ? scene.height : look.heightInLines * line;
    _frame->setSize(scene.width, std::min(std::max(wanted, bar), scene.height));

    const double barTop = _frame->height() - bar;
    const double promptWidth = std::ceil(_prompt->width());
    const auto put = [this](lkTextNode& text, lkShapeNode& background, const Rect& area) {
        text.setSize(area.width, area.height);
        text.setPosition(area.x, area.y);
        drawBackground(background, area);
    };
    put(_log, _backgroundLog, {0, 0, scene.width, barTop});
    put(_prompt, _backgroundPrompt, {0, barTop, promptWidth, bar});
    put(_input, _backgroundInput, {promptWidth, barTop, scene.width - promptWidth, bar});
    setScrollV(topLine);
}

void lkLog::drawBackground(lkShapeNode& background, const Rect& area) const {
    background.clear().drawRect(area.width, std::max(0.0, area.height), look.useTints ? 0xFFFFFF : look.backgroundColor,
                                look.backgroundAlpha);
    background.setPosition(area.x, area.y);
    background.sprite().setTint(look.useTints ? std::optional(host::Tint{look.backgroundColor}) : std::nullopt);
}

// As a colour transform: the tint, then a brightness above 1 that lifts it towards white. A tint tweens each
// channel along a straight line, so its share of the way from the background colour to the inverse stands for it.
void lkLog::flash() {
    constexpr auto& brightness = prop::of<&lkLog::flashBrightness, &lkLog::setFlashBrightness>;
    constexpr auto& inverseTint = prop::of<&lkLog::flashInverseTint, &lkLog::setFlashInverseTint>;
    TweenVars from(brightness, 1.99), to(brightness, 1);
    if (look.useTints) {
        from.with(inverseTint, 1);
        to.with(inverseTint, 0);
    }
    tweenFromTo(0.4, from, to);
}

void lkLog::setFlashBrightness(double brightness) {
    _flashBrightness = brightness;
    paintFlash();
}

void lkLog::setFlashInverseTint(double share) {
    _flashInverseTint = share;
    paintFlash();
}

void lkLog::paintFlash() {
    const double lift = std::clamp(_flashBrightness - 1, 0.0, 1.0);
    if (look.useTints) {
        const std::uint32_t tint = mixed(look.backgroundColor, ~look.backgroundColor, _flashInverseTint);
        _backgroundInput->sprite().setTint(host::Tint{mixed(tint, 0xFFFFFF, lift)});
    } else {
        _backgroundInput->sprite().setTint(host::Tint{0xFFFFFF, lift});
    }
}

void lkLog::onKeyDown(host::KeyEvent& event) {
    const bool repeated = !_heldKeys.insert(event.code).second;
    if (repeated && ignoresRepeat(event.code)) return;

    if (isBackquote(event.code)) {
        toggleOpen();
        // On some keyboards this key types a character that the input would admit.
        event.preventDefault();
    } else if (isFocused()) {
        if (handleKey(event.code)) event.preventDefault();
    } else if (_open && isHeld(key::tab)) {
        gainFocus();
        event.preventDefault();
    }
    if (isFocused()) event.stopLaterListeners();
}

bool lkLog::handleKey(unsigned pressed) {
    if (pressed == key::enter && !_input->text().empty()) {
        enterCommand();
    } else if (isHeld(key::up) || isHeld(key::down)) {
        setCommandHistoryIndex(_commandHistoryIndex + (isHeld(key::up) ? -1 : 1));
    } else if (isHeld(key::pageUp) || (isHeld(key::control) && isHeld('P'))) {
        _view->scrollBy(-scrollSpeed);
    } else if (isHeld(key::pageDown) || (isHeld(key::control) && isHeld('N'))) {
        _view->scrollBy(scrollSpeed);
    } else {
        return isHeld(key::tab);
    }
    return true;
}

void lkLog::enterCommand() {
    const std::string line = _input->text();
    _input->setText("");
    const std::string reply = lkCommandManager::performCommand(line).value_or("");
    addLine(fmt::format("{0}\n{1}\n{2}\n{1}", line, std::string(48, '-'), reply));
    _commandHistory.push_back(line);
    _commandHistoryIndex = static_cast<int>(_commandHistory.size());
}

void lkLog::setCommandHistoryIndex(int index) {
    if (_commandHistory.empty()) return;
    _commandHistoryIndex = std::clamp(index, 0, static_cast<int>(_commandHistory.size()) - 1);
    _input->setText(_commandHistory[_commandHistoryIndex]);
    _input->field().select(_input->field().length(), _input->field().length());
}

} // namespace lumenkit
