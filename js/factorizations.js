// The factorizations and what is computed from them: determinants, Cholesky, QR,
// least squares and LU, each one call of the C interface's batched functions with
// one matrix (count 1, steps 0), reading an operand stored by rows or by columns in
// place. Results are stored by columns.
import { get, getInts, getNew, getOne, put, putInts, release, take } from "./block.js";
import { check, fail, ready, SIZES } from "./errors.js";
import { wasm as imported } from "./module.js";
import { checkResult, isInt32Array, lengthOfInts, Matrix, Pair, squareOperand } from "./operands.js";

// The module as a constant of this file, as in index.js.
const wasm = imported;

// doubles for length ints.
const intDoubles = (length) => Math.ceil(length / 2);

// f(address) on the square x copied into the module's memory followed by room for
// more doubles; returns what f returns.
function withSquare(x, more, f) {
    const length = x.rows * x.rows;
    const block = take(length + more);
    try {
        put(x.data, length, block);
        return f(block, block + 8 * length);
    } finally {
        release(block);
    }
}

/** The determinant of the square matrix a, from its LU factorization. */
export function det(a) {
    ready();
    const x = squareOperand(a);
    return withSquare(x, 1, (block, result) => {
        check(wasm._tarnvell_det(1, x.rows, x.cols, block, 0, x.rowStride, x.colStride, result, 0));
        return getOne(result);
    });
}

/** The determinant of a as sign * exp(logAbsDet). */
export function slogdet(a) {
    ready();
    const x = squareOperand(a);
    return withSquare(x, 2, (block, sign) => {
        const logAbsDet = sign + 8;
        check(wasm._tarnvell_slogdet(1, x.rows, x.cols, block, 0, x.rowStride, x.colStride, sign, logAbsDet, 0));
        return { sign: getOne(sign), logAbsDet: getOne(logAbsDet) };
    });
}

/** The lower triangular l of a = l l^T, read from a's lower triangle. */
export function cholesky(a) {
    ready();
    const x = squareOperand(a);
    const n = x.rows, data = new Float64Array(n * n);
    if (n > 0)
        withSquare(x, n * n, (block, l) => {
            check(wasm._tarnvell_cholesky(1, n, n, block, 0, x.rowStride, x.colStride, l, 0, 1, n, 0));
            get(data, l, n * n);
        });
    return { rows: n, cols: n, data };
}

/** The reduced QR factorization of the m x n matrix a: q (m x k) with orthonormal
 *  columns and the upper triangular r (k x n), k = min(m, n). */
export function qr(a) {
    ready();
    const x = new Matrix(a, "a");
    const m = x.rows, n = x.cols, k = Math.min(m, n);
    const q = { rows: m, cols: k, data: new Float64Array(m * k) };
    const r = { rows: k, cols: n, data: new Float64Array(k * n) };
    if (k === 0)
        return { q, r };
    // a, then its factorization in compact form, the reflectors' factors and Q.
    const length = m * n;
    const block = take(2 * length + k + m * k);
    try {
        const compact = block + 8 * length, tau = compact + 8 * length, product = tau + 8 * k;
        put(x.data, length, block);
        check(wasm._tarnvell_qr(1, m, n, block, 0, x.rowStride, x.colStride, compact, 0, 1, m, tau, 0));
        // Q's first k columns: Q times those of the identity.
        const heap = wasm.HEAPF64, at = product >>> 3;
        heap.fill(0, at, at + m * k);
        for (let i = 0; i < k; ++i)
            heap[at + i + i * m] = 1;
        check(wasm._tarnvell_qr_multiply(1, m, n, compact, 0, 1, m, tau, 0, 0, k, product, 0, 1, m));
        get(q.data, product, m * k);
        const factors = getNew(compact, length);
        for (let j = 0; j < n; ++j)
            for (let i = 0; i <= Math.min(j, k - 1); ++i)
                r.data[i + j * k] = factors[i + j * m];
    } finally {
        release(block);
    }
    return { q, r };
}

