// The binary form, the text reader and the files and resources that hold documents.

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/asset.h"
#include "engine/core/utf8.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/json/zel_json.h"

namespace Zelmora::Json {

namespace {

// Reads a number stored lowest byte first: the bytes 2C 01 00 00 give the int32_t 300. The caller
// must already know that sizeof(T) bytes are there, as Number does through Need.
template <class T>
T FromLittleEndian(const char* bytes) {
    std::array<char, sizeof(T)> raw;
    // The copy is needed because a number may start at any offset in the stream, so the pointer
    // need not be aligned for T.
    std::memcpy(raw.data(), bytes, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<T>(raw);
}

// The inverse of FromLittleEndian. The two must change together, or documents already saved no
// longer load.
template <class T>
void AppendLittleEndian(std::string& out, T value) {
    auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    out.append(raw.data(), raw.size());
}

/// Reads the binary form from bytes, refusing anything that would read past them.
class BinaryReader {
public:
    // Keeps only a view, so the caller's bytes must outlive the reader. The nodes it makes do not
    // need them, since String copies its text out.
    explicit BinaryReader(std::string_view bytes) : _bytes(bytes) {}

    /// An item inside that many containers.
    Node Item(int depth) {
        const uint8_t tag = Byte();
        const auto kind = static_cast<ZelJSONBinaryTag>(tag);
        // Only containers are checked. The root has depth 0, so 512 nested containers pass, a
        // 513th fails, and a leaf may still sit in the innermost one. The limit also bounds the
        // recursion of Item.
        if ((kind == ZelJSONBinaryTag::Array || kind == ZelJSONBinaryTag::Object) && depth >= kMaxDepth)
            Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
        switch (kind) {
            case ZelJSONBinaryTag::Array: {
                auto array = std::make_shared<ZelJSONArray>();
                // Every element takes at least its tag byte.
                const int32_t count = Count(1);
                for (int32_t i = 0; i < count; ++i) array->Add(Item(depth + 1));
                return array;
            }
            case ZelJSONBinaryTag::Object: {
                auto object = std::make_shared<ZelJSONObject>();
                // Every member takes at least its key's length and its tag.
                const int32_t count = Count(2);
                for (int32_t i = 0; i < count; ++i) {
                    // The key is read in a statement of its own because C++ does not fix the order
                    // in which arguments are evaluated; inside the Add call, the item could be
                    // read before its key.
                    std::string key = String();
                    object->Add(key, Item(depth + 1));
                }
                return object;
            }
            case ZelJSONBinaryTag::Value:
                return std::make_shared<ZelJSONData>(String());
            case ZelJSONBinaryTag::IntValue: {
                auto data = std::make_shared<ZelJSONData>();
                // The setter turns the number back into text. ZelJSONData::Serialize picked this
                // form only because the same conversion reproduced the original text, so changing
                // how a setter formats also changes what loads from existing data.
                data->SetAsInt(Number<int32_t>());
                return data;
            }
            case ZelJSONBinaryTag::DoubleValue: {
                auto data = std::make_shared<ZelJSONData>();
                data->SetAsDouble(Number<double>());
                return data;
            }
            case ZelJSONBinaryTag::BoolValue: {
                auto data = std::make_shared<ZelJSONData>();
                // Any byte other than 0 reads as true, though the writer only puts 0 or 1.
                data->SetAsBool(Byte() != 0);
                return data;
            }
            case ZelJSONBinaryTag::FloatValue: {
                auto data = std::make_shared<ZelJSONData>();
                data->SetAsFloat(Number<float>());
                return data;
            }
        }
        // A tag without a case falls out of the switch to this point; every case above returns.
        throw ZelJSONError(fmt::format("ZelJSON Deserialize: Unknown tag {}", tag));
    }

private:
    // The position is where the reader stands after what it has consumed: a bad count in a root
    // array is reported at byte 5, behind the tag and the four count bytes.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ZelJSONError(fmt::format("ZelJSON Deserialize: {} at byte {}.", what, _at));
    }
    void Need(size_t count) const {
        // _at never passes the end, so the subtraction cannot wrap, while _at + count could for a
        // huge count.
        if (_bytes.size() - _at < count) Fail("the stream ends early");
    }
    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    template <class T>
    T Number() {
        Need(sizeof(T));
        const T value = FromLittleEndian<T>(_bytes.data() + _at);
        _at += sizeof(T);
        return value;
    }
    /// A count below 1 reads as none; one that the rest of the stream cannot hold is refused before
    /// anything is made for it.
    int32_t Count(size_t leastBytesEach) {
        const int32_t count = Number<int32_t>();
        if (count < 1) return 0;
        // The product is taken in 64 bits so that a large count cannot wrap and slip through. With
        // 10 bytes left, an object count of 6 needs at least 12 and is refused; a count of 5
        // passes, and the reads of its members still check for themselves.
        if (static_cast<uint64_t>(count) * leastBytesEach > _bytes.size() - _at)
            Fail(fmt::format("a count of {} is larger than the stream", count));
        return count;
    }
    // The length comes in groups of seven bits, lowest first, and a set top bit says another byte
    // follows: AC 02 is 0x2C + (2 << 7) = 300.
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The shifts are 0, 7, 14, 21 and 28, so a sixth byte is refused before it is read;
            // shifting a 32-bit value by 35 would be undefined.
            if (shift > 28) Fail("a string length runs over five bytes");
            const uint8_t b = Byte();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFFu) Fail("a negative string length");
        // This has to come before the copy, because substr would quietly shorten a length that
        // runs past the end.
        if (length > _bytes.size() - _at)
            Fail(fmt::format("a string of {} bytes is larger than the stream", length));
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }

