#include "operations/qr/householder.hpp"

#include <algorithm>
#include <cmath>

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

} // namespace

double norm2(const double* x, Index n, Index stride)
{
    double scale = 0.0;
    for (Index i = 0; i < n; ++i) {
        const double a = std::fabs(x[i * stride]);
        if (a > scale || std::isnan(a))
            scale = a;
    }
    if (scale == 0.0)
        return 0.0;
    if (std::isnan(scale) || std::isinf(scale))
        return scale;
    double s = 0.0;
    for (Index i = 0; i < n; ++i) {
        const double t = x[i * stride] / scale;
        s = t * t + s;
    }
    return scale * std::sqrt(s);
}

Strips::Strips(const kernels::HouseholderKernels& kernels, Index rows)
    : kernels(kernels), rows(rows), strip(static_cast<std::size_t>(rows * kernels.width))
{}

void Strips::load(const Input& a, Index j, Index count)
{
    for (Index c = 0; c < kernels.width; ++c)
        for (Index i = 0; i < rows; ++i)
            *element(i, c) = c < count ? a(i, j + c) : 0.0;
}

void Strips::reflect(const Input& w, const InputVector& tau, Index first, Index step, Index count)
{
    double dots[kernels::max_strip_width];
    // Whether dots holds the dots of the reflector about to pass.
    bool dotted = false;
    for (Index t = 0; t < count; ++t) {
        const Index k = first + t * step;
        const double factor = tau[k];
        if (factor == 0.0) {
            dotted = false;
            continue;
        }
        const kernels::Reflector r = reflector_of(w, k);
        if (!dotted)
            kernels.dot(strip.data(), rows, r, dots);
        dotted = t + 1 < count && tau[k + step] != 0.0;
        const kernels::Reflector next = dotted ? reflector_of(w, k + step) : r;
        kernels.reflect(strip.data(), rows, r, factor, dotted ? &next : nullptr, dots);
    }
}

double Strips::make_reflector(Index k, Index c, Index count)
{
    const Index stride = kernels.width;
    double* v = element(0, c);
    const double alpha = v[k * stride];
    const double xnorm = norm2(v + (k + 1) * stride, rows - k - 1, stride);
    if (xnorm == 0.0)
        return 0.0;
    const double pair[] = {alpha, xnorm};
    const double beta = -std::copysign(norm2(pair, 2, 1), alpha);
    const double tau = (beta - alpha) / beta;
    const double u = alpha - beta;
    for (Index i = k + 1; i < rows; ++i)
        v[i * stride] = v[i * stride] / u;
    v[k * stride] = beta;
    if (tau == 0.0)
        return tau;
    for (Index d = c + 1; d < count; ++d) {
        double* y = element(0, d);
        double w = y[k * stride];
        for (Index i = k + 1; i < rows; ++i)
            w = v[i * stride] * y[i * stride] + w;
        const double f = tau * w;
        y[k * stride] = y[k * stride] - f;
        for (Index i = k + 1; i < rows; ++i)
            y[i * stride] = y[i * stride] - v[i * stride] * f;
    }
    return tau;
}

void Strips::factor(const Input& a, const Output& w, const OutputVector& tau)
{
    const Index n = a.cols, reflectors = std::min(rows, n);
    for (Index j = 0; j < n; j += kernels.width) {
        const Index count = std::min(kernels.width, n - j);
        load(a, j, count);
        reflect(operations::as_input(w), as_input(tau), 0, 1, std::min(j, reflectors));
        for (Index k = j; k < std::min(j + count, reflectors); ++k)
            tau[k] = make_reflector(k, k - j, count);
        for (Index c = 0; c < count; ++c)
            for (Index i = 0; i < rows; ++i)
                w(i, j + c) = *element(i, c);
    }
}

void Strips::multiply(const Input& w, const InputVector& tau, bool transpose, const Output& c)
{
    const Index reflectors = tau.size;
    for (Index j = 0; j < c.cols; j += kernels.width) {
        const Index count = std::min(kernels.width, c.cols - j);
        load(operations::as_input(c), j, count);
        if (transpose)
            reflect(w, tau, 0, 1, reflectors);
        else
            reflect(w, tau, reflectors - 1, -1, reflectors);
        for (Index d = 0; d < count; ++d)
            for (Index i = 0; i < rows; ++i)
                c(i, j + d) = *element(i, d);
    }
}

void Strips::transpose_multiply_into(const Input& w, const InputVector& tau, const Input& b, const Output& x,
                                     const OutputVector& residuals)
{
    const Index n = x.rows;
    for (Index j = 0; j < b.cols; j += kernels.width) {
        const Index count = std::min(kernels.width, b.cols - j);
        load(b, j, count);
        reflect(w, tau, 0, 1, tau.size);
        for (Index d = 0; d < count; ++d) {
            for (Index i = 0; i < n; ++i)
                x(i, j + d) = *element(i, d);
            if (residuals.size == 0)
                continue;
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
