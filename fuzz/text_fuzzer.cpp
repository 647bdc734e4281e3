// Arbitrary bytes into the text readers of Vector and Matrix. Two bytes give the
// shape, the rest is the text. The library's reader must do exactly what extracting
// the elements one by one does (values, stream state, what is left unread); its
// writer must produce the documented lines, which read back to the same bits.
#include <tarnvell/tarnvell.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>

#include "check.hpp"

using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

// Distinct values in every element before reading, so that an element the reader
// skips or fills twice shows.
double before_reading(int index) { return 0.25 + index; }

std::string rest_of(std::istream& in)
{
    in.clear();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void same_stream_end(std::istringstream& got, std::istringstream& want, const char* what)
{
    check::that(got.rdstate() == want.rdstate(), std::string(what) + ": stream state");
    check::that(rest_of(got) == rest_of(want), std::string(what) + ": unread text");
}

bool all_finite(const reference::Vec& v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

void vector_text(int n, const std::string& text)
{
    Vector v(n);
    reference::Vec want(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[i] = want[static_cast<std::size_t>(i)] = before_reading(i);
    std::istringstream in(text), expected_in(text);
    in >> v;
    for (double& x : want)
        expected_in >> x;
    check::same("vector read", v, want);
    same_stream_end(in, expected_in, "vector read");

    std::ostringstream out, expected_out;
    out.precision(17);
    expected_out.precision(17);
    out << v;
    for (double x : want)
        expected_out << x << '\n';
    check::that(out.str() == expected_out.str(), "vector write");
    if (all_finite(want)) {
        Vector back(n);
        std::istringstream written(out.str());
        written >> back;
        check::same("vector read back", back, want);
    }
}

void matrix_text(int rows, int cols, const std::string& text)
{
    Matrix m(rows, cols);
    reference::Mat want(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = want.at(i, j) = before_reading(i * cols + j);
    std::istringstream in(text), expected_in(text);
    in >> m;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            expected_in >> want.at(i, j);
    check::same("matrix read", m, want);
    same_stream_end(in, expected_in, "matrix read");

    std::ostringstream out, expected_out;
    out.precision(17);
    expected_out.precision(17);
    out << m;
    bool finite = true;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            expected_out << ' ' << want.at(i, j);
            finite = finite && std::isfinite(want.at(i, j));
        }
        expected_out << '\n';
    }
    check::that(out.str() == expected_out.str(), "matrix write");
    if (finite) {
        Matrix back(rows, cols);
        std::istringstream written(out.str());
        written >> back;
        check::same("matrix read back", back, want);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int rows = data[0] % 8, cols = data[1] % 8;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    vector_text(rows * 8 + cols, text);
    matrix_text(rows, cols, text);
    return 0;
}