    std::string_view _bytes;
    size_t _at = 0;
};

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Turns each three bytes into four characters and pads the last group with "=". The single byte 4D
// becomes the group 4D0000, whose first two six-bit parts are 19 and 16, giving "TQ==".
std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // A group of n bytes fills n + 1 characters, hence k <= n; the rest is padding.
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Blanks and line breaks are dropped first, so wrapped text is accepted. After that the length
// must be a multiple of four, which makes the padding mandatory. Empty text gives empty bytes.
std::string DecodeBase64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    if (clean.size() % 4 != 0) throw ZelJSONError("ZelJSONItem LoadFromBase64: the text is no Base64.");
    std::string out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            const size_t value = kBase64.find(c);
            // Padding counts only in the last group, as its fourth character, or as its third when
            // the fourth is padding too. Anywhere else "=" is not in the alphabet and is an error.
            const bool pad = c == '=' && i + 4 == clean.size() && k >= 2 && (k == 3 || clean[i + 3] == '=');
            if (value == std::string_view::npos && !pad)
                throw ZelJSONError("ZelJSONItem LoadFromBase64: the text is no Base64.");
            padding += pad ? 1 : 0;
            group = (group << 6) | (pad ? 0u : static_cast<uint32_t>(value));
        }
        // Each padding character takes one byte off the group: "TQ==" has two, so only the top
        // byte 4D comes out.
        for (int k = 0; k < 3 - padding; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return out;
}

/// The text reader's state: a stack of open containers and the token being read.
class TextReader {
public:
    explicit TextReader(std::string_view text) : _text(text) {}

    // Walks the text once. Quotation marks switch between Quoted and Bare, which build up the
    // token; brackets, colons and commas in Bare then turn tokens into names and nodes.
    Node Read() {
        for (_at = 0; _at < _text.size(); ++_at) {
            const char c = _text[_at];
            if (c == '"') {
                // An escaped quotation mark never gets here, because Quoted takes it together with
                // its backslash.
                _inQuotes = !_inQuotes;
                // Set at the opening mark, so that "" counts as a token although it holds no
                // characters.
                if (_inQuotes) _tokenQuoted = true;
                continue;
            }
            // Raw line breaks are dropped even inside quotation marks; a line feed in a value has
            // to be written as \n.
            if (c == '\n' || c == '\r') continue;
            if (_inQuotes)
                Quoted(c);
            else
                Bare(c);
        }
        if (_inQuotes) throw ZelJSONError("ZelJSON Parse: Quotation marks seems to be missed up.");
        // Once the root is closed _current still points to it. It is null when no bracket or brace
        // opened anything.
        return _current;
    }

private:
    void Quoted(char c) {
        if (c != '\\') {
            _token += c;
            return;
        }
        const char escaped = Next();
        switch (escaped) {
            case 'b':
                _token += '\b';
                break;
            case 'f':
                _token += '\f';
                break;
            case 'n':
                _token += '\n';
                break;
            case 'r':
                _token += '\r';
                break;
            case 't':
                _token += '\t';
                break;
            case 'u':
                Unicode();
                break;
            default:
                // Covers the quotation mark, backslash and slash, and keeps the character itself
                // for any unknown escape.
                _token += escaped;
        }
    }

