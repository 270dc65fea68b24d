/*
 * Measures text and turns it into SVG outlines with Pango and cairo. A single Typesetter keeps a
 * layout per face at the master size, and Typeface scales the results to its own size. Both width
 * and outline take the typesetter's mutex, put their text into the shared layout and read it
 * before letting go. The face is looked up at its first use there, and a missing one throws.
 */
#include "bake/art/Typeface.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "bake/art/Owned.h"

namespace bake {
namespace {

/// Text is set this large and scaled down, so that rounding inside Pango and cairo does not show.
constexpr double masterSize = 512;

using Description = Owned<PangoFontDescription, pango_font_description_free>;

/// One layout for each face. Pango's objects are not for sharing between threads, so users hold the mutex.
class Typesetter {
public:
    // Built on first use, which C++ makes safe across threads, so this call needs no lock; set()
    // does.
    static Typesetter& shared() {
        static Typesetter typesetter;
        return typesetter;
    }

    // The layout stays owned by the map, and the next call for the same face replaces its text, so
    // the caller must finish with it while holding the mutex.
    PangoLayout* set(const std::string& face, const std::string& text) {
        auto& layout = _layouts[face];
        if (!layout) layout = makeLayout(face);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        return layout.get();
    }

    std::mutex mutex;

private:
    // With hinting off, advances and shapes stay proportional to the size, which scaling down from
    // the master size relies on.
    Typesetter() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options.get());
    }

    Owned<PangoLayout, g_object_unref> makeLayout(const std::string& face) const {
        const Description wanted(pango_font_description_from_string(face.c_str()));
        // An absolute size does not depend on the resolution, and it overrides a size given in the
        // face's name.
        pango_font_description_set_absolute_size(wanted.get(), masterSize * PANGO_SCALE);
        const char* family = pango_font_description_get_family(wanted.get());
        // Pango answers with the nearest font it has, so the family it found must be compared with
        // the one asked for.
        const Owned<PangoFont, g_object_unref> font(pango_context_load_font(_context.get(), wanted.get()));
        const Description found(font ? pango_font_describe(font.get()) : nullptr);
        if (!family || !found || g_ascii_strcasecmp(family, pango_font_description_get_family(found.get())) != 0) {
            throw std::runtime_error(fmt::format("the typeface '{}' is not installed", face));
        }

        Owned<PangoLayout, g_object_unref> layout(pango_layout_new(_context.get()));
        pango_layout_set_font_description(layout.get(), wanted.get());
        // A bitmap font has no ligatures, and one would pass for a kerning pair.
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga 0, clig 0, calt 0"));
        pango_layout_set_attributes(layout.get(), attributes.get());
        return layout;
    }

    Owned<PangoFontMap, g_object_unref> _fonts{pango_cairo_font_map_new()};
    // Must be declared after _fonts, from which it is created.
    Owned<PangoContext, g_object_unref> _context{pango_font_map_create_context(_fonts.get())};
    std::map<std::string, Owned<PangoLayout, g_object_unref>> _layouts;
};

// Writes cairo's path as SVG commands. An element is a header followed by its points, and its
// length counts both: a curve has length 4, giving "C" and three pairs of numbers.
std::string pathData(const cairo_path_t& path) {
    std::string data;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        // cairo numbers its elements move, line, curve, close, in the order of these letters.
        data += "MLCZ"[path.data[i].header.type];
        for (int point = i + 1; point < i + path.data[i].header.length; ++point) {
            data += fmt::format("{:.2f} {:.2f} ", path.data[point].point.x, path.data[point].point.y);
        }
    }
    return data;
}

} // namespace

std::vector<Character> charactersOf(const std::string& utf8) {
    // The steps below rely on valid UTF-8, so this check must come first.
    if (!g_utf8_validate(utf8.c_str(), -1, nullptr)) throw std::runtime_error("the text is not UTF-8");
    std::vector<Character> characters;
    for (const char* at = utf8.c_str(); *at;) {
        const char* next = g_utf8_find_next_char(at, nullptr);
        characters.push_back({g_utf8_get_char(at), std::string(at, next)});
        at = next;
    }
    return characters;
}

Typeface::Typeface(std::string name, double size) : _name(std::move(name)), _scale(size / masterSize) {
    // Written this way round, the test also turns away NaN.
    if (!(size > 0)) throw std::runtime_error("a text's size must be above 0");
}

double Typeface::width(const std::string& text) const {
    const std::scoped_lock lock(Typesetter::shared().mutex);
    int width = 0;
    pango_layout_get_size(Typesetter::shared().set(_name, text), &width, nullptr);
    // Pango counts 1024 units to a pixel: at size 16 the scale is 1/32, so 524288 units are 512
    // pixels at master size and give 16.
    return _scale * width / PANGO_SCALE;
}

Typeface::Outline Typeface::outline(const std::string& text, double x) const {
    // Unbounded, as cairo drops the glyphs that lie far outside a surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    {
        // The lock covers just the shared layout; from here on the path belongs to this call's own
        // pen. Only the first line of the text is drawn.
        const std::scoped_lock lock(Typesetter::shared().mutex);
        pango_cairo_layout_line_path(pen.get(),
                                     pango_layout_get_line_readonly(Typesetter::shared().set(_name, text), 0));
    }
    // The path is read back in user space, so this shrinks and moves it.
    cairo_scale(pen.get(), 1 / _scale, 1 / _scale);
    // Coming after the scaling, the shift is in final units: at size 16 a point at 512 reads back
    // as 16 + x.
    cairo_translate(pen.get(), -x, 0);

    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(pen.get()));
    Outline outline{pathData(*path)};
    cairo_path_extents(pen.get(), &outline.left, &outline.top, &outline.right, &outline.bottom);
    return outline;
}

} // namespace bake
