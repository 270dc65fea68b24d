/*
 * Draws PNG pictures from SVG text with librsvg and cairo. A portrait fills the named gaps of one
 * template with colours and a hairdo chosen by remainders of the account id, so nothing about a
 * face has to be stored. The advertisement is a fixed drawing. Both end in the same function,
 * which paints straight into the memory of a bitmap and then encodes that bitmap.
 */
#include "services/server/Pictures.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "host/runtime/PictureCodec.h"

namespace services {
namespace {

// The counts differ, so the combinations take long to repeat.
constexpr std::array backdrops{"#6EC6E8", "#F7B64B", "#8FD17A", "#F08FA8", "#A99BEA", "#5FD0BC", "#F58B63"};
// With 7 backdrops, 8 shirts, 3 skins, 5 hair colours and 4 hairdos, a look comes back after 840
// ids. As 4 divides 8, a given shirt always comes with the same hairdo.
constexpr std::array shirts{"#2F5F9E", "#B8403F", "#2E7D5B", "#6B45A3", "#F4E8D0", "#34424D", "#D97B1E", "#1F8A99"};
constexpr std::array skins{"#FBD5B5", "#B9784B", "#EDB98A"};
// Adding, removing or reordering entries in these lists changes the faces that existing accounts
// already have.
constexpr std::array hairColours{"#4A2C1A", "#D9772B", "#23202B", "#E9C25B", "#8A4A2B"};

// Outlines as SVG path data in the 100 by 100 space of the portrait. `back` is painted before the
// head and `front` after it, both in the same hair colour.
struct Hairdo {
    const char* back;
    const char* front;
};
constexpr std::array hairdos{
    Hairdo{"M22 48C18 8 82 8 78 48C78 62 84 72 80 80H20C16 72 22 62 22 48Z",
           "M26 48C22 14 78 14 74 48C66 44 56 36 52 28C46 38 36 44 26 48Z"},
    Hairdo{"M26 50C18 10 82 10 74 50Z",
           "M27 46C22 30 28 22 33 20L31 12L42 16L47 7L54 15L65 10L65 19C74 23 78 33 73 46"
           "C70 38 67 34 64 32C54 37 42 37 35 33C31 36 29 40 27 46Z"},
    Hairdo{"M38 20C34 2 66 2 62 20C76 26 78 40 74 52H26C22 40 24 26 38 20Z",
           "M27 47C24 14 76 14 73 47C70 38 60 33 50 27C40 33 30 38 27 47Z"},
    Hairdo{"M24 58C12 54 12 42 18 37C13 26 22 16 30 17C33 7 45 6 50 10C56 5 68 8 70 17C80 16 87 27 82 37C89 43 87 55 "
           "76 58Z",
           "M27 44C22 14 78 14 73 44C69 42 66 38 66 34C60 38 53 36 50 32C46 37 39 37 34 34C34 38 31 42 27 44Z"},
};

// A format string for fmt, so a literal brace added here must be doubled. Elements paint in the
// order they stand: back hair, shirt, skin, front hair, then the features of the face.
constexpr const char* portrait = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<rect width="100" height="100" fill="{backdrop}"/><circle cx="50" cy="52" r="44" fill="#fff" opacity=".25"/>
<g stroke="#38241C" stroke-width="1.8" stroke-linejoin="round" stroke-linecap="round">
<path d="{back}" fill="{hair}"/><path d="M14 104C14 84 30 79 50 79S86 84 86 104Z" fill="{shirt}"/>
<g fill="{skin}"><path d="M42 68V80C45 87 55 87 58 80V68Z"/><circle cx="27" cy="52" r="5"/><circle cx="73" cy="52" r="5"/>
<path d="M28 44C28 18 72 18 72 44C73 64 63 75 50 75S27 64 28 44Z"/></g><path d="{front}" fill="{hair}"/>
<path d="M42 62Q50 64 58 62C57 71 43 71 42 62Z" fill="#fff"/><path d="M48 56Q50 58 52 56" fill="none"/></g>
<g fill="#38241C"><ellipse cx="40" cy="50" rx="3" ry="4"/><ellipse cx="60" cy="50" rx="3" ry="4"/></g>
<g fill="#fff"><circle cx="39" cy="48.5" r="1.2"/><circle cx="59" cy="48.5" r="1.2"/></g>
<g fill="#F0605A" opacity=".35"><ellipse cx="35" cy="59" rx="4" ry="2.6"/><ellipse cx="65" cy="59" rx="4" ry="2.6"/></g>
</svg>)svg";

// The same 6:5 shape as the 240 by 200 view box of the drawing, which is thus scaled by exactly 3
// and leaves no empty margin.
constexpr int adWidth = 720;
constexpr int adHeight = 600;
// Used as it is, without formatting, so braces would need no doubling here. The second and third
// cloud reuse the first through its id.
constexpr const char* houseAd = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 200">
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7CC8EA"/><stop offset="1" stop-color="#FDE3D2"/></linearGradient>
<rect width="240" height="200" fill="url(#sky)"/><circle cx="120" cy="88" r="78" fill="#fff" opacity=".22"/>
<g fill="#fff"><path id="cloud" d="M6 62C-2 50 12 42 19 46C22 32 44 32 47 46C60 42 68 56 60 62Z"/>
<use href="#cloud" x="176" y="42"/><use href="#cloud" transform="translate(186 4) scale(.55)" opacity=".8"/>
<path d="M0 200V172C12 156 34 160 40 174C54 164 72 172 74 186C96 178 140 180 160 188C164 168 188 164 198 174
C206 156 230 156 240 168V200Z"/></g>
<g stroke="#6D5541" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round">
<path d="M88 112L104 152M152 112L136 152M120 116V152" fill="none" stroke-width="1.6"/>
<path d="M74 80L86 120Q120 131 154 120L166 80Z" fill="#E9B872"/>
<path d="M92 90L99 123M111 92L113 125M129 92L127 125M148 90L141 123" fill="none" stroke="#B98447"/>
<path d="M72 88C56 82 60 62 76 60C72 44 88 36 99 38C102 22 138 22 141 38C152 36 168 44 164 60C180 62 184 82 168 88
C162 98 150 96 146 91C140 102 126 101 120 93C114 101 100 102 94 91C90 96 78 98 72 88Z" fill="#F79BB5"/>
<path d="M76 60Q112 74 150 62M99 38Q114 49 134 43" fill="none" stroke="#D9698C"/>
<path d="M70 72Q72 67 79 67M84 51Q87 45 95 45" fill="none" stroke="#FFE3EB" stroke-width="3.4"/>
<path d="M121 14Q123 6 131 5" fill="none"/><circle cx="120" cy="21" r="9" fill="#E0403F"/>
<path d="M98 150H142C142 168 134 173 120 173S98 168 98 150Z" fill="#F4E8D0"/>
<rect x="94" y="146" width="52" height="8" rx="4" fill="#D9A441"/>
<g fill="#7CC8EA" stroke-width="1.8"><circle cx="111" cy="162" r="3.6"/><circle cx="129" cy="162" r="3.6"/></g></g>
<circle cx="117" cy="18" r="2.4" fill="#fff" opacity=".8"/>
<g stroke-width="3" stroke-linecap="round"><path d="M92 76l5 3M138 52l5-3M156 76l4-4" stroke="#FFF3B0"/>
<path d="M110 56l5 1M130 80l5 2M80 81l3-3" stroke="#6FD0C0"/><path d="M112 81l4-3M126 57l3-3M150 69l1 0" stroke="#fff"/></g>
</svg>)svg";

