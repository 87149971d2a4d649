#pragma once
// A small document model for JSON-like data: a tree of nodes whose leaves keep their value as text and
// convert it on demand, a compact binary form, two text forms (one line, indented), a lenient text reader,
// and placeholders that let a caller read or write a path that does not exist yet: the first read or write
// of a missing leaf makes the whole chain above it.
//
// Both readers take any bytes and give a document or a ZelJSONError, never more: nesting deeper than
// kMaxDepth, a count or length larger than what is left of the stream, and a cut-off escape are errors.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace Zelmora::Json {

class ZelJSONItem;
class ZelJSONObject;
class ZelJSONArray;
class ZelJSONBinaryWriter;
using Node = std::shared_ptr<ZelJSONItem>;

/// A document that cannot be read or a file that is missing.
class ZelJSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Levels of nesting either reader accepts.
inline constexpr int kMaxDepth = 512;

/// The tag byte of an item in the binary form.
enum class ZelJSONBinaryTag : uint8_t {
    Array = 1,
    Object = 2,
    Value = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
};

/// The base node; on its own it behaves as an empty node without children.
class ZelJSONItem : public std::enable_shared_from_this<ZelJSONItem> {
public:
    virtual ~ZelJSONItem() = default;

    /// Add(node) is Add("", node).
    virtual void Add(Node node);
    /// A new data node with the text.
    virtual void Add(std::string_view key, std::string text);
    virtual void Add(std::string_view key, Node node);
    virtual Node Remove(std::string_view key);
    virtual Node Remove(int index);
    virtual Node Remove(const Node& node);
    /// Member by key and element by index. On a container, a missing one reads as a placeholder.
    virtual Node Get(std::string_view key);
    virtual void Set(std::string_view key, Node node);
    virtual Node At(int index);
    virtual void SetAt(int index, Node node);
    Node operator[](std::string_view key) { return Get(key); }
    Node operator[](const char* key) { return Get(key); }
    Node operator[](int index) { return At(index); }
    virtual std::vector<Node> Children() const { return {}; }
    virtual bool HasChildren() const { return false; }
    virtual int NumChildren() const { return 0; }

    /// Walks a path split at ".": a part that reads as an integer is an index, any other a key. Attaches
    /// nothing.
    bool QueryCheck(std::string_view path);
    Node Query(std::string_view path);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    virtual std::string Value();
    virtual void SetValue(std::string value);
    virtual int AsInt();
    virtual void SetAsInt(int value);
    virtual float AsFloat();
    virtual void SetAsFloat(float value);
    virtual double AsDouble();
    virtual void SetAsDouble(double value);
    virtual bool AsBool();
    virtual void SetAsBool(bool value);
    virtual glm::vec2 AsVector2();
    virtual void SetAsVector2(glm::vec2 value);
    virtual glm::vec3 AsVector3();
    virtual void SetAsVector3(glm::vec3 value);
    virtual glm::quat AsQuaternion();
    virtual void SetAsQuaternion(glm::quat q);
    virtual engine::Color AsColor();
    virtual void SetAsColor(engine::Color value);
    /// This node when it is of that class, else null (a placeholder attaches a new one).
    virtual std::shared_ptr<ZelJSONObject> AsObject();
    virtual std::shared_ptr<ZelJSONArray> AsArray();

    /// The one-line text form.
    virtual std::string ToString() const { return "ZelJSONItem"; }
    /// The indented text form, three blanks a level.
    virtual std::string Export(const std::string& prefix) const { return "ZelJSONItem"; }
    virtual void Serialize(ZelJSONBinaryWriter& writer) const {}
    /// Placeholders compare equal to nothing.
    virtual bool IsPlaceholder() const { return false; }

    void SaveToStream(std::ostream& stream) const;
    /// Makes the file's folder when it is missing.
    void SaveToFileAsStream(const std::string& path) const;
    void SaveToFileAsText(const std::string& path) const;
    std::string SaveToBase64() const;
    /// The binary form as bytes.
    std::string SaveToBytes() const;

    /// One item of the binary form.
    static Node Deserialize(std::string_view bytes);
    static Node LoadFromStream(std::istream& stream);
    static Node LoadFromBase64(std::string_view text);
    static Node LoadFromFileAsStream(const std::string& path);
    static Node LoadFromFileAsText(const std::string& path);
    /// Doubles backslashes and escapes quotation marks, backspace, tab, line feed, form feed and return.
    static std::string Escape(std::string_view text);

protected:
    std::string _key;
    std::string _value;
};

/// True for no node at all and for a placeholder.
bool IsNull(const Node& node);

