// The binary reader answers any bytes with a document or a ZelJSONError, and a document it read writes and
// reads back as the same document.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/json/zel_json.h"
#include "json_round_trip.h"

using namespace Zelmora::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Node document;
    try {
        document = ZelJSONItem::Deserialize(bytes);
    } catch (const ZelJSONError&) {
        return 0;
    }
    fuzz::Check(document != nullptr, "the binary reader returned no document and no error");
    fuzz::CheckBinaryRoundTrip(document);
    return 0;
}
