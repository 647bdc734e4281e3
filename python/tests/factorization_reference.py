"""The factorizations' documented order of operations written out literally in
Python, whose floats are IEEE doubles with each operation rounded on its own (and
math.sqrt correctly rounded). Matrices are lists of rows of floats; None stands
for the failure of a matrix (singular, not positive definite, rank deficient)."""

import math


def rows(a):
    """A matrix (anything numpy reads) as a list of rows of floats."""
    return [[float(v) for v in row] for row in a.tolist()]


def lu_factor(a):
    """(W, pivots): L below W's diagonal and U on and above it, pivots 0-based."""
    w, n = rows(a), len(a)
    pivots = []
    for k in range(n):
        p = k
        for i in range(k + 1, n):
            if abs(w[i][k]) > abs(w[p][k]):
                p = i
        pivots.append(p)
        w[k], w[p] = w[p], w[k]
        d = w[k][k]
        if d != 0:
            for i in range(k + 1, n):
                w[i][k] = w[i][k] / d
        for j in range(k + 1, n):
            for i in range(k + 1, n):
                w[i][j] = w[i][j] - w[i][k] * w[k][j]
    return w, pivots


def lu_solve(w, pivots, b):
    """X (n x k) for the factorization, b a list of n rows; None when U has a zero
    on its diagonal."""
    n = len(w)
    if any(w[i][i] == 0 for i in range(n)):
        return None
    x = [list(row) for row in b]
    for k, p in enumerate(pivots):
        x[k], x[p] = x[p], x[k]
    for c in range(len(x[0]) if x else 0):
        for i in range(n):
            for j in range(i):
                x[i][c] = x[i][c] - w[i][j] * x[j][c]
        for i in reversed(range(n)):
            for j in range(n - 1, i, -1):
                x[i][c] = x[i][c] - w[i][j] * x[j][c]
            x[i][c] = x[i][c] / w[i][i]
    return x


def pivots_sign(pivots):
    s = 1.0
    for k, p in enumerate(pivots):
        if p != k:
            s = -s
    return s


def det(a):
    w, pivots = lu_factor(a)
    d = pivots_sign(pivots)
    for k in range(len(w)):
        d = d * w[k][k]
    return d


LOG_COEFFICIENTS = [float.fromhex(c) for c in (
    "0x1.5555555555593p-1", "0x1.999999997fa04p-2", "0x1.2492494229359p-2", "0x1.c71c51d8e78afp-3",
    "0x1.7466496cb03dep-3", "0x1.39a09d078c69fp-3", "0x1.2f112df3e5244p-3")]
LN2_HIGH, LN2_LOW = float.fromhex("0x1.62e42feep-1"), float.fromhex("0x1.a39ef35793c76p-33")
SQRT2_ABOVE = float.fromhex("0x1.6a09e667f3bcdp+0")


def log(x):
    """The library's natural logarithm of a positive finite or infinite x."""
    if x == math.inf:
        return x
    m, e = math.frexp(x)  # exact, subnormals included: x = m * 2^e, m in [0.5, 1)
    m, e = m * 2, e - 1
    if m >= SQRT2_ABOVE:
        m, e = m * 0.5, e + 1
    f = m - 1
    t = f / (2 + f)
    z = t * t
    r = LOG_COEFFICIENTS[-1]
    for c in reversed(LOG_COEFFICIENTS[:-1]):
        r = c + z * r
    r = z * r
    h = 0.5 * f * f
    return e * LN2_HIGH - ((h - (t * (h + r) + e * LN2_LOW)) - f)


def slogdet(a, log=log):
    """(sign, logabsdet) with the logarithm `log`, and the terms log(|u|) added."""
    w, pivots = lu_factor(a)
    sign, logabsdet, terms = pivots_sign(pivots), 0.0, []
    for k in range(len(w)):
        u = w[k][k]
        if u == 0:
            return 0.0, -math.inf, terms
        if u != u:
            return math.nan, math.nan, terms
        if u < 0:
            sign = -sign
        terms.append(log(abs(u)))
        logabsdet = logabsdet + terms[-1]
    return sign, logabsdet, terms


def cholesky(a):
    """L from a's lower triangle, its upper one +0.0; None when not positive definite."""
    a, n = rows(a), len(a)
    lower = [[0.0] * n for _ in range(n)]
    for j in range(n):
        d = a[j][j]
        for k in range(j):
            d = d - lower[j][k] * lower[j][k]
        if not d > 0:
            return None
        lower[j][j] = math.sqrt(d)
        for i in range(j + 1, n):
            s = a[i][j]
            for k in range(j):
                s = s - lower[i][k] * lower[j][k]
            lower[i][j] = s / lower[j][j]
    return lower


def norm2(x):
    scale = 0.0
    for v in x:
        if abs(v) > scale or v != v:
            scale = abs(v)
    if scale == 0 or scale != scale or scale == math.inf:
        return scale
    s = 0.0
    for v in x:
        t = v / scale
        s = t * t + s
    return scale * math.sqrt(s)


def qr(a):
    """(W, tau): R on and above W's diagonal, the reflectors' vectors below it."""
    w = rows(a)
    m, n = len(w), len(w[0]) if w else 0
    tau = []
    for k in range(min(m, n)):
        alpha = w[k][k]
        xnorm = norm2([w[i][k] for i in range(k + 1, m)])
        if xnorm == 0:
            tau.append(0.0)
            continue
        beta = -math.copysign(norm2([alpha, xnorm]), alpha)
        tau.append((beta - alpha) / beta)
        u = alpha - beta
        for i in range(k + 1, m):
            w[i][k] = w[i][k] / u
        w[k][k] = beta
        if tau[k] != 0:
            for j in range(k + 1, n):
                reflect(w, k, tau[k], w, j)
    return w, tau


def reflect(v, k, tau, c, j):
    """Column j of c times reflector k of v, in place."""
    w = c[k][j]
    for i in range(k + 1, len(c)):
        w = v[i][k] * c[i][j] + w
    f = tau * w
    c[k][j] = c[k][j] - f
    for i in range(k + 1, len(c)):
        c[i][j] = c[i][j] - v[i][k] * f


def qr_multiply(w, tau, c, transpose):
    """Q c, or Q^T c, of the factorization, c a list of rows (copied)."""
    c = [list(row) for row in c]
    order = range(len(tau)) if transpose else reversed(range(len(tau)))
    for k in order:
        if tau[k] != 0:
            for j in range(len(c[0]) if c else 0):
                reflect(w, k, tau[k], c, j)
    return c


def lstsq(a, b):
    """(X, residuals of each column); None when rank deficient or m < n."""
    m, n = a.shape
    if m < n:
        return None
    w, tau = qr(a)
    if any(w[k][k] == 0 for k in range(n)):
        return None
    y = qr_multiply(w, tau, rows(b), transpose=True)
    k = len(y[0]) if y else 0
    for c in range(k):
        for i in reversed(range(n)):
            for j in range(n - 1, i, -1):
                y[i][c] = y[i][c] - w[i][j] * y[j][c]
            y[i][c] = y[i][c] / w[i][i]
    residuals = []
    for c in range(k):
        s = 0.0
        for i in range(n, m):
            s = y[i][c] * y[i][c] + s
        residuals.append(s)
    return y[:n], residuals
