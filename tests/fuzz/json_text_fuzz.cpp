// The text reader answers any text with a document, nothing or a ZelJSONError; a document it read writes
// both text forms and reads back from its binary form as the same document.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/json/zel_json.h"
#include "json_round_trip.h"

using namespace Zelmora::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Node document;
    try {
        document = ZelJSON::Parse(text);
    } catch (const ZelJSONError&) {
        return 0;
    }
    if (!document) return 0;
    fuzz::CheckBinaryRoundTrip(document);
    return 0;
}
