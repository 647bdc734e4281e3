// The factorizations' C++ header first and alone in a translation unit: it must
// bring all it needs, the C interface's declarations included, and use every
// function it defines so that strict warnings see them all.
#include <tarnvell/factorizations.hpp>

double use_every_function()
{
    namespace f = tarnvell::factorizations;
    const f::Dense a(2, 2, {4.0, 1.0, 1.0, 3.0});
    const f::Dense b(2, 1);
    const f::LU lu = f::lu_factor(a);
    const f::QR qr = f::qr(a);
    return f::lu_solve(lu, b)(0, 0) + f::solve(a, b)(0, 0) + f::det(a) + f::slogdet(a).logabsdet +
           f::cholesky_solve(f::cholesky(a), b)(0, 0) + f::qr_multiply(qr, b, true)(0, 0) +
           f::lstsq(a, b).x(0, 0);
}
