#pragma once
// Reads a tuning table. A missing row or a bad value stops the game with the file, the line and what was
// expected, so a designer's slip is found at start and not in the middle of a session.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace toml {
inline namespace v3 {
class table;
class node;
}  // namespace v3
}  // namespace toml

namespace content {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One table file and a cursor into it. Every read names the key path it expects.
class TableFile {
public:
    /// Throws TableError when the file is missing or is not valid TOML.
    explicit TableFile(const std::filesystem::path& path);
    ~TableFile();

    const std::filesystem::path& Path() const { return _path; }

    std::string String(const std::string& keyPath) const;
    int Int(const std::string& keyPath, int min = INT32_MIN, int max = INT32_MAX) const;
    double Number(const std::string& keyPath, double min = -1e300, double max = 1e300) const;
    bool Bool(const std::string& keyPath) const;
    std::vector<int> Ints(const std::string& keyPath, int min = INT32_MIN, int max = INT32_MAX) const;
    std::vector<double> Numbers(const std::string& keyPath, double min = -1e300, double max = 1e300) const;
    std::vector<std::string> Strings(const std::string& keyPath) const;
    bool Has(const std::string& keyPath) const;
    /// The keys of a table, in file order.
    std::vector<std::string> Keys(const std::string& keyPath) const;
    /// The number of entries of an array of tables, such as [[level]].
    int Count(const std::string& keyPath) const;

    [[noreturn]] void Fail(const std::string& keyPath, const std::string& expected) const;

private:
    const toml::node* Find(const std::string& keyPath) const;
    std::filesystem::path _path;
    toml::table* _root;
};

}  // namespace content