// Scales the drawing to the given pixels and throws when it cannot be parsed or painted.
std::string renderPng(std::string_view svg, int width, int height) {
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
    // Declared before the surface and the context, so that it is destroyed after them: cairo draws
    // into these pixels without owning them. The stride of `width * 4` needs rows that follow each
    // other without padding.
    host::Bitmap bitmap(width, height);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A failed parse left a null document, which is caught here before it is used.
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, nullptr)) {
        throw std::runtime_error("cannot draw a picture");
    }
    // Cairo may hold drawing back until a flush, and the encoder reads the pixels behind its back.
    cairo_surface_flush(surface.get());
    return host::encodePng(bitmap);
}

} // namespace

// Account 1001 gets backdrop 0, shirt 1, skin 2, hair colour 1 and hairdo 1, counted from 0. For
// 1002 each index moves on by one or wraps to 0, so neighbours differ in every part.
std::string portraitPng(int accountId, int size) {
    // The size is unsigned, so the remainder is unsigned too and stays a valid index for any id.
    const auto pick = [&](const auto& choices) { return choices[accountId % choices.size()]; };
    const Hairdo hairdo = pick(hairdos);
    return renderPng(fmt::format(portrait, fmt::arg("backdrop", pick(backdrops)), fmt::arg("shirt", pick(shirts)),
                                 fmt::arg("skin", pick(skins)), fmt::arg("hair", pick(hairColours)),
                                 fmt::arg("back", hairdo.back), fmt::arg("front", hairdo.front)),
                     size, size);
}

std::string houseAdPng() { return renderPng(houseAd, adWidth, adHeight); }

} // namespace services
