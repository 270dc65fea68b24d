/*
 * Builds a modal card on the stage out of rows stacked from the top down. The constructor hangs
 * the card on a backdrop over the stage and listens for keys and resizes. The add methods then
 * append rows through addRow, which tracks the content height and has layOut scale and centre the
 * card again. Listeners on the stage and backdrop last as long as the dialog, while those on the
 * rows go with clear(). Rows use card units, 480 across, and the card's scale fits them to the
 * stage.
 */
#include "host/services/standin/Dialog.h"

#include "host/display/BitmapView.h"
#include "host/display/text/Characters.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

// The stage width in card units. The card takes 480 + 2 * 36 = 552 of it, which leaves 44 on
// either side when the width decides the scale.
constexpr double layoutWidth = 640;
constexpr double padding = 36;
constexpr double gap = 18;
constexpr double controlHeight = 68;
constexpr int beforeTheGame = 1'000'000;

std::shared_ptr<TextField> makeText(const std::string& text, const TextStyle& style, const FieldOptions& options) {
    auto field = std::make_shared<TextField>();
    field->setOptions(options);
    field->setStyle(style);
    field->setText(text);
    return field;
}

// The field gets the height of one line plus both gutters, centred on the rect: 30 high in a 68
// high row at y 0 gives y = 34 - 15 = 19.
void placeLine(TextField& field, const Rect& rect) {
    const double height = field.firstLineMetrics().height + 2 * TextField::gutter;
    field.setWidth(rect.width);
    field.setHeight(height);
    field.setX(rect.x);
    field.setY(rect.center().y - height / 2);
}

} // namespace

void drawBox(Sprite& sprite, const Rect& rect, std::uint32_t fill, std::uint32_t edge) {
    Graphics& graphics = sprite.graphics();
    graphics.setLineStyle(LineStyle{.thickness = 2, .paint = {edge}});
    graphics.beginFill({fill});
    graphics.drawRoundedRect(rect, std::min(24.0, rect.height / 5));
    graphics.endFill();
}

TextField& addLabel(Container& parent, const Rect& rect, const std::string& text, const TextStyle& style) {
    constexpr std::size_t longestThatCouldFit = 100;
    // Cuts by code points, so that no UTF-8 sequence is split, and bounds the loop below, which
    // measures the text again after each character it drops.
    std::u32string shown = fromUtf8(text).substr(0, longestThatCouldFit);
    const auto label = makeText(toUtf8(shown), style, {.selectable = false});
    // The ellipsis stays out of `shown`, so each pass drops a real character. With none left the
    // loop ends and the label is the ellipsis alone.
    while (!shown.empty() && label->textSize().width > rect.width - 2 * TextField::gutter) {
        shown.pop_back();
        label->setText(toUtf8(shown + U'…'));
    }
    placeLine(*label, rect);
    parent.addChild(label);
    return *label;
}

Connection makeClickable(Sprite& sprite, std::function<void()> clicked) {
    sprite.setPointerChildren(false);
    sprite.setCursor(Cursor::hand);
    return sprite.on(PointerEventType::click).connect([clicked = std::move(clicked)](PointerEvent& event) {
        // Comes before clicked(), which may destroy the dialog and this sprite with it.
        event.stopPropagation();
        clicked();
    });
}

Dialog::Dialog(Stage& stage, std::function<void()> cancelled) : _stage(stage) {
    _backdrop->addChild(_card);
    stage.addChild(_backdrop);
    stage.setFocus(nullptr);

    // A release still gets through, so that a drag begun before the dialog can end.
    for (const auto type : {PointerEventType::down, PointerEventType::click, PointerEventType::wheel}) {
        _stageListeners.push_back(_backdrop->on(type).connect(&PointerEvent::stopPropagation));
    }
    const auto onKey = [this, cancelled = std::move(cancelled)](KeyEvent& event) {
        // Dialogs may lie on top of each other, each with this listener. One that is not the
        // stage's last child leaves the key to the one above.
        if (_stage.children().back() != _backdrop) return;
        event.stopLaterListeners();
        if (event.code != key::back) return keyPressed.emit(event.code);
        event.preventDefault();
        cancelled();
    };
    _stageListeners.push_back(stage.keyDown.connect(onKey, beforeTheGame));
    _stageListeners.push_back(stage.resize.connect([this] { layOut(); }));
    layOut();
}

Dialog::~Dialog() { _backdrop->removeFromParent(); }

void Dialog::clear() {
    // Listeners go before the rows, as some hold plain references to a row or to the field in it.
    _contentListeners.clear();
    _card->removeChildren();
    _contentHeight = 0;
}

void Dialog::addTitle(const std::string& text) {
    addParagraph(text, {.size = 34, .color = palette::ink, .align = TextAlign::center, .bold = true});
}

TextField& Dialog::addText(const std::string& text) {
    return addParagraph(text, {.size = 23, .color = palette::quiet, .align = TextAlign::center, .leading = 4});
}

TextField& Dialog::addField(const std::string& caption, FieldOptions options) {
    constexpr double captionHeight = 28;
    constexpr double inset = 14;
    addLabel(addRow(captionHeight, gap), {0, 0, contentWidth, captionHeight}, caption,
             {.size = 21, .color = palette::ink, .bold = true});

    Sprite& row = addRow(controlHeight, 4);
    options.editable = true;
    const auto field = makeText("", {.size = 26, .color = palette::ink}, options);
    placeLine(*field, {inset, 0, contentWidth - 2 * inset, controlHeight});
    row.addChild(field);

    // Starts from an empty drawing, since drawBox adds to what is there and old edges would pile
    // up with each change of focus.
    const auto frame = [&row](std::uint32_t edge) {
        row.graphics().clear();
        drawBox(row, {0, 0, contentWidth, controlHeight}, palette::white, edge);
    };
    frame(palette::line);
    _contentListeners.push_back(field->focusIn.connect([frame] { frame(palette::accent); }));
    _contentListeners.push_back(field->focusOut.connect([frame] { frame(palette::line); }));
    // The field is inset and one line high, so the row catches presses on the rest of the frame
    // and passes the focus on.
    _contentListeners.push_back(
        row.on(PointerEventType::down).connect([this, &input = *field](PointerEvent&) { _stage.setFocus(&input); }));
    return *field;
}

