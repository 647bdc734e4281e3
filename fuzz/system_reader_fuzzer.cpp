// Arbitrary bytes into the tools' system reader. It must never throw, must give
// either a whole square system or an error, and a system it read must come back
// bit for bit when written with 17 digits and read again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "check.hpp"
#include "support/convert.hpp"
#include "system_reader.hpp"

namespace {

ReadResult read_text(const std::string& text)
{
    std::istringstream in(text);
    try {
        return read_system(in);
    } catch (...) {
        check::fail("read_system threw");
    }
}

std::string written(const SystemEq& system)
{
    std::ostringstream out;
    out.precision(17);
    out << system.coefficients.rows() << '\n' << system.coefficients << system.rightSide;
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ReadResult result = read_text(std::string(reinterpret_cast<const char*>(data), size));
    check::that((result.system != nullptr) != !result.error.empty(), "a system or an error, not both");
    if (!result.system)
        return 0;
    const SystemEq& system = *result.system;
    const int n = system.coefficients.rows();
    check::that(n > 0 && system.coefficients.cols() == n && system.rightSide.size() == n, "square system");

    const ReadResult again = read_text(written(system));
    check::that(again.system != nullptr, "a written system reads back: " + again.error);
    check::same("coefficients read back", again.system->coefficients,
                support::to_reference(system.coefficients));
    check::same("right side read back", again.system->rightSide, support::to_reference(system.rightSide));
    return 0;
}
