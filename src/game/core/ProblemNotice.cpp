/*
 * Collects problem messages and shows them in a panel over a dimmed scene. Both ways in, add() and
 * addFatal(), log the message and pass it to show(), which appends it to the list and has draw()
 * rebuild the whole picture. A scene resize also leads to draw(), so the only thing kept from one
 * drawing to the next is the view to be replaced. A tap releases the notice unless a fatal problem
 * has been added.
 */
#include "game/core/ProblemNotice.h"

#include "game/core/PreLauncher.h"
#include "game/core/Skin.h"
#include "host/display/Sprite.h"
#include "host/display/TextField.h"
#include "lumenkit/render/lkScene.h"

namespace game {
namespace {

constexpr std::string_view layerName = "PROBLEM_LAYER";
constexpr std::size_t mostShown = 4;
constexpr double panelWidth = 560;
constexpr double padding = 32;

/// Hangs a paragraph below `y` in the panel, and answers where the next one starts.
double addParagraph(host::Sprite& panel, double y, std::string_view text, const host::TextStyle& style) {
    const auto field = std::make_shared<host::TextField>();
    host::FieldOptions options;
    options.wordWrap = true;
    options.selectable = false;
    field->setOptions(options);
    field->setStyle(style);
    field->setWidth(panelWidth - 2 * padding);
    field->setText(text);
    // The text wraps, so its height can be measured only once the style, the width and the text
    // are set.
    field->setHeight(field->textSize().height + 2 * host::TextField::gutter);
    field->setX(padding);
    field->setY(y);
    panel.addChild(field);
    return y + field->height() + padding * 0.6;
}

host::TextStyle style(double size, std::uint32_t color, bool bold = false) {
    host::TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.align = host::TextAlign::center;
    return style;
}

} // namespace

std::string unusable(std::string_view file, std::string_view reason) {
    return fmt::format("{} cannot be used: {}", file, reason);
}

void ProblemNotice::declare(Type<ProblemNotice>& type) {
    type.listen(msg::sceneResize, &ProblemNotice::draw);
    type.on(hook::onClick, &ProblemNotice::dismiss);
}

void ProblemNotice::onCreate() {
    // The layer must exist before the transform can attach to it by name.
    lk::scene().addLayer(layerName, PreLauncher::LAYER_WEIGHT + 1).enableInput();
    transform().attach(layerName).enableInput();
    // Not an action: the tap must work whatever holds the permissions.
    create<lkClickable>().setup(transform()).click();
}

void ProblemNotice::add(const lkElement& finder, std::string_view message) {
    finder.logError(message);
    show(message);
}

void ProblemNotice::addFatal(const lkElement& finder, std::string_view message) {
    // Set before add(), because the drawing it leads to picks the title and the advice by this
    // flag. Nothing sets it back, so ordinary problems added later still appear under the fatal
    // title.
    _fatal = true;
    add(finder, message);
}

void ProblemNotice::show(std::string_view message) {
    _messages.emplace_back(message);
    draw();
}

void ProblemNotice::draw() {
    const auto panel = std::make_shared<host::Sprite>();
    const std::string_view title = _fatal ? "The game can't start" : "Something is wrong";
    double y = addParagraph(*panel, padding, title, style(36, Skin::DARK_DAMPEN_COLOR, true));
    const host::TextStyle body = style(24, Skin::BROWN_DARK_TEXT_COLOR);
    for (std::size_t i = 0; i < std::min(_messages.size(), mostShown); ++i) {
        y = addParagraph(*panel, y, _messages[i], body);
    }
    // With six messages, four are shown and this line reads "... and 2 more."
    if (_messages.size() > mostShown) {
        y = addParagraph(*panel, y, fmt::format("... and {} more.", _messages.size() - mostShown), body);
    }
    const std::string_view advice = _fatal ? "Your progress is safe." : "Tap to continue";
    y = addParagraph(*panel, y, advice, style(20, Skin::BROWN_LIGHT_TEXT_COLOR, true));

    // The last paragraph has already left a gap of 0.6 padding below it, so 0.4 more makes the
    // bottom margin equal the top one: 19.2 + 12.8 = 32.
    const double panelHeight = y + padding * 0.4;
    panel->graphics().beginFill({Skin::BEIGE_TEXT_COLOR});
    panel->graphics().drawRoundedRect({0, 0, panelWidth, panelHeight}, 24);

    // The layout is in design units, and the transform scales it at the end. A scene of 1280 by
    // 1920 gives a scale of 2 and a height of 960, so a panel 400 high sits at y = (960 - 400) / 2
    // = 280.
    const double scale = lk::scene().width() / Skin::DESIGN_WIDTH;
    const double height = lk::scene().height() / scale;
    panel->setX((Skin::DESIGN_WIDTH - panelWidth) / 2);
    // A panel taller than the scene starts at the top edge, which keeps its title in view.
    panel->setY(std::max((height - panelHeight) / 2, 0.0));

    // Without this, each redraw would stack another dimming sheet and panel on the last.
    if (_view) _view->removeFromParent();
    _view = std::make_shared<host::Sprite>();
    _view->graphics().beginFill({0x000000, 0.65});
    _view->graphics().drawRect({0, 0, Skin::DESIGN_WIDTH, height});
    _view->addChild(panel);
    static_cast<host::Container&>(*transform().content()).addChild(_view);
    transform().setScale(scale);
}

void ProblemNotice::dismiss() {
    if (!_fatal) release();
}

} // namespace game