void Dialog::addPicture(std::shared_ptr<const Bitmap> picture) {
    // The longer side becomes 480: a picture of 480 by 960 is scaled by 0.5 to 240 by 480 and
    // placed at x = 120. Smaller pictures are enlarged the same way.
    const double scale = contentWidth / std::max(picture->width(), picture->height());
    const Rect place{(contentWidth - picture->width() * scale) / 2, 0, picture->width() * scale,
                     picture->height() * scale};
    const auto view = std::make_shared<BitmapView>(std::move(picture), true);
    view->setX(place.x);
    view->setScaleX(scale);
    view->setScaleY(scale);
    // The mask shares the row with the view, so both keep the same coordinates when the card is
    // scaled.
    const auto corners = std::make_shared<Sprite>();
    drawBox(*corners, place, palette::white, palette::white);

    Sprite& row = addRow(place.height, gap);
    row.addChild(view);
    row.addChild(corners);
    view->setMask(corners);
}

void Dialog::addButtons(const std::vector<Button>& buttons) {
    Sprite& row = addRow(controlHeight, gap);
    // The extra gap makes the row come out even: two buttons have a pitch of 498 / 2 = 249 and a
    // width of 231, so the second runs from 249 to 480.
    const double pitch = (contentWidth + gap) / static_cast<double>(buttons.size());
    Rect place{0, 0, pitch - gap, controlHeight};
    for (const Button& button : buttons) {
        const auto sprite = std::make_shared<Sprite>();
        const std::uint32_t fill = button.primary ? palette::accent : palette::tint;
        drawBox(*sprite, place, fill, fill);
        addLabel(*sprite, place, button.label,
                 {.size = 23,
                  .color = button.primary ? palette::white : palette::ink,
                  .align = TextAlign::center,
                  .bold = true});
        _contentListeners.push_back(makeClickable(*sprite, button.clicked));
        row.addChild(sprite);
        place.x += pitch;
    }
}

// Draws the state it is given and does not change it on a click. The caller has to rebuild the
// rows to show a new one.
void Dialog::addCheckRow(const std::string& label, bool checked, std::function<void()> clicked) {
    constexpr Rect box{16, 17, 34, 34};
    constexpr double labelLeft = 66;
    Sprite& row = addRow(controlHeight, 10);
    const std::uint32_t edge = checked ? palette::accent : palette::line;
    drawBox(row, {0, 0, contentWidth, controlHeight}, palette::white, edge);
    drawBox(row, box, checked ? palette::accent : palette::white, edge);
    if (checked) {
        row.graphics().setLineStyle(LineStyle{.thickness = 4, .paint = {palette::white}});
        row.graphics().moveTo(box.center() + Point{-9, 0});
        row.graphics().lineTo(box.center() + Point{-3, 7});
        row.graphics().lineTo(box.center() + Point{9, -7});
    }
    addLabel(row, {labelLeft, 0, contentWidth - labelLeft - box.x, controlHeight}, label,
             {.size = 25, .color = palette::ink});
    _contentListeners.push_back(makeClickable(row, std::move(clicked)));
}

TextField& Dialog::addParagraph(const std::string& text, const TextStyle& style) {
    const auto field = makeText(text, style, {.wordWrap = true, .selectable = false});
    // Wrapping depends on the width, so it is set before the text is measured. The height is taken
    // once, and a later change of text does not move the rows below.
    field->setWidth(contentWidth);
    field->setHeight(field->textSize().height + style.leading + 2 * TextField::gutter);
    addRow(field->height(), gap).addChild(field);
    return *field;
}

Sprite& Dialog::addRow(double height, double gapAbove) {
    const auto row = std::make_shared<Sprite>();
    // The first row ignores gapAbove. If it is 68 high, a second of 68 with a gap of 18 lands at
    // 86 and brings the content height to 154.
    row->setY(_card->children().empty() ? 0 : _contentHeight + gapAbove);
    _contentHeight = row->y() + height;
    _card->addChild(row);
    layOut();
    return *row;
}

void Dialog::layOut() {
    const Size stage = _stage.size();
    _backdrop->graphics().clear();
    _backdrop->graphics().beginFill({0x0B1318, 0.7});
    // A little over, as a scaled stage need not end on a whole pixel.
    _backdrop->graphics().drawRect({0, 0, stage.width + padding, stage.height + padding});
    _backdrop->graphics().endFill();

    // The padding lies at negative coordinates, so that rows can start at 0, 0.
    const Rect card{-padding, -padding, contentWidth + 2 * padding, _contentHeight + 2 * padding};
    _card->graphics().clear();
    drawBox(*_card, card, palette::paper, palette::paper);
    // The tighter side wins. With 400 of content the card is 472 high and is allowed 508, so a
    // stage of 1280 by 762 gives min(2, 1.5) = 1.5, and x becomes 640 - 240 * 1.5 = 280.
    const double scale = std::min(stage.width / layoutWidth, stage.height / (card.height + padding));
    _card->setScaleX(scale);
    _card->setScaleY(scale);
    _card->setX(std::round(stage.width / 2 - card.center().x * scale));
    _card->setY(std::round(stage.height / 2 - card.center().y * scale));
}

} // namespace host
