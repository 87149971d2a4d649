/*
 * Parses a TOML file once and then serves typed values from the tree by key path. The typed
 * readers share one pattern: Find fetches the node, its kind and range are checked, and Fail
 * throws a TableError when a check does not hold. As Fail never returns, the code after a check
 * may use the node without testing it again. Values come back as copies, so they may outlive the
 * TableFile.
 */
#include "content/tables/table_file.h"

#include <fmt/format.h>

#include <toml++/toml.h>

namespace content {

TableFile::TableFile(const std::filesystem::path& path) : _path(path), _root(new toml::table()) {
    if (!std::filesystem::exists(path)) {
        // A constructor that throws does not run the destructor, so the tree has to be freed here
        // and in the catch below.
        delete _root;
        throw TableError(fmt::format("{}: the file is missing; reinstall the game's assets", path.string()));
    }
    try {
        *_root = toml::parse_file(path.string());
    } catch (const toml::parse_error& e) {
        delete _root;
        throw TableError(fmt::format("{}:{}: {}", path.string(), e.source().begin.line, e.description()));
    }
}

TableFile::~TableFile() {
    delete _root;
}

// Gives null when nothing lies at the path. The path may index into arrays, as in
// "wheel.prize[0].kind".
const toml::node* TableFile::Find(const std::string& keyPath) const {
    return _root->at_path(keyPath).node();
}

bool TableFile::Has(const std::string& keyPath) const {
    return Find(keyPath) != nullptr;
}

// Looks the node up again to tell the two cases apart: a missing key has no line to report, while
// a bad value is reported with the line where it begins. The line is that of the node at keyPath,
// so for a bad list item it is where the list begins.
void TableFile::Fail(const std::string& keyPath, const std::string& expected) const {
    const toml::node* node = Find(keyPath);
    if (!node)
        throw TableError(fmt::format("{}: '{}' is missing; expected {}", _path.string(), keyPath, expected));
    throw TableError(fmt::format("{}:{}: '{}' is not valid; expected {}", _path.string(),
                                 node->source().begin.line, keyPath, expected));
}

std::string TableFile::String(const std::string& keyPath) const {
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_string()) Fail(keyPath, "a text in double quotes");
    return std::string(*node->value<std::string>());
}

int TableFile::Int(const std::string& keyPath, int min, int max) const {
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_integer()) Fail(keyPath, fmt::format("a whole number from {} to {}", min, max));
    // TOML integers have 64 bits, so the range is checked before the value is narrowed; a cast
    // first could wrap a huge number into the allowed range.
    const int64_t v = *node->value<int64_t>();
    if (v < min || v > max) Fail(keyPath, fmt::format("a whole number from {} to {}", min, max));
    return static_cast<int>(v);
}

double TableFile::Number(const std::string& keyPath, double min, double max) const {
    const toml::node* node = Find(keyPath);
    // Whole numbers are accepted too, so a table may say 7 instead of 7.0.
    if (!node || !(node->is_floating_point() || node->is_integer()))
        Fail(keyPath, fmt::format("a number from {} to {}", min, max));
    const double v = *node->value<double>();
    // Written as a negation because TOML allows nan: both comparisons are false for it, so it
    // fails here, whereas v < min || v > max would let it through.
    if (!(v >= min && v <= max)) Fail(keyPath, fmt::format("a number from {} to {}", min, max));
    return v;
}

bool TableFile::Bool(const std::string& keyPath) const {
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_boolean()) Fail(keyPath, "true or false");
    return *node->value<bool>();
}

// One bad item fails the whole list. An empty list passes and gives an empty vector, so a caller
// that needs a certain length must check it.
std::vector<int> TableFile::Ints(const std::string& keyPath, int min, int max) const {
    const std::string expected = fmt::format("a list of whole numbers from {} to {}", min, max);
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_array()) Fail(keyPath, expected);
    std::vector<int> out;
    for (const auto& item : *node->as_array()) {
        if (!item.is_integer()) Fail(keyPath, expected);
        const int64_t v = *item.value<int64_t>();
        if (v < min || v > max) Fail(keyPath, expected);
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::vector<double> TableFile::Numbers(const std::string& keyPath, double min, double max) const {
    const std::string expected = fmt::format("a list of numbers from {} to {}", min, max);
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_array()) Fail(keyPath, expected);
    std::vector<double> out;
    for (const auto& item : *node->as_array()) {
        if (!item.is_number()) Fail(keyPath, expected);
        const double v = *item.value<double>();
        if (!(v >= min && v <= max)) Fail(keyPath, expected);
        out.push_back(v);
    }
    return out;
}

std::vector<std::string> TableFile::Strings(const std::string& keyPath) const {
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_array()) Fail(keyPath, "a list of texts");
    std::vector<std::string> out;
    for (const auto& item : *node->as_array()) {
        if (!item.is_string()) Fail(keyPath, "a list of texts");
        out.emplace_back(*item.value<std::string>());
    }
    return out;
}

std::vector<std::string> TableFile::Keys(const std::string& keyPath) const {
    // An empty path means the top level of the file, which is the root table itself and needs no
    // lookup.
    const toml::node* node = keyPath.empty() ? _root : Find(keyPath);
    if (!node || !node->is_table()) Fail(keyPath, "a table");
    std::vector<std::string> keys;
    for (const auto& [k, v] : *node->as_table()) keys.emplace_back(k.str());
    return keys;
}

// A missing list fails instead of counting as 0. Callers use the result to build the paths of the
// entries, from [0] to [count - 1].
int TableFile::Count(const std::string& keyPath) const {
    const toml::node* node = Find(keyPath);
    if (!node || !node->is_array()) Fail(keyPath, "a list of entries");
    return static_cast<int>(node->as_array()->size());
}

}  // namespace content