/// A leaf: its value is its text.
class ZelJSONData : public ZelJSONItem {
public:
    explicit ZelJSONData(std::string value = {}) { _value = std::move(value); }
    std::string ToString() const override;
    std::string Export(const std::string& prefix) const override { return ToString(); }
    void Serialize(ZelJSONBinaryWriter& writer) const override;
};

class ZelJSONArray : public ZelJSONItem {
public:
    void Add(std::string_view key, Node node) override;
    using ZelJSONItem::Add;
    Node Remove(std::string_view key) override;
    Node Remove(int index) override;
    Node Remove(const Node& node) override;
    Node Get(std::string_view key) override;
    void Set(std::string_view key, Node node) override;
    Node At(int index) override;
    void SetAt(int index, Node node) override;
    std::vector<Node> Children() const override { return _list; }
    bool HasChildren() const override { return !_list.empty(); }
    int NumChildren() const override { return static_cast<int>(_list.size()); }
    std::shared_ptr<ZelJSONArray> AsArray() override;
    std::string ToString() const override;
    std::string Export(const std::string& prefix) const override;
    void Serialize(ZelJSONBinaryWriter& writer) const override;

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<Node> _list;
};

/// Members in the order they were added.
class ZelJSONObject : public ZelJSONItem {
public:
    /// An empty key gets a fresh generated one; a present key is replaced where it stands.
    void Add(std::string_view key, Node node) override;
    using ZelJSONItem::Add;
    Node Remove(std::string_view key) override;
    using ZelJSONItem::Remove;
    Node Get(std::string_view key) override;
    void Set(std::string_view key, Node node) override;
    Node At(int index) override;
    void SetAt(int index, Node node) override;
    std::vector<Node> Children() const override;
    bool HasChildren() const override { return !_members.empty(); }
    int NumChildren() const override { return static_cast<int>(_members.size()); }
    bool ContainsKey(std::string_view key) const;
    std::shared_ptr<ZelJSONObject> AsObject() override;
    std::string ToString() const override;
    std::string Export(const std::string& prefix) const override;
    void Serialize(ZelJSONBinaryWriter& writer) const override;

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<std::pair<std::string, Node>> _members;
    std::unordered_map<std::string, size_t> _index;
};

/// The placeholder for a missing member or element: reading or writing through it attaches what it stands
/// for to its parent, once.
class ZelJSONFactory : public ZelJSONItem {
public:
    /// An empty key stands for an element, any other for a member.
    ZelJSONFactory(Node parent, std::string key) : _parentItem(std::move(parent)) { _key = std::move(key); }

    void Add(Node node) override;
    void Add(std::string_view key, Node node) override;
    using ZelJSONItem::Add;
    Node Get(std::string_view key) override;
    void Set(std::string_view key, Node node) override;
    Node At(int index) override;
    void SetAt(int index, Node node) override;
    std::string Value() override;
    void SetValue(std::string value) override;
    int AsInt() override;
    void SetAsInt(int value) override;
    float AsFloat() override;
    void SetAsFloat(float value) override;
    double AsDouble() override;
    void SetAsDouble(double value) override;
    bool AsBool() override;
    void SetAsBool(bool value) override;
    std::shared_ptr<ZelJSONObject> AsObject() override;
    std::shared_ptr<ZelJSONArray> AsArray() override;
    std::string ToString() const override { return "ZelJSONFactory"; }
    std::string Export(const std::string& prefix) const override { return ""; }
    bool IsPlaceholder() const override { return true; }

private:
    void Attach(Node node);
    /// Attaches a new data node whose value was set through the given conversion.
    template <class Setter>
    void AttachData(Setter set);

    Node _parentItem;
};

class ZelJSON {
public:
    /// The text reader: lenient about what it does not know, strict about brackets, quotation marks,
    /// escapes and depth. Null for a text without any bracket or brace.
    static Node Parse(std::string_view text);
    /// A resource of the application, as raw bytes (one item of the binary form) or as text.
    static Node LoadFromResourcesAsStream(const std::string& name);
    static Node LoadFromResourcesAsText(const std::string& name);
    static Node LoadFromAsStream(std::string_view bytes) { return ZelJSONItem::Deserialize(bytes); }
    static Node LoadFromAsText(std::string_view text) { return Parse(text); }
    static Node LoadFromFileAsStream(const std::string& path) {
        return ZelJSONItem::LoadFromFileAsStream(path);
    }
    static Node LoadFromFileAsText(const std::string& path) { return ZelJSONItem::LoadFromFileAsText(path); }
};

/// Writes the binary form: little-endian numbers, strings as a 7-bit length and their UTF-8 bytes.
class ZelJSONBinaryWriter {
public:
    void Tag(ZelJSONBinaryTag tag) { Byte(static_cast<uint8_t>(tag)); }
    void Byte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Int32(int32_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace Zelmora::Json
