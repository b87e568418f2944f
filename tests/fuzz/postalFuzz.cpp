// The postal-code dictionary: loading any text holds memory that follows its size, the same text
// loaded again answers the same, and an answer is cp932 text that reads back unchanged.
#include <optional>
#include <string_view>

#include "addressbook/skkPostalLookup.h"
#include "fuzzSupport.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSkkPostalLookup lookup("/nonexistent");
    {
        fuzz::MemoryWatch watch;
        lookup.LoadFromText(text);
        fuzz::CheckReaderMemory(watch, size);
    }
    // The codes the text may hold: the first seven bytes of its first lines.
    std::vector<std::string> codes{"0000000", "1000001"};
    for (size_t pos = 0; pos < text.size() && codes.size() < 34;) {
        size_t nl = text.find('\n', pos);
        codes.push_back(text.substr(pos, 7));
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    std::vector<std::optional<std::string>> answers;
    for (const auto& code : codes) {
        auto answer = lookup.Lookup(code);
        if (answer) {
            FUZZ_CHECK(!answer->empty());
            auto back = cp932::FromUtf8(cp932::ToUtf8(*answer));
            FUZZ_CHECK(back && *back == *answer);
        }
        answers.push_back(answer);
    }
    lookup.LoadFromText(text);
    for (size_t i = 0; i < codes.size(); ++i)
        FUZZ_CHECK(lookup.Lookup(codes[i]) == answers[i]);
    return 0;
}