/** The least-squares solution x of a x = b (a m x n, m >= n, of full rank), the
 *  residual sum of squares of each column of b, and the rank, n. */
export function lstsq(a, b) {
    ready();
    const p = new Pair(a, b);
    const m = p.rows, n = p.cols, k = p.rightCols;
    if (p.rightRows !== m)
        fail(SIZES);
    checkResult(n, k);
    const x = new Float64Array(n * k), residuals = new Float64Array(k);
    const aLength = m * n, bLength = m * k;
    const block = take(aLength + bLength + n * k + k + 1);
    try {
        const second = block + 8 * aLength, result = second + 8 * bLength, sums = result + 8 * n * k;
        put(p.left, aLength, block);
        put(p.right, bLength, second);
        check(wasm._tarnvell_lstsq(1, m, n, k, block, 0, p.rowStride, p.colStride, second, 0, p.rightRowStride,
                                   p.rightColStride, result, 0, 1, n, sums, 0, 0));
        get(x, result, n * k);
        get(residuals, sums, k);
    } finally {
        release(block);
    }
    return { x: p.vector ? x : { rows: n, cols: k, data: x }, residuals, rank: n };
}

/** The LU factorization with partial pivoting of the square a: lu holds L below its
 *  diagonal (its unit diagonal not stored) and U on and above it; row k was
 *  exchanged with row pivots[k] at step k (0-based). */
export function luFactor(a) {
    ready();
    const x = squareOperand(a);
    const n = x.rows, data = new Float64Array(n * n);
    let pivots = new Int32Array(0);
    if (n > 0)
        withSquare(x, n * n + intDoubles(n), (block, lu) => {
            const rows = lu + 8 * n * n;
            check(wasm._tarnvell_lu_factor(1, n, n, block, 0, x.rowStride, x.colStride, lu, 0, 1, n, rows, 0));
            get(data, lu, n * n);
            pivots = getInts(rows, n);
        });
    return { lu: { rows: n, cols: n, data }, pivots };
}

// The factorization f = { lu, pivots } of luFactor and the right side b, read once
// each and checked: pivots an Int32Array of n row indices.
function factorOperands(f, b) {
    if (typeof f !== "object" || f === null)
        throw new TypeError("factor is not an LU factorization { lu, pivots }");
    const lu = f.lu, pivots = f.pivots;
    const p = new Pair(lu, b);
    if (p.rows !== p.cols)
        fail(SIZES);
    const n = p.rows;
    if (!isInt32Array(pivots) || lengthOfInts(pivots) !== n)
        throw new TypeError(`factor.pivots is not an Int32Array of ${n} row indices`);
    for (let k = 0; k < n; ++k)
        if (!(pivots[k] >= 0 && pivots[k] < n))
            throw new TypeError(`factor.pivots[${k}] is not a row index of the ${n} rows: ${pivots[k]}`);
    if (p.rightRows !== n)
        fail(SIZES);
    return { p, pivots };
}

/** The solution x of a x = b for the factorization of a that luFactor gave. */
export function luSolve(factor, b) {
    ready();
    const { p, pivots } = factorOperands(factor, b);
    const n = p.rows, k = p.rightCols, length = n * k;
    const data = new Float64Array(length);
    if (length > 0) {
        const block = take(n * n + intDoubles(n) + 2 * length);
        try {
            const rows = block + 8 * n * n, second = rows + 8 * intDoubles(n), result = second + 8 * length;
            put(p.left, n * n, block);
            putInts(pivots, n, rows);
            put(p.right, length, second);
            check(wasm._tarnvell_lu_solve(1, n, k, block, 0, p.rowStride, p.colStride, rows, 0, second, 0,
                                          p.rightRowStride, p.rightColStride, result, 0, 1, n, 0));
            get(data, result, length);
        } finally {
            release(block);
        }
    }
    return p.vector ? data : { rows: n, cols: k, data };
}
