#pragma once

#include "host/display/TextField.h"
#include "lumenkit/render/lkTextFormat.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {

/// The characters from `start` up to `end`; -1 stands for that end of the text.
struct lkTextColorSpan {
    std::uint32_t color = 0;
    int start = -1;
    int end = -1;
};

/// A text of the classic tree, with coloured ranges that outlast changes of the text.
class lkTextNode final : public Chained<lkTextNode, lkSceneNode> {
public:
    static inline const lkTextFormat defaultFormat;

    lkTextNode& setup(std::string_view text, const lkTextFormat& format = defaultFormat);
    /// Throws before `setup`.
    host::TextField& field() const;
    void setFormat(const lkTextFormat& format);

    std::string text() const { return field().text(); }
    void setText(std::string_view text);
    void appendText(std::string_view text);
    void setHtmlText(std::string_view markup) { field().setMarkup(markup); }

    double fontSize() const { return field().style().size; }
    /// Rounds to whole points.
    void setFontSize(double size);
    void setFont(std::string_view font);
    void setAlign(std::string_view align);
    void setColor(std::uint32_t color) override;

    void colorSubstring(std::uint32_t color, int start = -1, int end = -1);
    void refreshColorSpans();

    /// Names the left edge, the middle or the right edge, whichever the field is anchored by. The text stays plain
    /// until the next `refresh`.
    void setX(double x) override;
    void refresh() override;

    /// The app embeds no fonts for the classic tree, so this names whichever is in use.
    void embedTest() const;
    void antiAliasForAnimation(double sharpness = 0, double thickness = 0);
    void antiAliasForReadability(double sharpness = 0, double thickness = 0);

    double textWidth() const { return field().textSize().width; }
    double textHeight() const { return field().textSize().height; }
    /// Of the first line.
    host::LineMetrics metrics() const { return field().firstLineMetrics(); }
    double lineWidth() const { return metrics().width; }
    double lineHeight() const { return metrics().height - leading(); }
    double ascent() const { return metrics().ascent; }
    double descent() const { return metrics().descent; }
    double leading() const { return metrics().leading; }
    double gutter() const { return 2 * fontSize() / 12; }

private:
    void place() override;
    void cleanUp() override;
    void prepareFromTemplate(const host::Xml& entry) override;

    template <class Field>
    void restyle(Field host::TextStyle::*field, Field value);
    void setAntiAlias(host::AntiAlias antiAlias);
    void applySpan(const lkTextColorSpan& span);

    std::vector<lkTextColorSpan> _colorSpans;
};

} // namespace lumenkit