    void Bare(char c) {
        switch (c) {
            case '{':
            case '[': {
                // The stack holds the containers still open, so this allows 512 levels, the same
                // as the binary reader.
                if (static_cast<int>(_stack.size()) >= kMaxDepth)
                    throw ZelJSONError(
                        fmt::format("ZelJSON Parse: Nesting deeper than {} levels.", kMaxDepth));
                Node container = c == '{' ? Node(std::make_shared<ZelJSONObject>())
                                          : Node(std::make_shared<ZelJSONArray>());
                _stack.push_back(container);
                // A container joins its parent as soon as it opens, before its content is read.
                // The root has no parent and is only remembered in _current.
                if (_current) _current->Add(Trimmed(Finished(_name)), container);
                _name.clear();
                ClearToken();
                _current = container;
                return;
            }
            case '}':
            case ']': {
                if (_stack.empty()) throw ZelJSONError("ZelJSON Parse: To many closing brackets.");
                _stack.pop_back();
                // The last value has no comma behind it, so the closing bracket adds it. This must
                // happen before _current moves back to the parent, or the value would land one
                // level too high.
                if (HasToken() && _current) _current->Add(Trimmed(Finished(_name)), Data());
                _name.clear();
                ClearToken();
                // When the root closes the stack is empty and _current stays on it, which is what
                // Read returns.
                if (!_stack.empty()) _current = _stack.back();
                return;
            }
            case ':':
                // The token so far was a name, so it moves to _name and leaves room for the value.
                // The quoted flag is used up here, which is why later calls of Finished on _name
                // take it as it stands.
                _name = Finished(_token, _tokenQuoted);
                ClearToken();
                return;
            case ',':
                // After a nested container the token is empty, because the bracket cleared it, so
                // the comma behind it adds nothing a second time.
                if (HasToken() && _current) _current->Add(Finished(_name), Data());
                _name.clear();
                ClearToken();
                return;
            case '\\':
                // Outside quotation marks an escape is skipped whole.
                Next();
                return;
            default:
                break;
        }
        // Blanks and unknown signs are dropped. Letters, signs and the point count only while the
        // token has no quoted part; digits are taken either way.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (!_tokenQuoted &&
             (std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')))
            _token += c;
    }

    // Leaves _at on the character it returns; the loop in Read then steps past it.
    char Next() {
        if (_at + 1 >= _text.size()) throw ZelJSONError("ZelJSON Parse: The text ends inside an escape.");
        return _text[++_at];
    }

    void Unicode() {
        // _at stands on the "u" here, so the fourth digit is at _at + 4 and that index must lie
        // inside the text.
        if (_at + 4 >= _text.size()) throw ZelJSONError("ZelJSON Parse: The text ends inside an escape.");
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = _text[++_at];
            const int digit = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                              : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                              : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                                          : -1;
            if (digit < 0) throw ZelJSONError("ZelJSON Parse: A \\u escape needs four hexadecimal digits.");
            code = code * 16 + static_cast<uint32_t>(digit);
        }
        // A high surrogate waits for its low half; a lone half becomes the replacement character.
        if (code >= 0xD800 && code < 0xDC00) {
            _highSurrogate = code;
            return;
        }
        if (code >= 0xDC00 && code < 0xE000) {
            code = _highSurrogate ? 0x10000 + ((_highSurrogate - 0xD800) << 10) + (code - 0xDC00) : 0xFFFD;
        } else if (_highSurrogate) {
            // The waiting high half got no partner, so its replacement goes in ahead of the
            // character just read.
            AppendUtf8(0xFFFD);
        }
        _highSurrogate = 0;
        AppendUtf8(code);
    }

    void AppendUtf8(uint32_t code) { engine::AppendUtf8(_token, code); }

