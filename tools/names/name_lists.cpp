// Turns a name list written one name a line (blank lines and lines starting with # left out) into the
// binary form that the game reads: a root object whose "content" holds the array "names".
//
//     name_lists names.txt names.bytes

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "framework/json/zel_json.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LIST.txt LIST.bytes\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "error: cannot read %s\n", argv[1]);
        return 1;
    }
    using namespace Zelmora::Json;
    auto names = std::make_shared<ZelJSONArray>();
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        names->Add(std::make_shared<ZelJSONData>(line));
    }
    auto content = std::make_shared<ZelJSONObject>();
    content->Add("names", names);
    ZelJSONObject root;
    root.Add("content", content);
    try {
        root.SaveToFileAsStream(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", argv[2], e.what());
        return 1;
    }
    return 0;
}
