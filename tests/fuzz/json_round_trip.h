#pragma once
// What both JSON fuzz targets hold for a document they read: both text forms can be written, and the binary
// form reads back as the same document.

#include <string>

#include "framework/json/zel_json.h"
#include "fuzz_check.h"

namespace fuzz {

inline void CheckBinaryRoundTrip(const Zelmora::Json::Node& document) {
    using namespace Zelmora::Json;
    const std::string line = document->ToString();
    document->Export("");
    Node again;
    try {
        again = ZelJSONItem::Deserialize(document->SaveToBytes());
    } catch (const ZelJSONError& error) {
        Check(false, std::string("the binary form of a document does not read back: ") + error.what());
    }
    Check(again->ToString() == line,
          "the binary form does not read back as the same document:\n" + line + "\n" + again->ToString());
}

}  // namespace fuzz