    /// A quoted token stands as it is, empty or not. A bare one is kept when it is a number (with its
    /// sign, point and exponent), true or false; of anything else only the digits are kept.
    static std::string Finished(const std::string& token, bool quoted = true) {
        if (quoted || IsNumber(token) || IsWord(token, "true") || IsWord(token, "false")) return token;
        // "12px" becomes "12" and "1.2.3" becomes "123", while null has no digits and becomes
        // empty, which HasToken treats as no value at all.
        std::string digits;
        for (char c : token)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits;
    }
    // Only the token is lowered, so word must be given in lower case. "TRUE" matches and keeps its
    // spelling.
    static bool IsWord(std::string_view token, std::string_view word) {
        return token.size() == word.size() &&
               std::equal(token.begin(), token.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    }
    // Accepts an optional sign, digits on at least one side of the point, and an exponent that
    // must have digits: "-1.5e3", ".5" and "5." pass, "1e" and "-" do not.
    static bool IsNumber(std::string_view t) {
        size_t i = 0;
        auto digits = [&] {
            const size_t from = i;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
            return i > from;
        };
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const bool whole = digits();
        bool fraction = false;
        if (i < t.size() && t[i] == '.') {
            ++i;
            fraction = digits();
        }
        if (!whole && !fraction) return false;
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
            if (!digits()) return false;
        }
        return i == t.size();
    }
    static std::string Trimmed(const std::string& name) {
        const size_t first = name.find_first_not_of(" \t");
        if (first == std::string::npos) return "";
        return name.substr(first, name.find_last_not_of(" \t") - first + 1);
    }

    // A quoted token counts even when empty; a bare one counts only if Finished leaves something
    // of it.
    bool HasToken() const { return _tokenQuoted || !Finished(_token, false).empty(); }
    Node Data() const { return std::make_shared<ZelJSONData>(Finished(_token, _tokenQuoted)); }
    void ClearToken() {
        _token.clear();
        _tokenQuoted = false;
    }

    std::string_view _text;
    size_t _at = 0;
    std::vector<Node> _stack;
    // The container that receives the next value: the top of the stack, or the root after
    // everything is closed.
    Node _current;
    std::string _token;
    std::string _name;
    bool _inQuotes = false;
    bool _tokenQuoted = false;
    uint32_t _highSurrogate = 0;
};

/// A file that could not be opened or written to the end (a full disk) is an error, never a quiet success.
void Written(std::ofstream& file, std::string_view operation, const std::string& path) {
    // Closing flushes what is still buffered, so a late write error shows up in the check below. A
    // failed open leaves its fail bit set and is caught here as well.
    file.close();
    if (file.fail()) throw ZelJSONError(fmt::format("{}: File `{}` could not be written.", operation, path));
}

void MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, and then there is no folder to make.
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

}  // namespace

// --- Writing

void ZelJSONBinaryWriter::Int32(int32_t value) {
    AppendLittleEndian(_bytes, value);
}
void ZelJSONBinaryWriter::Float(float value) {
    AppendLittleEndian(_bytes, value);
}
void ZelJSONBinaryWriter::Double(double value) {
    AppendLittleEndian(_bytes, value);
}
void ZelJSONBinaryWriter::String(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // Writes the length as BinaryReader::String reads it: 300 gives AC, then 02. A length below
    // 128 takes one byte, and an empty string is the single byte 0.
    while (length >= 0x80) {
        Byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<uint8_t>(length));
    _bytes.append(text);
}

void ZelJSONArray::Serialize(ZelJSONBinaryWriter& writer) const {
    writer.Tag(ZelJSONBinaryTag::Array);
    writer.Int32(NumChildren());
    for (const Node& n : _list) {
        // A null element is written as an empty leaf. Skipping it would leave fewer items than the
        // count promises, and the reader would take whatever follows as an element.
        if (n)
            n->Serialize(writer);
        else
            ZelJSONData().Serialize(writer);
    }
}

void ZelJSONObject::Serialize(ZelJSONBinaryWriter& writer) const {
    writer.Tag(ZelJSONBinaryTag::Object);
    writer.Int32(NumChildren());
    for (const auto& [key, n] : _members) {
        // The key comes first and has no tag, in the order BinaryReader::Item expects.
        writer.String(key);
        if (n)
            n->Serialize(writer);
        else
            ZelJSONData().Serialize(writer);
    }
}

