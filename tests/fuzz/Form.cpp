// The body of a request as the local server reads it.

#include "server/Form.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const server::Form form(fuzz::textOf(data, size));
    for (const auto& [key, value] : form.fields()) {
        try {
            (void)form.number(key);
        } catch (const std::exception&) {
        }
        try {
            (void)form.numberIn(key, -5, 5);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
