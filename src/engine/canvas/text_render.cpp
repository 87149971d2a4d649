/*
 * Turns a UTF-8 string with optional tags into placed runs of glyphs, and those into a
 * premultiplied RGBA bitmap. Lay runs the first half: ParseRich cuts the text into spans of one
 * style, Segment cuts the spans into measured pieces of one font, and Lay joins pieces into words
 * and lines and places them. FitPixelSize repeats Lay at different sizes, and Rasterize draws a
 * finished Layout. Measuring and drawing share one FontLibrary, which caches open fonts, font
 * choices and widths. If a font file cannot be read, layouts and bitmaps come out empty.
 */
#include "engine/canvas/text_render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/asset_path.h"
#include "engine/core/run_state.h"

namespace engine::text {

namespace {

// The order must match the Face enum, because Handle uses the face's value as the index into the
// loaded bytes.
constexpr const char* kFontFiles[] = {"fonts/Dosis-ExtraBold.otf", "fonts/wqy-microhei.ttc",
                                      "fonts/NotoColorEmoji.ttf"};
// The emoji font has one bitmap strike, 136 x 128; it is scaled to the line.
constexpr float kEmojiStrikeHeight = 128;
// Best fit tries this many sizes at most; the search halves the range each time.
constexpr size_t kMaxHandles = 96;
constexpr size_t kMaxMeasures = 20000;

// Owns the bytes of the three font files and the fonts opened from them. The fonts read from
// _bytes for as long as they are open, so those vectors must not change after the constructor.
class FontLibrary {
public:
    FontLibrary() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            std::fprintf(stderr, "warning: SDL_ttf would not start: %s\n", TTF_GetError());
            return;
        }
        // Kept apart from _available: when a font file is missing the library is unusable, but
        // SDL_ttf is running and the destructor still has to shut it down.
        _ttf = true;
        _available = true;
        for (int i = 0; i < 3; ++i) {
            const std::string path = AssetPath(kFontFiles[i]);
            std::ifstream in(path, std::ios::binary);
            _bytes[i].assign(std::istreambuf_iterator<char>(in), {});
            // A file that will not open reads as empty too. One missing font switches off the
            // whole library, since Handle then returns null for the other faces as well.
            if (_bytes[i].empty()) {
                std::fprintf(stderr, "warning: no font at %s; lay the assets beside the executable\n",
                             path.c_str());
                _available = false;
            }
        }
    }
    ~FontLibrary() {
        // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        DropHandles();
        if (_ttf) TTF_Quit();
    }
    // A copy would hold the same font pointers and close them a second time.
    FontLibrary(const FontLibrary&) = delete;

    bool Available() const { return _available; }

