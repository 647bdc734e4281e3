/*
 * Builds and applies Householder reflectors on a strip, a block of kernels.width columns copied
 * into storage where each row is contiguous. factor() goes left to right: a strip is loaded, takes
 * the reflectors of the strips before it, is factored lane by lane and is stored, which puts its
 * reflectors where later strips read them. The multiplying methods load, reflect and store in the
 * same way with reflectors already made. The strip is shared state, so one object can serve only
 * one call at a time.
 */
#include "operations/qr/householder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnvell {
namespace operations {
namespace qr {

namespace {

// Reflector k's vector: column k of w below the diagonal.
kernels::Reflector reflector_of(const Input& w, Index k)
{
    return {w.column(k), w.columns ? 1 : w.row_stride, k};
}

InputVector as_input(const OutputVector& v) { return {v.size, v.data, v.stride}; }

// Doubles per 64-byte line.
constexpr Index line = 64 / sizeof(double);

} // namespace

// Scaling by the largest magnitude keeps the squares from overflowing: for 3e200 and 4e200 the
// quotients are 0.75 and 1, their squares sum to 1.5625, and the result is 4e200 * 1.25 = 5e200.
// Empty or all-zero input gives 0.0. A NaN anywhere wins over an infinity.
double norm2(const double* x, Index n, Index stride)
{
    // The largest magnitude; a NaN, which would stay the scale, gives NaN at once.
    double scale = 0.0;
    for (Index i = 0; i < n; ++i) {
        const double a = std::fabs(x[i * stride]);
        // Negated so that a NaN, for which a <= scale is false, enters the branch.
        if (!(a <= scale)) {
            if (std::isnan(a))
                return a;
            scale = a;
        }
    }
    if (scale == 0.0)
        return 0.0;
    // Going on would divide infinity by itself and give NaN.
    if (std::isinf(scale))
        return scale;
    // Blocks of eight quotients, which the compiler computes as vectors, each then
    // summed in order.
    double s = 0.0;
    Index i = 0;
    for (; i + 8 <= n; i += 8) {
        double t[8];
        for (Index j = 0; j < 8; ++j)
            t[j] = x[(i + j) * stride] / scale;
        for (Index j = 0; j < 8; ++j)
            s = t[j] * t[j] + s;
    }
    for (; i < n; ++i) {
        const double t = x[i * stride] / scale;
        s = t * t + s;
    }
    return scale * std::sqrt(s);
}

// strip starts at the first 64-byte boundary in storage, which has one line to spare for the
// shift. A buffer 16 bytes past a boundary is 2 doubles in, so strip moves on by 6; the outer
// remainder keeps an aligned buffer at 0.
Strips::Strips(const kernels::HouseholderKernels& kernels, Index rows)
    : kernels(kernels), rows(rows), storage(static_cast<std::size_t>(rows * kernels.width + line)),
      strip(storage.data() +
            (line - reinterpret_cast<std::uintptr_t>(storage.data()) / sizeof(double) % line) % line),
      column(static_cast<std::size_t>(rows))
{}

void Strips::load(const Input& a, Index j, Index count)
{
    const Index step = a.columns ? 1 : a.row_stride, width = kernels.width;
    for (Index c = 0; c < width; ++c) {
        double* to = element(0, c);
        // The kernels are told the first column but not the last, so the places past count are
        // filled with zeros, which reflections leave zero.
        if (c >= count) {
            for (Index i = 0; i < rows; ++i)
                to[i * width] = 0.0;
            continue;
        }
        const double* from = a.column(j + c);
        for (Index i = 0; i < rows; ++i)
            to[i * width] = from[i * step];
    }
}

// Writes back only the count columns that were loaded, and of them only the first first_rows rows.
void Strips::store(const Output& a, Index j, Index count, Index first_rows)
{
    const Index step = a.columns ? 1 : a.row_stride, width = kernels.width;
    for (Index c = 0; c < count; ++c) {
        const double* from = element(0, c);
        double* to = a.column(j + c);
        for (Index i = 0; i < first_rows; ++i)
            to[i * step] = from[i * width];
    }
}

// Applies reflectors first, first + step and so on to the strip from the given column, skipping
// those whose tau is 0. A kernel call given the next reflector leaves that one's dots ready, so
// kernels.dot runs only at the start or after a skip. With five reflectors of which only 3 has tau
// 0: dots for 0, then 0 and 1 together handing on to 2, 2 alone, 3 skipped, fresh dots for 4, 4
// alone.
template <class Reflectors>
void Strips::reflect(const Reflectors& reflector_at, const InputVector& tau, Index first, Index step,
                     Index count, Index column)
{
    double dots[kernels::max_strip_width];
    // Whether reflector t's tau is not zero, so that it passes; and whether dots
    // holds the dots of the reflector about to pass.
    const auto passes = [&](Index t) { return t < count && tau[first + t * step] != 0.0; };
    bool dotted = false;
    for (Index t = 0; t < count;) {
        const Index k = first + t * step;
        if (!passes(t)) {
            dotted = false;
            ++t;
            continue;
        }
        const kernels::Reflector r = reflector_at(k);
        if (!dotted)
            kernels.dot(strip, rows, r, column, dots);
        // Two reflectors in one store of the strip where both pass.
        const Index after = passes(t + 1) ? t + 2 : t + 1;
        dotted = passes(after);
        // r only fills the place when nothing follows: the kernels then get a null pointer, and
        // reflector_at is not asked for an index past the last.
        const kernels::Reflector next = dotted ? reflector_at(first + after * step) : r;
        if (after == t + 2)
            kernels.reflect_two(strip, rows, r, tau[k], reflector_at(k + step), tau[k + step],
                                dotted ? &next : nullptr, column, dots);
        else
            kernels.reflect(strip, rows, r, tau[k], dotted ? &next : nullptr, column, dots);
        t = after;
    }
}

// Makes reflector k from strip column c, leaving beta on the diagonal and the vector below it,
// applies it to columns c + 1 to end - 1 and returns tau. For alpha 3 above a single 4, beta is
// -5, tau is -8 / -5 = 1.6, u is 8 and the stored element 0.5.
double Strips::make_reflector(Index k, Index c, Index end)
{
    const Index stride = kernels.width, below = rows - k - 1;
    double* v = element(0, c);
    // Column c below the diagonal, copied out so that its divisions run as vectors.
    double* x = column.data();
    for (Index i = 0; i < below; ++i)
        x[i] = v[(k + 1 + i) * stride];
    const double alpha = v[k * stride];
    const double xnorm = norm2(x, below, 1);
    // Already zero below the diagonal: alpha stays as R's entry, and tau 0 makes reflect() skip
    // this reflector.
    if (xnorm == 0.0)
        return 0.0;
    const double pair[] = {alpha, xnorm};
    // beta takes the sign opposite to alpha's, so the differences below add magnitudes instead of
    // cancelling.
    const double beta = -std::copysign(norm2(pair, 2, 1), alpha);
    const double tau = (beta - alpha) / beta;
    const double u = alpha - beta;
    for (Index i = 0; i < below; ++i)
        x[i] = x[i] / u;
    for (Index i = 0; i < below; ++i)
        v[(k + 1 + i) * stride] = x[i];
    v[k * stride] = beta;
    const Index others = end - c - 1;
    if (tau == 0.0 || others == 0)
        return tau;
    // The lane's columns right of c, side by side along each row.
    double w[kernels::max_strip_width], f[kernels::max_strip_width];
    double* first = element(k, c + 1);
    // The vector's element on the diagonal is an implied 1, so row k enters the dots unmultiplied.
    for (Index d = 0; d < others; ++d)
        w[d] = first[d];
    for (Index i = 0; i < below; ++i) {
        const double* row = element(k + 1 + i, c + 1);
        for (Index d = 0; d < others; ++d)
            w[d] = x[i] * row[d] + w[d];
    }
    for (Index d = 0; d < others; ++d) {
        f[d] = tau * w[d];
        first[d] = first[d] - f[d];
    }
    for (Index i = 0; i < below; ++i) {
        double* row = element(k + 1 + i, c + 1);
        for (Index d = 0; d < others; ++d)
            row[d] = row[d] - x[i] * f[d];
    }
    return tau;
}

// w may be a itself: a strip is loaded whole before its columns are written, and only finished
// columns are read from w as reflectors.
void Strips::factor(const Input& a, const Output& w, const OutputVector& tau)
{
    const Index n = a.cols, reflectors = std::min(rows, n), lane = kernels.lane;
    const Input factors = operations::as_input(w);
    const auto in_w = [&](Index k) { return reflector_of(factors, k); };
    for (Index j = 0; j < n; j += kernels.width) {
        const Index count = std::min(kernels.width, n - j);
        load(a, j, count);
        // With 5 rows, a strip starting at column 8 takes all 5 reflectors and makes none of its
        // own.
        reflect(in_w, as_input(tau), 0, 1, std::min(j, reflectors), 0);
        const auto in_strip = [&](Index k) {
            // This strip's reflectors are not in w yet, so they are read in place, one strip width
            // between elements.
            return kernels::Reflector{element(0, k - j), kernels.width, k};
        };
        for (Index c0 = 0; c0 < count && j + c0 < reflectors; c0 += lane) {
            const Index end = std::min(c0 + lane, count), made = std::min(end, reflectors - j) - c0;
            for (Index c = c0; c < c0 + made; ++c)
                tau[j + c] = make_reflector(j + c, c, end);
            // make_reflector() updated the columns only up to end; the rest must take this lane's
            // reflectors before the next lane starts.
            if (end < count)
                reflect(in_strip, as_input(tau), j + c0, 1, made, end);
        }
        store(w, j, count, rows);
    }
}

void Strips::multiply(const Input& w, const InputVector& tau, bool transpose, const Output& c)
{
    const Index reflectors = tau.size;
    for (Index j = 0; j < c.cols; j += kernels.width) {
        const Index count = std::min(kernels.width, c.cols - j);
        load(operations::as_input(c), j, count);
        const auto in_w = [&](Index k) { return reflector_of(w, k); };
        // Q is the product of the reflectors in ascending order and each is symmetric, so Q^T
        // applies them from the first and Q from the last.
        if (transpose)
            reflect(in_w, tau, 0, 1, reflectors, 0);
        else
            reflect(in_w, tau, reflectors - 1, -1, reflectors, 0);
        store(c, j, count, rows);
    }
}

void Strips::transpose_multiply_into(const Input& w, const InputVector& tau, const Input& b, const Output& x,
                                     const OutputVector& residuals)
{
    const Index n = x.rows;
    for (Index j = 0; j < b.cols; j += kernels.width) {
        const Index count = std::min(kernels.width, b.cols - j);
        load(b, j, count);
        reflect([&](Index k) { return reflector_of(w, k); }, tau, 0, 1, tau.size, 0);
        store(x, j, count, n);
        // The rows from n down were not stored in x, so their squares are summed from the strip
        // before the next load overwrites it. When rows equals n, each sum is 0.0.
        for (Index d = 0; d < count && residuals.size > 0; ++d) {
            double s = 0.0;
            for (Index i = n; i < rows; ++i)
                s = *element(i, d) * *element(i, d) + s;
            residuals[j + d] = s;
        }
    }
}

} // namespace qr
} // namespace operations
} // namespace tarnvell