void ZelJSONData::Serialize(ZelJSONBinaryWriter& writer) const {
    // The first conversion that gives back the very same text is the form it is stored in.
    ZelJSONData self(_value);
    // The conversions are not const, so they run on a copy and a scratch node, and saving leaves
    // this node as it is.
    ZelJSONData scratch;
    scratch.SetAsInt(self.AsInt());
    if (scratch.Value() == _value) {
        writer.Tag(ZelJSONBinaryTag::IntValue);
        writer.Int32(self.AsInt());
        return;
    }
    // The order decides the form: whole numbers go first, and the four-byte float is tried before
    // the eight-byte double, so a double is used only when a float would change the text.
    scratch.SetAsFloat(self.AsFloat());
    if (scratch.Value() == _value) {
        writer.Tag(ZelJSONBinaryTag::FloatValue);
        writer.Float(self.AsFloat());
        return;
    }
    scratch.SetAsDouble(self.AsDouble());
    if (scratch.Value() == _value) {
        writer.Tag(ZelJSONBinaryTag::DoubleValue);
        writer.Double(self.AsDouble());
        return;
    }
    scratch.SetAsBool(self.AsBool());
    if (scratch.Value() == _value) {
        writer.Tag(ZelJSONBinaryTag::BoolValue);
        writer.Byte(self.AsBool() ? 1 : 0);
        return;
    }
    // Text that no conversion reproduces exactly is stored as it is, so nothing is lost by saving.
    writer.Tag(ZelJSONBinaryTag::Value);
    writer.String(_value);
}

std::string ZelJSONItem::SaveToBytes() const {
    ZelJSONBinaryWriter writer;
    Serialize(writer);
    return writer.Bytes();
}

void ZelJSONItem::SaveToStream(std::ostream& stream) const {
    const std::string bytes = SaveToBytes();
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ZelJSONItem::SaveToFileAsStream(const std::string& path) const {
    MakeFolderOf(path);
    // Binary mode matters because a byte of the data may equal a line feed, which text mode on
    // Windows would expand.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    SaveToStream(file);
    Written(file, "ZelJSONItem SaveToFileAsStream", path);
}

void ZelJSONItem::SaveToFileAsText(const std::string& path) const {
    MakeFolderOf(path);
    std::ofstream file(path, std::ios::trunc);
    file << Export("") << '\n';
    Written(file, "ZelJSONItem SaveToFileAsText", path);
}

std::string ZelJSONItem::SaveToBase64() const {
    return EncodeBase64(SaveToBytes());
}

// --- Reading

Node ZelJSONItem::Deserialize(std::string_view bytes) {
    // Reads a single item and leaves any bytes behind it unread. Empty input is an error, as there
    // is no tag.
    return BinaryReader(bytes).Item(0);
}

Node ZelJSONItem::LoadFromStream(std::istream& stream) {
    // Takes the stream to its end, so a document cannot be followed by other data that the caller
    // wants to read afterwards.
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return Deserialize(bytes);
}

Node ZelJSONItem::LoadFromBase64(std::string_view text) {
    return Deserialize(DecodeBase64(text));
}

Node ZelJSONItem::LoadFromFileAsStream(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ZelJSONError(fmt::format("ZelJSONItem LoadFromStreamFile: File `{}` not found.", path));
    return LoadFromStream(file);
}

Node ZelJSONItem::LoadFromFileAsText(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ZelJSONError(fmt::format("ZelJSONItem LoadFromTextFile: File `{}` not found.", path));
    std::string joined;
    // getline drops the line feeds, which the text reader would skip anyway.
    for (std::string line; std::getline(file, line);) joined += line;
    return ZelJSON::Parse(joined);
}

Node ZelJSON::Parse(std::string_view text) {
    return TextReader(text).Read();
}

namespace {

// Turns a missing resource into an error, so callers can use the result without a null check.
std::shared_ptr<engine::TextAsset> Resource(const std::string& name) {
    auto asset = engine::World::Current().GetResources().Load<engine::TextAsset>(name);
    if (!asset) throw ZelJSONError(fmt::format("ZelJSON: There is no text resource `{}`.", name));
    return asset;
}

}  // namespace

Node ZelJSON::LoadFromResourcesAsStream(const std::string& name) {
    // The temporary pointer lives until the whole expression ends, so the asset's bytes stay valid
    // while they are being read.
    return LoadFromAsStream(Resource(name)->bytes);
}

Node ZelJSON::LoadFromResourcesAsText(const std::string& name) {
    return LoadFromAsText(Resource(name)->bytes);
}

}  // namespace Zelmora::Json