    // Returns the cached font for this face, size, weight and outline, opening it on first use.
    // The library keeps ownership. A returned pointer holds only until a later call that has to
    // open a font, since that call may close the whole cache; use it before asking for another.
    // Null means the fonts are missing or this one would not open.
    TTF_Font* Handle(Face face, int px, bool bold, int outline) {
        if (!_available) return nullptr;
        if (face == Face::Emoji) px = 0, bold = false, outline = 0;  // the strike index, not a size
        const auto key = std::tuple(face, px, bold, outline);
        if (auto it = _handles.find(key); it != _handles.end()) return it->second;
        // The whole cache goes at once rather than its oldest entry. FitPixelSize asks for new
        // sizes as it searches, so without a limit the number of open fonts would keep growing.
        if (_handles.size() >= kMaxHandles) DropHandles();
        const auto& bytes = _bytes[static_cast<int>(face)];
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw to SDL_ttf, which closes it even when opening fails. Sizes below 1 are
        // raised to 1, except for the emoji strike index 0.
        TTF_Font* font = TTF_OpenFontRW(rw, 1, std::max(px, face == Face::Emoji ? 0 : 1));
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        }
        // A failed open is stored as null too, so it is not tried again on each call until the
        // cache is dropped.
        _handles[key] = font;
        return font;
    }

    // Asks the fonts in the order Main, Cjk, Emoji and takes the first that has the character, so
    // a symbol found in both the main and the emoji font is drawn as text. A character that none
    // of them has falls back to Main; use Provides to tell that case apart. Size 32 is just a
    // handle to ask with, as the glyphs in a font do not depend on it.
    Face FaceOf(char32_t c) {
        if (auto it = _faces.find(c); it != _faces.end()) return it->second;
        Face face = Face::Main;
        if (TTF_Font* main = Handle(Face::Main, 32, false, 0); main && TTF_GlyphIsProvided32(main, c)) {
            face = Face::Main;
        } else if (TTF_Font* cjk = Handle(Face::Cjk, 32, false, 0); cjk && TTF_GlyphIsProvided32(cjk, c)) {
            face = Face::Cjk;
        } else if (TTF_Font* emoji = Handle(Face::Emoji, 0, false, 0);
                   emoji && TTF_GlyphIsProvided32(emoji, c)) {
            face = Face::Emoji;
        }
        _faces[c] = face;
        return face;
    }

    bool Provides(char32_t c) {
        for (const Face face : {Face::Main, Face::Cjk, Face::Emoji})
            if (TTF_Font* font = Handle(face, face == Face::Emoji ? 0 : 32, false, 0);
                font && TTF_GlyphIsProvided32(font, c))
                return true;
        return false;
    }

    bool EmojiHas(char32_t c) {
        TTF_Font* emoji = Handle(Face::Emoji, 0, false, 0);
        return emoji && TTF_GlyphIsProvided32(emoji, c);
    }

    /// Width in pixels of a run, emoji scaled to the line of the main font at px.
    float Measure(Face face, int px, bool bold, const std::string& utf8) {
        // The key joins whatever changes the width: bold "Hi" in the main font at 36 px gives
        // "0:36b:Hi". The pixel size matters for emoji as well, since their one strike is scaled
        // to the line.
        std::string key =
            std::to_string(static_cast<int>(face)) + ":" + std::to_string(px) + (bold ? "b:" : ":") + utf8;
        if (auto it = _measures.find(key); it != _measures.end()) return it->second;
        if (_measures.size() > kMaxMeasures) _measures.clear();
        int w = 0, h = 0;
        // Without a font, or when sizing fails, w keeps its 0 and the run measures as empty; Lay
        // later drops such pieces.
        if (TTF_Font* font = Handle(face, px, bold, 0)) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
        float width = static_cast<float>(w);
        if (face == Face::Emoji) width *= EmojiScale(px);
        _measures.emplace(std::move(key), width);
        return width;
    }

    // Factor from strike pixels to line pixels. With a line box of 32 px it is 32 / 128 = 0.25, so
    // a glyph 136 px wide takes 34 px.
    float EmojiScale(int px) { return LineBox(px) / kEmojiStrikeHeight; }

    /// Ascent plus descent of the main font at px.
    float LineBox(int px) {
        TTF_Font* main = Handle(Face::Main, px, false, 0);
        // SDL_ttf reports the descent as a negative number, so subtracting it adds the part below
        // the baseline.
        return main ? static_cast<float>(TTF_FontAscent(main) - TTF_FontDescent(main))
                    : static_cast<float>(px);
    }
    float Ascent(Face face, int px) {
        // Emoji stand in the line box of the main font, so they take its ascent and not that of
        // their own strike.
        if (face == Face::Emoji) face = Face::Main;
        TTF_Font* font = Handle(face, px, false, 0);
        return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(px);
    }
    float LineSkip(int px) {
        TTF_Font* main = Handle(Face::Main, px, false, 0);
        return main ? static_cast<float>(TTF_FontLineSkip(main)) : static_cast<float>(px);
    }

private:
    void DropHandles() {
        for (auto& [key, font] : _handles)
            if (font) TTF_CloseFont(font);
        _handles.clear();
    }

    bool _ttf = false;
    bool _available = false;
    std::vector<char> _bytes[3];
    std::map<std::tuple<Face, int, bool, int>, TTF_Font*> _handles;
    std::unordered_map<char32_t, Face> _faces;
    std::unordered_map<std::string, float> _measures;
};

FontLibrary& Fonts() {
    return RunState<FontLibrary>();
}

// --- UTF-8

