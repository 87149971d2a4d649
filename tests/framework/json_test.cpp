/*
 * Checks the JSON model from both ends: documents built in code are written and read back, and
 * hand-made or damaged input is given to the readers. A document is a tree of nodes whose leaves
 * keep their value as text, with a compact binary form chosen on saving. Text, bytes, Base64 and
 * files must all lead to the same tree. Bad input must end in a ZelJSONError or, in some cases, a
 * null node, but in no other failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/asset.h"
#include "engine/scene/resources.h"
#include "framework/json/zel_json.h"
#include "support/world_fixture.h"

using namespace Zelmora::Json;

namespace {

// Takes int values so that bytes such as 0xFF can be listed without a narrowing error, and casts
// them one by one.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

Node Data(std::string text) {
    return std::make_shared<ZelJSONData>(std::move(text));
}

TEST(JsonModel, ALeafIsStoredInTheFirstFormThatGivesItsTextBack) {
    struct Case {
        std::string text;
        ZelJSONBinaryTag tag;
    };
    // A compact form is used only if it prints back to the same text. "007" and "5.0" would come
    // back as 7 and 5, so they stay text. "True" is the model's own spelling of a bool, while
    // "true" is not. The digits of 3.14159265358979 need a double, whereas 0.5 fits a float.
    for (const Case& c :
         {Case{"42", ZelJSONBinaryTag::IntValue}, Case{"-5", ZelJSONBinaryTag::IntValue},
          Case{"0.5", ZelJSONBinaryTag::FloatValue}, Case{"3.14159265358979", ZelJSONBinaryTag::DoubleValue},
          Case{"True", ZelJSONBinaryTag::BoolValue}, Case{"true", ZelJSONBinaryTag::Value},
          Case{"007", ZelJSONBinaryTag::Value}, Case{"5.0", ZelJSONBinaryTag::Value},
          Case{"1e5", ZelJSONBinaryTag::Value}, Case{"", ZelJSONBinaryTag::Value}}) {
        SCOPED_TRACE(c.text);
        const std::string bytes = Data(c.text)->SaveToBytes();
        ASSERT_FALSE(bytes.empty());
        // The first byte of a saved node is its tag, which tells the reader the form of what
        // follows.
        EXPECT_EQ(static_cast<ZelJSONBinaryTag>(bytes[0]), c.tag);
        EXPECT_EQ(ZelJSONItem::Deserialize(bytes)->Value(), c.text);
    }
}

TEST(JsonModel, ADocumentComesBackWholeFromEveryForm) {
    auto root = std::make_shared<ZelJSONObject>();
    // Neither "content" nor "names" exists yet. The chained access creates both, and setting by
    // position makes "names" an array.
    root->Get("content")->Get("names")->SetAt(0, Data("Ada"));
    root->Get("content")->Get("names")->AsArray()->Add(Data("Bo \"B\"\n"));
    // -2.25 has an exact binary form, so the copies can be compared for plain equality.
    root->Get("score")->SetAsFloat(-2.25f);
    root->Get("tint")->SetAsColor({1, 0.5f, 0, 1});
    root->Get("place")->SetAsVector3({1, -2, 0.5f});
    root->Get("empty")->SetValue("");
    // Written as a subtraction because 2147483648 does not fit an int literal, so the smallest int
    // cannot be spelled directly.
    root->Get("big")->SetAsInt(-2147483647 - 1);

    // Nothing here creates the nested folders, so saving has to make them.
    const std::string path = testing::TempDir() + "/json/deep/doc";
    root->SaveToFileAsStream(path + ".bytes");
    root->SaveToFileAsText(path + ".json");
    const std::vector<Node> copies = {
        ZelJSONItem::Deserialize(root->SaveToBytes()), ZelJSONItem::LoadFromBase64(root->SaveToBase64()),
        ZelJSONItem::LoadFromFileAsStream(path + ".bytes"), ZelJSONItem::LoadFromFileAsText(path + ".json"),
        ZelJSON::Parse(root->ToString())};
    for (const Node& copy : copies) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Query("content.names.1")->Value(), "Bo \"B\"\n");
        EXPECT_EQ(copy->Query("content.names")->NumChildren(), 2);
        EXPECT_EQ(copy->Get("score")->AsFloat(), -2.25f);
        // Colours are kept as hexadecimal text, two digits per channel: 1 gives FF, 0.5 is 127.5
        // of 255 and rounds up to 80, 0 gives 00.
        EXPECT_EQ(copy->Get("tint")->Value(), "FF8000FF");
        EXPECT_EQ(copy->Get("place")->AsVector3(), glm::vec3(1, -2, 0.5f));
        // An empty text must survive as a member. Checking the value alone could not tell it from
        // a missing one.
        EXPECT_TRUE(copy->AsObject()->ContainsKey("empty"));
        EXPECT_EQ(copy->Get("big")->AsInt(), -2147483647 - 1);
    }
}

TEST(JsonModel, TheOneLineAndIndentedFormsAreLaidOutAsWritten) {
    auto object = std::make_shared<ZelJSONObject>();
    object->Add("a", "5");
    object->Add("b", "x y");
    object->Get("c")->SetAsBool(true);
    // Numbers are written without quotes, but a bool is stored as the text "True" and written with
    // them.
    EXPECT_EQ(object->ToString(), R"({ "a": 5, "b": "x y", "c": "True" })");
    auto array = std::make_shared<ZelJSONArray>();
    array->Add(Data("1"));
    array->Add(Data("2"));
    EXPECT_EQ(array->Export(""), "[\n   1, \n   2\n]");
    EXPECT_EQ(std::make_shared<ZelJSONArray>()->ToString(), "[  ]");
    // The given prefix indents the closing bracket but not the opening one, so a nested container
    // can follow its key on the same line.
    EXPECT_EQ(std::make_shared<ZelJSONObject>()->Export("  "), "{\n  }");
    // Control characters with a short escape are replaced, while others, such as 0x01 here, go
    // through unchanged.
    EXPECT_EQ(ZelJSONItem::Escape("a\\\"\b\t\n\f\r\x01"), "a\\\\\\\"\\b\\t\\n\\f\\r\x01");
}

TEST(JsonModel, ReadingAMissingPathMakesItAndQueryingDoesNot) {
    auto root = std::make_shared<ZelJSONObject>();
    // Get on a missing member gives a placeholder. Reading it as a number is what adds the path,
    // storing "0" at its end.
    EXPECT_EQ(root->Get("a")->Get("b")->AsInt(), 0);
    ASSERT_TRUE(root->ContainsKey("a"));
    EXPECT_EQ(root->Get("a")->Get("b")->Value(), "0");

    root->Get("list")->SetAt(0, std::make_shared<ZelJSONObject>());
    // Query returns the node in the tree and not a copy, so writing through it changes the
    // document.
    root->Query("list.0")->Get("b")->SetValue("found");
    EXPECT_EQ(root->Query("list.0.b")->Value(), "found");
    EXPECT_TRUE(root->QueryCheck("list.0.b"));
    // The last path runs past the leaf "0" at a.b, which has no members to descend into.
    for (const char* missing : {"list.1", "list.0.c", "nothing.at.all", "a.b.c"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(root->Query(missing), nullptr);
        EXPECT_FALSE(root->QueryCheck(missing));
    }
    EXPECT_EQ(root->NumChildren(), 2);
    // Get alone adds nothing. The placeholder counts as null, and without a read or write through
    // it the member stays absent.
    EXPECT_TRUE(IsNull(root->Get("ghost")));
    EXPECT_FALSE(root->ContainsKey("ghost"));
}

TEST(JsonModel, ContainersIndexAsTheirKindSays) {
    auto array = std::make_shared<ZelJSONArray>();
    array->Add(Data("a"));
    array->Add(Data("b"));
    array->SetAt(5, Data("c"));  // past the end: appended
    // An array has no keys, so the key is dropped and the value is appended.
    array->Set("ignored", Data("d"));
    EXPECT_EQ(array->ToString(), R"([ "a", "b", "c", "d" ])");
    EXPECT_EQ(array->Remove(7), nullptr);
    EXPECT_EQ(array->Remove(0)->Value(), "a");

    auto object = std::make_shared<ZelJSONObject>();
    object->Add("k", "1");
    object->Add("k", "2");  // replaced where it stands
    object->Add("", "3");   // under a generated key
    // Setting by position replaces the value and keeps the key, so "k" now holds "4".
    object->SetAt(0, Data("4"));
    EXPECT_EQ(object->NumChildren(), 2);
    EXPECT_EQ(object->Get("k")->Value(), "4");
    EXPECT_EQ(object->At(1)->Key().size(), 36u);
    EXPECT_EQ(object->Remove("k")->Value(), "4");
    EXPECT_EQ(object->At(0)->Value(), "3");
    // A leaf has no members, so it answers with a real null and not with a placeholder that could
    // be written to.
    EXPECT_EQ(Data("x")->Get("y"), nullptr);
}

TEST(JsonModel, TheTextReaderKeepsNumbersWordsAndEmptyTexts) {
    struct Case {
        const char* text;
        const char* member;
        const char* value;
    };
    for (const Case& c :
         {Case{R"({"n": -5})", "n", "-5"}, Case{R"({"n": -1.5e-3})", "n", "-1.5e-3"},
          Case{R"({"n": +2.})", "n", "+2."}, Case{R"({"t": true})", "t", "true"},
          Case{R"({"f": FALSE})", "f", "FALSE"}, Case{R"({"e": ""})", "e", ""},
          Case{R"({"u": "\u00e9\ud83d\ude00"})", "u", "\xC3\xA9\xF0\x9F\x98\x80"},
          Case{"{\"odd\": n1u2ll}", "odd", "12"}, Case{"{\"s\": \"a,b:c]\"}", "s", "a,b:c]"}}) {
        SCOPED_TRACE(c.text);
        Node node = ZelJSON::Parse(c.text);
        ASSERT_TRUE(node);
        // Checked first because Get on a missing member gives a placeholder instead of failing.
        ASSERT_TRUE(node->AsObject()->ContainsKey(c.member));
        EXPECT_EQ(node->Get(c.member)->Value(), c.value);
    }
    // Its own writer's numbers read back as written.
    auto written = std::make_shared<ZelJSONArray>();
    written->Add(Data("-5"));
    written->Add(Data("0"));
    EXPECT_EQ(ZelJSON::Parse(written->ToString())->At(0)->AsInt(), -5);
    // A null member is left out of the object altogether.
    EXPECT_EQ(ZelJSON::Parse("{\"gone\": null}")->NumChildren(), 0);
    // Text without a container gives a null node, not an error, so callers have to check the
    // result.
    EXPECT_EQ(ZelJSON::Parse("no brackets at all"), nullptr);
}

TEST(JsonModel, BadDocumentsAreErrors) {
    // One level more than the 512 that are allowed.
    const std::string deepText = std::string(513, '[') + std::string(513, ']');
    std::string deepBytes;
    // Each group of five bytes opens an array with one element, which is the next group. The empty
    // text added after the loop is the innermost element.
    for (int i = 0; i < 513; ++i) deepBytes += Bytes({1, 1, 0, 0, 0});
    deepBytes += Bytes({3, 0});
    struct Case {
        std::string name;
        std::function<Node()> read;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"closed twice", [] { return ZelJSON::Parse(R"({"a": "x"}})"); }, "To many closing brackets"},
        {"open quotation", [] { return ZelJSON::Parse(R"({"a": "x})"); }, "Quotation marks"},
        {"cut-off escape", [] { return ZelJSON::Parse(R"({"a": "x\)"); }, "inside an escape"},
        {"cut-off \\u", [] { return ZelJSON::Parse(R"({"a": "\u12)"); }, "inside an escape"},
        {"bad \\u", [] { return ZelJSON::Parse(R"({"a": "\uzzzz"})"); }, "four hexadecimal"},
        {"deep text", [&] { return ZelJSON::Parse(deepText); }, "Nesting deeper than 512"},
        {"unknown tag", [] { return ZelJSONItem::Deserialize(Bytes({9})); }, "Unknown tag 9"},
        {"empty stream", [] { return ZelJSONItem::Deserialize(""); }, "ends early"},
        {"huge array count",
         [] {
             // Claims 2147483647 elements with one byte left, so the count has to be checked
             // against the rest of the stream.
             return ZelJSONItem::Deserialize(Bytes({1, 0xFF, 0xFF, 0xFF, 0x7F, 3}));
         },
         "larger than the stream"},
        {"huge object count",
         [] {
             // Claims three members with three bytes left. Even an empty key with an empty text
             // needs all three bytes, so a count no larger than the remaining bytes can still be
             // too large.
             return ZelJSONItem::Deserialize(Bytes({2, 3, 0, 0, 0, 0, 3, 0}));
         },
         "larger than the stream"},
        {"huge string",
         [] {
             // The length is packed seven bits to a byte, low bits first, and comes to 16777215,
             // while only one byte follows.
             return ZelJSONItem::Deserialize(Bytes({3, 0xFF, 0xFF, 0xFF, 0x07, 'a'}));
         },
         "larger than the stream"},
        {"endless length",
         [] {
             // The high bit means that another length byte follows. Five bytes in a row have it
             // set, so the reader must stop rather than go on to a sixth.
             return ZelJSONItem::Deserialize(Bytes({3, 0x80, 0x80, 0x80, 0x80, 0x80, 1}));
         },
         "over five bytes"},
        {"cut-off double",
         [] {
             // A double takes eight bytes and only three are left.
             return ZelJSONItem::Deserialize(Bytes({5, 0, 0, 0}));
         },
         "ends early"},
        {"deep stream", [&] { return ZelJSONItem::Deserialize(deepBytes); }, "nesting deeper than 512"},
        {"no Base64", [] { return ZelJSONItem::LoadFromBase64("A*=="); }, "no Base64"},
        {"missing file", [] { return ZelJSONItem::LoadFromFileAsText("/nonexistent/x.json"); },
         "File `/nonexistent/x.json` not found."},
        // Saving where nothing can be written, or onto a full disk, fails as loudly as reading.
        {"save onto a folder",
         [] {
             ZelJSONObject().SaveToFileAsText(testing::TempDir());
             return Node();
         },
         "could not be written"},
        {"save onto a full disk",
         [] {
             // On Linux this device can be opened, but writes to it fail as if the disk were full.
             // The error may surface only when buffered data is flushed, so checking that the file
             // opened is not enough.
             ZelJSONObject().SaveToFileAsStream("/dev/full");
             return Node();
         },
         "File `/dev/full` could not be written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // Reached only if the read did not throw. It records a failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const ZelJSONError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A negative count is an empty container, and 512 levels are still a document.
    EXPECT_EQ(ZelJSONItem::Deserialize(Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF}))->NumChildren(), 0);
    EXPECT_TRUE(ZelJSON::Parse(std::string(512, '[') + std::string(512, ']')));
    // Dropping the first five bytes removes one level and leaves 512.
    EXPECT_TRUE(ZelJSONItem::Deserialize(deepBytes.substr(5)));
}

TEST(JsonModel, AnyBytesGiveADocumentOrAnError) {
    // Random bytes, and damaged copies of real documents, through both readers.
    auto sample = ZelJSON::Parse(R"({"content": {"names": ["Ada", "Bo", -1.5, true, {"x": [1, [2]]}]}})");
    const std::string text = sample->ToString();
    const std::string bytes = sample->SaveToBytes();
    // The fixed seed gives the same inputs on every run, so a failing input can be reproduced.
    std::mt19937 random(11);
    int documents = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string input;
        // A third of the inputs are random bytes, up to 47 long. The others start from the
        // sample's text or its binary form and get one to four edits.
        if (i % 3 == 0) {
            input.resize(random() % 48);
            for (char& c : input) c = static_cast<char>(random() % 256);
        } else {
            input = i % 3 == 1 ? text : bytes;
            for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k) {
                const size_t at = random() % input.size();
                switch (random() % 3) {
                    case 0:
                        input[at] = static_cast<char>(random() % 256);
                        break;
                    case 1:
                        input.erase(at, 1 + random() % 4);
                        break;
                    default:
                        // Picks one of the nine characters in the literal, which are ones the text
                        // reader treats specially, so the damage often hits the structure.
                        input.insert(at, 1, "{}[]\":,\\u"[random() % 9]);
                }
                // An erase can empty the input, and the next edit would then take a remainder by
                // zero.
                if (input.empty()) input = "x";
            }
        }
        // Both readers get every input, so the binary reader also sees text and the text reader
        // sees binary data.
        for (int reader = 0; reader < 2; ++reader) {
            try {
                Node node = reader == 0 ? ZelJSON::Parse(input) : ZelJSONItem::Deserialize(input);
                if (node) {
                    // A tree that was accepted must also be writable in both forms, so these
                    // results are made only to see that nothing breaks.
                    node->ToString();
                    node->SaveToBytes();
                    ++documents;
                }
            } catch (const ZelJSONError&) {
            }
        }
    }
    // Without this the test would also pass if the readers refused everything.
    EXPECT_GT(documents, 1000);
}

using JsonResources = testing_support::WorldTest;

TEST_F(JsonResources, ANameListIsReadFromTheApplicationsResourcesInEitherForm) {
    auto names = ZelJSON::Parse(R"({"content": {"names": ["Ada", "Bo"]}})");
    auto& resources = world->GetResources();
    // The asset holds its data as a string, which can carry the binary form with its zero bytes.
    resources.Register("Names/Binary",
                       std::make_shared<engine::TextAsset>(engine::TextAsset{names->SaveToBytes()}));
    resources.Register("Names/Text",
                       std::make_shared<engine::TextAsset>(engine::TextAsset{names->Export("")}));
    for (const Node& loaded :
         {ZelJSON::LoadFromResourcesAsStream("Names/Binary"), ZelJSON::LoadFromResourcesAsText("Names/Text")})
        EXPECT_EQ(loaded->Get("content")->Get("names")->At(1)->Value(), "Bo");
    // A missing resource is an error, unlike text without brackets, which gives a null node.
    EXPECT_THROW(ZelJSON::LoadFromResourcesAsText("Names/Missing"), ZelJSONError);
}

}  // namespace
