/*
 * Implements a tree of JSON nodes whose values are kept as text and converted on each read or
 * write. Arrays and objects hold the children, and ToString and Export write the tree on one line
 * or indented. Asking a container for a missing child gives a ZelJSONFactory, a placeholder that
 * remembers its parent and key. The first value read from or written to it creates the real node
 * and hands it to the parent, so even a plain read such as AsInt can add a member.
 */
#include "framework/json/zel_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/prefs/color_text.h"
#include "framework/utils/number_text.h"

namespace Zelmora::Json {

namespace {

constexpr std::string_view kIndent = "   ";

// The casts matter because isspace is undefined for negative values, which bytes of non-ASCII text
// can have. The result is a view into the argument and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// The float reading of stored texts: "," is taken for "."; blanks around, one sign before or after, a
/// decimal point and a currency sign are allowed, an exponent is not. 0 when the text is no number.
template <class F>
F ReadDecimal(std::string_view original) {
    std::string text(original);
    // "1,5" reads as 1.5, while "1,234.5" ends up with two points and gives 0 below.
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view rest = Trim(text);
    auto dropCurrency = [&] {
        if (!rest.empty() && rest.front() == '$') rest = Trim(rest.substr(1));
        if (!rest.empty() && rest.back() == '$') rest = Trim(rest.substr(0, rest.size() - 1));
    };
    // Done here and again after the sign is taken off, so both "$-5" and "-$5" read as -5.
    dropCurrency();
    bool negative = false;
    int signs = 0;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest = Trim(rest.substr(1));
        ++signs;
    }
    // "5-" gives -5; "-5-" carries two signs and gives 0.
    if (!rest.empty() && (rest.back() == '-' || rest.back() == '+')) {
        negative = rest.back() == '-';
        rest = Trim(rest.substr(0, rest.size() - 1));
        ++signs;
    }
    dropCurrency();
    const bool digitsOnly = std::all_of(rest.begin(), rest.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    // A lone point passes the digit test, so at least one digit is asked for as well. "1e3" fails
    // on its letter.
    if (signs > 1 || !digitsOnly || std::count(rest.begin(), rest.end(), '.') > 1 ||
        rest.find_first_of("0123456789") == std::string_view::npos)
        return 0;
    F value = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

/// The general format with at most that many significant digits: fixed for exponents from -5 to the
/// precision, scientific with an upper-case E otherwise.
template <class F>
std::string General(F value, int digits) {
    // Handled apart because fmt would spell these nan and inf.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // With 7 digits 0.1f gives "0.1" and 1234567.75f gives "1234568".
    std::string text = fmt::format("{:.{}g}", value, digits);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string WriteFloat(float value) {
    return General(value, 7);
}

// The parts are views, so each caller keeps the text in a local variable while it reads them.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::string_view part : Utils::Split(text, ' ')) parts.push_back(part);
    return parts;
}

bool IsHexColor(std::string_view text) {
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

// Needs at least two characters and reads just the first two: "80" gives 128.
int HexByte(std::string_view two) {
    int value = 0;
    std::from_chars(two.data(), two.data() + 2, value, 16);
    return value;
}

/// A random identifier of 32 hexadecimal digits in groups of 8-4-4-4-12.
std::string GeneratedKey() {
    // Used when there is no world. Being static, it continues its sequence from call to call
    // instead of repeating the first key.
    static engine::Random fallback(20240611);
    engine::World* world = engine::World::CurrentOrNull();
    engine::Random& random = world ? world->EffectsRandom() : fallback;
    // Drawn in two statements because the order in which function arguments are evaluated is not
    // fixed, and the digits would depend on it.
    const uint64_t high = random.Next();
    const uint64_t low = random.Next();
    const std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                       hex.substr(16, 4), hex.substr(20));
}

/// The text a conversion's setter stores for this node's value read through its getter.
template <class Get, class SetFn>
std::string RoundTrip(const std::string& value, Get get, SetFn set) {
    // Both nodes live on the stack, so the conversions passed in must not reach shared_from_this.
    ZelJSONData source(value);
    ZelJSONData scratch;
    set(scratch, get(source));
    return scratch.Value();
}

// Tells whether the text is exactly what writing an int gives: "42" passes, "007" and "1.5" do
// not.
bool SurvivesInt(const std::string& value) {
    return RoundTrip(
               value, [](ZelJSONItem& n) { return n.AsInt(); },
               [](ZelJSONItem& n, int v) { n.SetAsInt(v); }) == value;
}

/// Texts of containers: "[ a, b ]" on one line, or one element a line below the prefix.
template <class Range, class Write>
std::string Joined(const Range& items, std::string_view open, std::string_view close, Write write) {
    std::string text(open);
    text += ' ';
    bool first = true;
    for (const auto& item : items) {
        if (!first) text += ", ";
        first = false;
        text += write(item);
    }
    // With no items both blanks remain, so the brackets stand two blanks apart.
    text += ' ';
    text += close;
    return text;
}

template <class Range, class Write>
std::string Indented(const Range& items, const std::string& prefix, std::string_view open,
                     std::string_view close, Write write) {
    std::string text(open);
    // Passed on to write as the prefix of nested containers, so each level moves three blanks
    // further right.
    const std::string inner = prefix + std::string(kIndent);
    bool first = true;
    for (const auto& item : items) {
        if (!first) text += ", ";
        first = false;
        text += '\n';
        text += inner;
        text += write(item, inner);
    }
    text += '\n';
    text += prefix;
    text += close;
    return text;
}

std::string QuotedKey(const std::string& key) {
    return "\"" + ZelJSONItem::Escape(key) + "\": ";
}

}  // namespace

// Treats a placeholder like a missing node, which lets a looked-up child be tested without
// creating it.
bool IsNull(const Node& node) {
    return !node || node->IsPlaceholder();
}

// --- ZelJSONItem: an empty node

void ZelJSONItem::Add(Node node) {
    // An empty key means no name: an array ignores it, an object generates one.
    Add("", std::move(node));
}
void ZelJSONItem::Add(std::string_view key, std::string text) {
    Add(key, std::make_shared<ZelJSONData>(std::move(text)));
}
// A plain item has no children, so additions are ignored and lookups and removals give null.
void ZelJSONItem::Add(std::string_view, Node) {}
Node ZelJSONItem::Remove(std::string_view) {
    return nullptr;
}
Node ZelJSONItem::Remove(int) {
    return nullptr;
}
Node ZelJSONItem::Remove(const Node&) {
    return nullptr;
}
Node ZelJSONItem::Get(std::string_view) {
    return nullptr;
}
void ZelJSONItem::Set(std::string_view, Node) {}
Node ZelJSONItem::At(int) {
    return nullptr;
}
void ZelJSONItem::SetAt(int, Node) {}

Node ZelJSONItem::Query(std::string_view path) {
    // The item must be owned by a shared_ptr, or shared_from_this throws.
    Node node = shared_from_this();
    // The path "a.0.b" becomes Get("a"), At(0), Get("b").
    for (std::string_view part : Utils::Split(path, '.')) {
        int index = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
        // The whole part must be a number: "1a" is a key, and so is a number too large for int. A
        // member whose name is a plain number is therefore looked up by position, not by name.
        const bool isIndex = error == std::errc() && end == part.data() + part.size() && !part.empty();
        node = isIndex ? node->At(index) : node->Get(part);
        // Containers answer a miss with a placeholder; it is dropped here unread, so the query
        // leaves the tree as it was.
        if (IsNull(node)) return nullptr;
    }
    return node;
}

bool ZelJSONItem::QueryCheck(std::string_view path) {
    return Query(path) != nullptr;
}

std::string ZelJSONItem::Value() {
    return _value;
}
void ZelJSONItem::SetValue(std::string value) {
    _value = std::move(value);
}

int ZelJSONItem::AsInt() {
    // A result of 0 can mean either a stored zero or a text that could not be read.
    return Utils::TryReadInt(Value()).value_or(0);
}
void ZelJSONItem::SetAsInt(int value) {
    SetValue(std::to_string(value));
}
float ZelJSONItem::AsFloat() {
    return ReadDecimal<float>(Value());
}
void ZelJSONItem::SetAsFloat(float value) {
    // Seven digits keep the text short, but a float can need nine to come back bit for bit.
    SetValue(WriteFloat(value));
}
double ZelJSONItem::AsDouble() {
    return ReadDecimal<double>(Value());
}
void ZelJSONItem::SetAsDouble(double value) {
    SetValue(General(value, 15));
}
bool ZelJSONItem::AsBool() {
    // Copied at once, because the view from Trim points into the temporary that Value returns.
    std::string text(Trim(Value()));
    // Lower case lets the "True" written by SetAsBool match; other words and numbers, "1" among
    // them, read as false.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}
void ZelJSONItem::SetAsBool(bool value) {
    SetValue(value ? "True" : "False");
}

glm::vec2 ZelJSONItem::AsVector2() {
    const std::string text = Value();
    const auto p = Parts(text);
    // Too few parts give the zero vector; extra ones are ignored.
    if (p.size() < 2) return {0, 0};
    return {ReadDecimal<float>(p[0]), ReadDecimal<float>(p[1])};
}
void ZelJSONItem::SetAsVector2(glm::vec2 v) {
    SetValue(fmt::format("{} {}", WriteFloat(v.x), WriteFloat(v.y)));
}
glm::vec3 ZelJSONItem::AsVector3() {
    const std::string text = Value();
    const auto p = Parts(text);
    if (p.size() < 3) return {0, 0, 0};
    return {ReadDecimal<float>(p[0]), ReadDecimal<float>(p[1]), ReadDecimal<float>(p[2])};
}
void ZelJSONItem::SetAsVector3(glm::vec3 v) {
    SetValue(fmt::format("{} {} {}", WriteFloat(v.x), WriteFloat(v.y), WriteFloat(v.z)));
}
glm::quat ZelJSONItem::AsQuaternion() {
    const std::string text = Value();
    const auto p = Parts(text);
    // Falls back to the identity rotation, with w = 1, because four zeros would be no rotation.
    if (p.size() < 4) return glm::quat(1, 0, 0, 0);
    // The text holds x y z w, but the constructor takes w first.
    return glm::quat(ReadDecimal<float>(p[3]), ReadDecimal<float>(p[0]), ReadDecimal<float>(p[1]),
                     ReadDecimal<float>(p[2]));
}
void ZelJSONItem::SetAsQuaternion(glm::quat q) {
    SetValue(fmt::format("{} {} {} {}", WriteFloat(q.x), WriteFloat(q.y), WriteFloat(q.z), WriteFloat(q.w)));
}
engine::Color ZelJSONItem::AsColor() {
    const std::string text = Value();
    if (!IsHexColor(text)) return Prefs::ColorFromText(text);
    auto component = [&](int i) {
        // Pair i starts at 2 * i: in "FF8000FF" component 1 reads "80", which is 128 / 255 or
        // about 0.5.
        return static_cast<float>(HexByte(std::string_view(text).substr(2 * i))) / 255.f;
    };
    return engine::Color(component(0), component(1), component(2), component(3));
}
void ZelJSONItem::SetAsColor(engine::Color value) {
    std::string hex = Prefs::ColorToHex(value, true);
    // Reading accepts either case, so this only settles the stored form.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    SetValue(hex);
}

// Null tells that the node is not this kind of container, so the result needs a check before use.
std::shared_ptr<ZelJSONObject> ZelJSONItem::AsObject() {
    return nullptr;
}
std::shared_ptr<ZelJSONArray> ZelJSONItem::AsArray() {
    return nullptr;
}

// A single pass, so the backslashes it adds are not escaped again. Characters without a case,
// UTF-8 bytes included, pass unchanged.
std::string ZelJSONItem::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// --- ZelJSONData

std::string ZelJSONData::ToString() const {
    // Only int texts are written bare; stored floats such as "1.5" and booleans such as "True"
    // come out in quotes.
    if (SurvivesInt(_value)) return _value;
    return "\"" + Escape(_value) + "\"";
}

// --- ZelJSONArray

void ZelJSONArray::Add(std::string_view, Node node) {
    // The key is dropped; the node keeps whatever key it already carries, and Remove by key
    // compares that one.
    _list.push_back(std::move(node));
}

Node ZelJSONArray::Remove(std::string_view key) {
    auto it = std::find_if(_list.begin(), _list.end(), [&](const Node& n) { return n && n->Key() == key; });
    if (it == _list.end()) return nullptr;
    Node removed = *it;
    _list.erase(it);
    return removed;
}

Node ZelJSONArray::Remove(int index) {
    if (index < 0 || index >= NumChildren()) return nullptr;
    Node removed = _list[static_cast<size_t>(index)];
    _list.erase(_list.begin() + index);
    return removed;
}

Node ZelJSONArray::Remove(const Node& node) {
    // Compares pointers, so another node with equal content is not found.
    auto it = std::find(_list.begin(), _list.end(), node);
    if (it == _list.end()) return nullptr;
    _list.erase(it);
    return node;
}

Node ZelJSONArray::Get(std::string_view key) {
    // Elements are not looked up by name here; a value written through this placeholder is
    // appended.
    return std::make_shared<ZelJSONFactory>(shared_from_this(), std::string(key));
}

void ZelJSONArray::Set(std::string_view, Node node) {
    _list.push_back(std::move(node));
}

Node ZelJSONArray::At(int index) {
    if (index >= 0 && index < NumChildren()) return _list[static_cast<size_t>(index)];
    // The empty key makes the placeholder append, whatever index was asked for.
    return std::make_shared<ZelJSONFactory>(shared_from_this(), "");
}

void ZelJSONArray::SetAt(int index, Node node) {
    // An index outside the list appends: index 10 on two elements stores the node at 2.
    if (index >= 0 && index < NumChildren())
        _list[static_cast<size_t>(index)] = std::move(node);
    else
        _list.push_back(std::move(node));
}

std::shared_ptr<ZelJSONArray> ZelJSONArray::AsArray() {
    return std::static_pointer_cast<ZelJSONArray>(shared_from_this());
}

std::string ZelJSONArray::ToString() const {
    return Joined(_list, "[", "]", [](const Node& n) { return n ? n->ToString() : ""; });
}

std::string ZelJSONArray::Export(const std::string& prefix) const {
    return Indented(_list, prefix, "[", "]",
                    [](const Node& n, const std::string& inner) { return n ? n->Export(inner) : ""; });
}

// --- ZelJSONObject

void ZelJSONObject::Add(std::string_view key, Node node) {
    // A generated name keeps unnamed nodes from replacing one another.
    std::string name = key.empty() ? GeneratedKey() : std::string(key);
    if (node) node->SetKey(name);
    // A known name keeps its place in the order; only its node is exchanged.
    if (auto it = _index.find(name); it != _index.end()) {
        _members[it->second].second = std::move(node);
        return;
    }
    // The index entry comes first: the size is still the new member's position, and the next step
    // moves name away.
    _index.emplace(name, _members.size());
    _members.emplace_back(std::move(name), std::move(node));
}

Node ZelJSONObject::Remove(std::string_view key) {
    auto it = _index.find(std::string(key));
    if (it == _index.end()) return nullptr;
    const size_t at = it->second;
    Node removed = _members[at].second;
    _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(at));
    _index.erase(it);
    // The members behind the gap moved up, and their positions must follow: removing b from a, b,
    // c takes c from 2 to 1.
    for (auto& [name, position] : _index)
        if (position > at) --position;
    return removed;
}

Node ZelJSONObject::Get(std::string_view key) {
    if (auto it = _index.find(std::string(key)); it != _index.end()) return _members[it->second].second;
    return std::make_shared<ZelJSONFactory>(shared_from_this(), std::string(key));
}

void ZelJSONObject::Set(std::string_view key, Node node) {
    Add(key, std::move(node));
}

Node ZelJSONObject::At(int index) {
    if (index >= 0 && index < NumChildren()) return _members[static_cast<size_t>(index)].second;
    return std::make_shared<ZelJSONFactory>(shared_from_this(), "");
}

void ZelJSONObject::SetAt(int index, Node node) {
    // Unlike in an array nothing is appended, since there is no name to store the node under.
    if (index < 0 || index >= NumChildren()) return;
    auto& member = _members[static_cast<size_t>(index)];
    // The node takes the name of the slot, so its key and the member name agree.
    if (node) node->SetKey(member.first);
    member.second = std::move(node);
}

std::vector<Node> ZelJSONObject::Children() const {
    // A separate list, so the object can be changed while the caller walks it.
    std::vector<Node> children;
    children.reserve(_members.size());
    for (const auto& member : _members) children.push_back(member.second);
    return children;
}

bool ZelJSONObject::ContainsKey(std::string_view key) const {
    return _index.contains(std::string(key));
}

std::shared_ptr<ZelJSONObject> ZelJSONObject::AsObject() {
    return std::static_pointer_cast<ZelJSONObject>(shared_from_this());
}

std::string ZelJSONObject::ToString() const {
    return Joined(_members, "{", "}",
                  [](const auto& m) { return QuotedKey(m.first) + (m.second ? m.second->ToString() : ""); });
}

std::string ZelJSONObject::Export(const std::string& prefix) const {
    return Indented(_members, prefix, "{", "}", [](const auto& m, const std::string& inner) {
        return QuotedKey(m.first) + (m.second ? m.second->Export(inner) : "");
    });
}

// --- ZelJSONFactory

void ZelJSONFactory::Attach(Node node) {
    // Taking the parent out makes this a one-time step: later reads and writes on the same
    // placeholder no longer reach the tree.
    Node parent = std::move(_parentItem);
    _parentItem = nullptr;
    if (!parent) return;
    // A parent that is a placeholder itself builds a container in its Add and attaches that in
    // turn. On an empty object, Get("a")->Get("b")->SetAsInt(5) first wraps 5 as member b of a new
    // object, then stores that object under a.
    if (_key.empty())
        parent->Add(std::move(node));
    else
        parent->Add(_key, std::move(node));
}

template <class Setter>
void ZelJSONFactory::AttachData(Setter set) {
    auto data = std::make_shared<ZelJSONData>();
    set(*data);
    // Attached last, so the parent receives a node that already holds its value.
    Attach(data);
}

void ZelJSONFactory::Add(Node node) {
    // The way of adding decides what the missing node becomes: an array without a key, an object
    // with one.
    auto array = std::make_shared<ZelJSONArray>();
    array->Add(std::move(node));
    Attach(array);
}

void ZelJSONFactory::Add(std::string_view key, Node node) {
    auto object = std::make_shared<ZelJSONObject>();
    object->Add(key, std::move(node));
    Attach(object);
}

Node ZelJSONFactory::Get(std::string_view key) {
    // Creates nothing in the tree yet; the new placeholder keeps this one alive until a value
    // arrives.
    return std::make_shared<ZelJSONFactory>(shared_from_this(), std::string(key));
}

void ZelJSONFactory::Set(std::string_view key, Node node) {
    Add(key, std::move(node));
}

Node ZelJSONFactory::At(int) {
    // The index is not kept: what is written becomes the first element of a new array.
    return std::make_shared<ZelJSONFactory>(shared_from_this(), "");
}

void ZelJSONFactory::SetAt(int, Node node) {
    Add(std::move(node));
}

std::string ZelJSONFactory::Value() {
    // Reading counts as use here and in the typed getters below: the missing node is created with
    // a default value.
    AttachData([](ZelJSONData&) {});
    return "";
}
void ZelJSONFactory::SetValue(std::string value) {
    AttachData([&](ZelJSONData& d) { d.SetValue(std::move(value)); });
}
int ZelJSONFactory::AsInt() {
    // Stores the text "0", so the next lookup in the parent finds a real node.
    AttachData([](ZelJSONData& d) { d.SetAsInt(0); });
    return 0;
}
void ZelJSONFactory::SetAsInt(int value) {
    AttachData([&](ZelJSONData& d) { d.SetAsInt(value); });
}
float ZelJSONFactory::AsFloat() {
    AttachData([](ZelJSONData& d) { d.SetAsFloat(0); });
    return 0;
}
void ZelJSONFactory::SetAsFloat(float value) {
    AttachData([&](ZelJSONData& d) { d.SetAsFloat(value); });
}
double ZelJSONFactory::AsDouble() {
    AttachData([](ZelJSONData& d) { d.SetAsDouble(0); });
    return 0;
}
void ZelJSONFactory::SetAsDouble(double value) {
    AttachData([&](ZelJSONData& d) { d.SetAsDouble(value); });
}
bool ZelJSONFactory::AsBool() {
    AttachData([](ZelJSONData& d) { d.SetAsBool(false); });
    return false;
}
void ZelJSONFactory::SetAsBool(bool value) {
    AttachData([&](ZelJSONData& d) { d.SetAsBool(value); });
}
std::shared_ptr<ZelJSONObject> ZelJSONFactory::AsObject() {
    auto object = std::make_shared<ZelJSONObject>();
    // The tree and the caller share this object, so members added to it later appear in the tree.
    Attach(object);
    return object;
}
std::shared_ptr<ZelJSONArray> ZelJSONFactory::AsArray() {
    auto array = std::make_shared<ZelJSONArray>();
    // Works once, as for objects: a second call on this placeholder returns an array that is not
    // in the tree.
    Attach(array);
    return array;
}

}  // namespace Zelmora::Json