char32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    if (c >= 0x80 && c < 0xC0) extra = 0;  // a stray continuation byte stands for itself
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    size_t k = i + 1;
    for (int n = 0; n < extra && k < s.size() && (byte(k) & 0xC0) == 0x80; ++n, ++k)
        cp = (cp << 6) | (byte(k) & 0x3F);
    i = k;
    return cp;
}

// Characters that modify the one before them: the zero-width joiner, variation selectors, the
// keycap mark, skin tones and tag characters. Segment appends them to the open piece whatever its
// font, and Unprovided does not report them.
bool Joins(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool RegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsWide(const Piece& p) {
    return p.face != Face::Main;
}

// --- Rich text

struct Span {
    std::string text;
    Color color;
    bool bold;
    float tagSize;  // from <size=N>, in the units of Style::tagScale; 0 for the base size
};

// Accepts exactly six or eight hex digits. The check comes first because Color::Hex reads bad
// digits as 0 and would turn a mistyped tag into a wrong colour; here it stays visible as text.
bool ParseHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    out = Color::Hex(hex);
    return true;
}

// Colours and sizes are stacks whose bottom entry is the base style and is not popped; bold is a
// depth, so nested <b> tags need as many closers. Tags that are unknown, malformed or close
// nothing stay in the text as written. The base colour gets alpha 1, while a tag with eight digits
// brings its own.
std::vector<Span> ParseRich(std::string_view text, const Style& style, bool rich) {
    std::vector<Span> spans;
    std::vector<Color> colors{Color(style.color.r, style.color.g, style.color.b, 1)};
    std::vector<float> sizes{0.f};
    int bold = 0;
    std::string current;
    // Runs before a change of style, so the text gathered so far keeps the old one: "a<b>c</b>"
    // gives a plain "a" and a bold "c". Empty runs make no span.
    auto flush = [&] {
        if (!current.empty()) spans.push_back({std::move(current), colors.back(), bold > 0, sizes.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseHex(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    flush();
                    --bold;
                } else if (tag.rfind("size=", 0) == 0) {
                    // strtof needs a terminated string, which a view into the text is not, hence
                    // the copy. Text that is no number reads as 0 and leaves the tag unknown.
                    const float n = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
                    known = n > 0;
                    if (known) {
                        flush();
                        sizes.push_back(n);
                    }
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        current += text[i++];
    }
    flush();
    return spans;
}

/// Cuts the spans into pieces of one font with a break allowed before each word, space and wide character.
std::vector<Piece> Segment(const std::vector<Span>& spans, const Style& style) {
    FontLibrary& fonts = Fonts();
    std::vector<Piece> pieces;
    for (const Span& span : spans) {
        const int px = span.tagSize > 0
                           ? std::max(1, static_cast<int>(std::lround(span.tagSize * style.tagScale)))
                           : style.pixelSize;
        // Points into the pieces vector, which may move when it grows. It is therefore set anew,
        // or to null, after each emplace_back. It starts as null for each span, so a piece never
        // mixes two styles.
        Piece* open = nullptr;
        const std::string_view s = span.text;
        for (size_t i = 0; i < s.size();) {
            const size_t start = i;
            const char32_t c = Decode(s, i);
            std::string_view bytes = s.substr(start, i - start);
            // Dropped so that a line ending of \r\n counts as one newline.
            if (c == '\r') continue;
            if (open && Joins(c)) {
                open->utf8 += bytes;
                continue;
            }
            if (c == '\n') {
                Piece& p = pieces.emplace_back();
                p.newline = true;
                p.pixelSize = px;
                open = nullptr;
                continue;
            }
            Face face = fonts.FaceOf(c);
            // Looks ahead on a copy of i. A text character followed by U+FE0F asks for its emoji
            // form; the selector itself is left for the next turn, where Joins appends it.
            size_t peek = i;
            if (face != Face::Emoji && peek < s.size() && Decode(s, peek) == 0xFE0F && fonts.EmojiHas(c))
                face = Face::Emoji;
            const bool space = c == ' ' || c == '\t';
            const bool wide = face != Face::Main;
            const bool pairsFlag = open && open->face == Face::Emoji && RegionalIndicator(c) &&
                                   open->utf8.size() == 4;  // the second letter of a flag
            if (pairsFlag) {
                open->utf8 += bytes;
                continue;
            }
            // Only letters of the main font gather into longer runs. Spaces and wide characters
            // stay single, so Lay can break a line beside them.
            const bool continues =
                open && !space && !wide && !open->space && open->face == face && !IsWide(*open);
            if (continues) {
                open->utf8 += bytes;
                continue;
            }
            Piece& p = pieces.emplace_back();
            p.utf8 = space ? std::string(" ") : std::string(bytes);
            p.face = face;
            p.bold = span.bold;
            p.space = space;
            p.pixelSize = px;
            p.color = span.color;
            const Piece* before = pieces.size() > 1 ? &pieces[pieces.size() - 2] : nullptr;
            // "Go on" gives "Go", " " and "on", with a break allowed before the last two. A change
            // of style inside a word sets no break: in "ab<b>cd</b>" the two pieces stay one word
            // for Lay.
            p.breakBefore = before && (before->space || before->newline || wide || IsWide(*before) || space);
            open = &p;
        }
    }
    // Widths are taken last, when the pieces have stopped growing.
    for (Piece& p : pieces)
        if (!p.newline) p.width = fonts.Measure(p.face, p.pixelSize, p.bold, p.utf8);
    return pieces;
}

}  // namespace

bool FontsAvailable() {
    return Fonts().Available();
}

Face FaceOf(char32_t codepoint) {
    return Fonts().FaceOf(codepoint);
}

std::vector<char32_t> Unprovided(std::string_view text) {
    std::vector<char32_t> missing;
    FontLibrary& fonts = Fonts();
    if (!fonts.Available()) return missing;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = Decode(text, i);
        // Control characters such as newlines are skipped, as they have no glyph to miss.
        if (c < 0x20 || Joins(c) || fonts.Provides(c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

// Places pieces in three steps: fill lines word by word, set baselines and alignment once the
// widest line is known, then drop what has no ink. Lines hold indices into pieces, so nothing may
// be erased before the last step.
Layout Lay(std::string_view text, const Style& style) {
    Layout out;
    out.pixelSize = style.pixelSize;
    FontLibrary& fonts = Fonts();
    if (text.empty() || !fonts.Available()) return out;
    std::vector<Piece> pieces = Segment(ParseRich(text, style, style.rich), style);

    struct Line {
        size_t begin, end;
        float width;
        int px;
    };
    std::vector<Line> lines;
    Line line{0, 0, 0, 0};
    float x = 0;
    bool hasInk = false;
    // Closes the line at end (exclusive) and starts the next one there. A line without pieces
    // takes the style's size, so it still has a height.
    auto endLine = [&](size_t end) {
        line.end = end;
        // Trailing spaces take no room.
        float width = 0;
        for (size_t k = line.begin; k < end; ++k)
            if (!pieces[k].space && !pieces[k].newline)
                width = std::max(width, pieces[k].x + pieces[k].width);
        line.width = width;
        if (line.px == 0) line.px = style.pixelSize;
        lines.push_back(line);
        line = {end, end, 0, 0};
        x = 0;
        hasInk = false;
    };
    for (size_t i = 0; i < pieces.size();) {
        Piece& p = pieces[i];
        if (p.newline) {
            line.px = std::max(line.px, p.pixelSize);
            endLine(i);
            // Skips the newline piece, which belongs to neither line. A newline at the end of the
            // text leaves one more empty line, which adds to the height.
            line.begin = ++i;
            continue;
        }
        // A word is the pieces from i up to j, the next place where a break is allowed. A space is
        // a word of its own.
        size_t j = i + 1;
        while (j < pieces.size() && !pieces[j].breakBefore && !pieces[j].newline && !pieces[j].space &&
               !p.space)
            ++j;
        float wordWidth = 0;
        for (size_t k = i; k < j; ++k) wordWidth += pieces[k].width;
        // Spaces do not wrap, so they hang at the end of the line they follow. At a wrap width of
        // 100, a word of 60, a space of 10 and a word of 40 reach 110, so the second word moves
        // down and the first line measures 60. Without hasInk, a word wider than the limit would
        // leave an empty line above it; as it is, it overflows uncut. The half pixel absorbs
        // rounding.
        if (!p.space && hasInk && style.wrapWidth > 0 && x + wordWidth > style.wrapWidth + 0.5f) {
            endLine(i);
            line.begin = i;
        }
        for (size_t k = i; k < j; ++k) {
            Piece& q = pieces[k];
            q.x = x;
            x += q.width;
            line.px = std::max(line.px, q.pixelSize);
            hasInk = hasInk || !q.space;
        }
        i = j;
    }
    endLine(pieces.size());

    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    const float fraction = AnchorFraction(style.alignment).x;
    float baseline = 0;
    float height = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        // The first line counts its full box, later ones their line skip times the spacing, so
        // lineSpacing has no effect on a single line. The size used is the line's largest, and its
        // pieces share one baseline.
        if (n == 0) {
            baseline = fonts.Ascent(Face::Main, l.px);
            height = fonts.LineBox(l.px);
        } else {
            const float advance = fonts.LineSkip(l.px) * style.lineSpacing;
            baseline += advance;
            height += advance;
        }
        // With a block of 100, a line of 60 and a fraction of 0.5, the line moves right by 20.
        const float shift = std::round((blockWidth - l.width) * fraction);
        for (size_t k = l.begin; k < l.end; ++k) {
            pieces[k].x += shift;
            pieces[k].baseline = baseline;
        }
    }
    std::erase_if(pieces, [](const Piece& p) { return p.newline || p.space || p.width <= 0; });
    out.size = {blockWidth, height};
    out.pieces = std::move(pieces);
    return out;
}

// Tries the style's own size first, then searches by halves, assuming that what fits at one size
// also fits at smaller ones. The result is at least 1, even if 1 does not fit. Wrapping follows
// style.wrapWidth, which the caller sets; the box itself does not wrap the text.
int FitPixelSize(std::string_view text, Style style, glm::vec2 box) {
    const int largest = style.pixelSize;
    const float baseTagScale = style.tagScale;
    auto fits = [&](int px) {
        style.pixelSize = px;
        // Tagged sizes shrink along with the base: from 40 px down to 20 px a tagScale of 1
        // becomes 0.5, and <size=30> is laid at 15 px.
        style.tagScale = baseTagScale * static_cast<float>(px) / static_cast<float>(std::max(largest, 1));
        const Layout l = Lay(text, style);
        const float pad = 2 * std::ceil(style.outline);
        return l.size.x + pad <= box.x + 0.5f && l.size.y + pad <= box.y + 0.5f;
    };
    if (largest <= 1 || fits(largest)) return std::max(largest, 1);
    int lo = 1, hi = largest - 1;  // the answer lies in [lo, hi]; lo stands for "nothing fits" too
    while (lo < hi) {
        // Rounds up so that the range shrinks: with lo 4 and hi 5 it tries 5. Rounding down would
        // try 4 again and, if that fits, never end.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

namespace {

struct Canvas {
    int width, height;
    std::vector<float> px;  // premultiplied RGBA

    // Draws a premultiplied colour over the pixel: half-transparent white (0.5 in all four) on
    // opaque black gives grey 0.5 with alpha 1. Pixels outside the canvas are ignored, so glyphs
    // reaching past the edge are clipped.
    void Over(int x, int y, float r, float g, float b, float a) {
        if (x < 0 || y < 0 || x >= width || y >= height || a <= 0) return;
        float* d = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        const float k = 1 - a;
        d[0] = r + d[0] * k;
        d[1] = g + d[1] * k;
        d[2] = b + d[2] * k;
        d[3] = a + d[3] * k;
    }
};

// Takes over the surface: the one passed in is either returned or freed, and the caller frees the
// result. Null passes through, and a failed conversion gives null.
SDL_Surface* AsArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Needs a locked ARGB8888 surface of at least one pixel and returns r, g, b, a in 0-1. Positions
// outside are moved to the nearest edge, which StampScaled relies on in its last row and column.
glm::vec4 Texel(const SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row =
        static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    uint32_t p;
    std::memcpy(&p, row + static_cast<size_t>(x) * 4, 4);
    return glm::vec4((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24) / 255.f;
}

/// Coverage glyphs tinted with a colour.
void Stamp(Canvas& canvas, SDL_Surface* s, int left, int top, const Color& color) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The text was rendered in white, so only its alpha carries the shape. Multiplying the
            // colour by it gives the premultiplied form that Over expects.
            const float a = Texel(s, x, y).w * color.a;
            canvas.Over(left + x, top + y, color.r * a, color.g * a, color.b * a, a);
        }
}

/// Premultiplied colour glyphs, scaled down to the line with a box filter.
void StampScaled(Canvas& canvas, SDL_Surface* s, float left, float top, float scale) {
    const int w = static_cast<int>(std::ceil(static_cast<float>(s->w) * scale));
    const int h = static_cast<int>(std::ceil(static_cast<float>(s->h) * scale));
    // Enough samples per axis to touch each source pixel. At scale 0.25 there are 4, and the first
    // target pixel reads source positions 0.5, 1.5, 2.5 and 3.5, so it averages a 4 x 4 block.
    const int taps = std::max(1, static_cast<int>(std::ceil(1 / scale)));
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec4 sum{0};
            for (int ty = 0; ty < taps; ++ty)
                for (int tx = 0; tx < taps; ++tx) {
                    const float sx =
                        (static_cast<float>(x) + (static_cast<float>(tx) + 0.5f) / static_cast<float>(taps)) /
                        scale;
                    const float sy =
                        (static_cast<float>(y) + (static_cast<float>(ty) + 0.5f) / static_cast<float>(taps)) /
                        scale;
                    sum += Texel(s, static_cast<int>(sx), static_cast<int>(sy));
                }
            sum /= static_cast<float>(taps * taps);
            canvas.Over(x0 + x, y0 + y, sum.x, sum.y, sum.z, sum.w);
        }
}

}  // namespace

// Draws the layout into a bitmap larger by pad on each side; the caller needs out.pad to line the
// block up again. An empty layout gives a bitmap of size 0.
Bitmap Rasterize(const Layout& layout, const Style& style) {
    Bitmap out;
    if (layout.Empty()) return out;
    FontLibrary& fonts = Fonts();
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline))) : 0;
    // One pixel beyond the outline leaves room for edges that rounding moves outward.
    const int pad = outline + 1;
    out.pad = static_cast<float>(pad);
    out.width = static_cast<int>(std::ceil(layout.size.x)) + 2 * pad;
    out.height = static_cast<int>(std::ceil(layout.size.y)) + 2 * pad;
    Canvas canvas{out.width, out.height,
                  std::vector<float>(static_cast<size_t>(out.width * out.height) * 4, 0.f)};
    const SDL_Color white{255, 255, 255, 255};

    // Outlines first, so that no outline covers a neighbouring glyph.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass)
        for (const Piece& p : layout.pieces) {
            const bool emoji = p.face == Face::Emoji;
            if (pass == 0 && emoji) continue;
            // Outlined glyphs come from a separate font handle. The font is used up in the render
            // call below, before Ascent and EmojiScale ask for handles and may close it.
            TTF_Font* font = fonts.Handle(p.face, p.pixelSize, p.bold, pass == 0 ? outline : 0);
            if (!font) continue;
            SDL_Surface* s = AsArgb(TTF_RenderUTF8_Blended(font, p.utf8.c_str(), white));
            if (!s) continue;  // an empty run gives no surface
            SDL_LockSurface(s);
            const float top = p.baseline - fonts.Ascent(p.face, p.pixelSize);
            if (emoji) {
                const float scale = fonts.EmojiScale(p.pixelSize);
                StampScaled(canvas, s, static_cast<float>(pad) + p.x, static_cast<float>(pad) + top, scale);
            } else {
                // An outlined surface is larger by the outline on each side, so it starts that
                // much further up and left to stay centred behind the fill.
                const int shift = pass == 0 ? outline : 0;
                const Color color = pass == 0 ? style.outlineColor : p.color;
                Stamp(canvas, s, pad + static_cast<int>(std::lround(p.x)) - shift,
                      pad + static_cast<int>(std::lround(top)) - shift, color);
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }

    // Clamps before rounding so that small sums above 1 cannot wrap around in a byte; 0.5 becomes
    // 128.
    out.rgba.resize(canvas.px.size());
    for (size_t i = 0; i < canvas.px.size(); ++i)
        out.rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(canvas.px[i], 0.f, 1.f) * 255.f));
    return out;
}

}  // namespace engine::text
