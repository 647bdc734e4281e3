// A TypeScript program using the installed package's ES module entry: tsc (each
// pinned version) must accept it, and the lines marked @ts-expect-error must be
// refused. Results are Float64Arrays over an ArrayBuffer, so they pass where a
// Float64Array<ArrayBuffer> is needed.
import {
    cholesky, configuration, cosine, det, dot, fromRows, init, initSync, inverse, inverseInto, inverseMany, lstsq,
    luFactor, luSolve, multiply, multiplyInto, norm, qr, slogdet, solve, solveByInverse, solveInto, solveMany, toRows,
    TarnvellError, version,
    type LeastSquares, type LUFactorization, type Matrix, type QRFactorization, type SignedLogDeterminant,
    type TarnvellErrorCode,
} from "tarnvell";

await init();
await init({ wasmUrl: new URL("https://example.com/tarnvell.wasm") });
await init({ wasmUrl: "/tarnvell.wasm" });
initSync(new Uint8Array(8));
initSync(new ArrayBuffer(8));
const texts: string[] = [version(), configuration()];

const a: Matrix<ArrayBuffer> = fromRows([[2, 1], [1, 3]]);
const byRows: Matrix = { rows: 2, cols: 2, data: new Float64Array([2, 1, 1, 3]), order: "row" };
const x: Float64Array<ArrayBuffer> = new Float64Array([1, 2]);
const product: Matrix<ArrayBuffer> = multiply(a, byRows);
const image: Float64Array<ArrayBuffer> = multiply(a, x);
const solution: Float64Array<ArrayBuffer> = solve(a, x);
const solutions: Matrix<ArrayBuffer> = solve(byRows, product);
const either: Matrix | Float64Array = Math.random() < 0.5 ? x : a;
const solvedEither: Matrix<ArrayBuffer> | Float64Array<ArrayBuffer> = solve(a, either);
const multipliedEither: Matrix<ArrayBuffer> | Float64Array<ArrayBuffer> = multiply(a, either);
const rows: number[][] = toRows(inverse(a));
const scalars: number[] = [dot(x, x), norm(x), cosine(x, image)];
const many: Float64Array<ArrayBuffer> = inverseMany(2, a.data);
const manySolutions: Float64Array<ArrayBuffer> = solveMany(2, a.data, solution);
const out = new Float64Array(4);
const written: Float64Array<ArrayBuffer>[] = [multiplyInto(a, a, out), multiplyInto(a, x, new Float64Array(2)),
                                              inverseInto(a, out), solveInto(a, x, new Float64Array(2)),
                                              solveInto(a, either, out)];
const shared = new Float64Array(new SharedArrayBuffer(32));
const sharedOut: Float64Array<SharedArrayBuffer> = inverseInto(a, shared);

const byInverse: Float64Array<ArrayBuffer> = solveByInverse(a, x);
const byInverseColumns: Matrix<ArrayBuffer> = solveByInverse(a, a);
const determinants: number[] = [det(a), slogdet(a).sign, slogdet(byRows).logAbsDet];
const signed: SignedLogDeterminant = slogdet(a);
const factor: Matrix<ArrayBuffer> = cholesky(a);
const { q, r }: QRFactorization = qr(byRows);
const fit: LeastSquares<Float64Array<ArrayBuffer>> = lstsq(a, x);
const fits: LeastSquares<Matrix<ArrayBuffer>> = lstsq(a, a);
const fitEither = lstsq(a, either);
const rank: number = fit.rank, residuals: Float64Array<ArrayBuffer> = fits.residuals;
const lu: LUFactorization<ArrayBuffer> = luFactor(a);
const pivots: Int32Array<ArrayBuffer> = lu.pivots;
const fromFactor: Float64Array<ArrayBuffer> = luSolve(lu, x);
const fromFactorColumns: Matrix<ArrayBuffer> = luSolve({ lu: lu.lu, pivots: new Int32Array([1, 1]) }, a);
const made = new TarnvellError("singular", "Division the line by zero");
const indexed = new TarnvellError("not-positive-definite", "not positive definite", 3);
try {
    inverse(fromRows([[1, 2, 3]]));
} catch (error) {
    if (error instanceof TarnvellError) {
        const code: TarnvellErrorCode = error.code;
        const message: string = error.message;
        const index: number | undefined = error.index;
        console.log(code, message, index);
    }
}

// @ts-expect-error a vector is a Float64Array, not an array of numbers
dot([1, 2], x);
// @ts-expect-error the product of a matrix and a vector is a vector
const wrong: Matrix = multiply(a, x);
// @ts-expect-error out is a Float64Array
inverseInto(a, [0, 0, 0, 0]);
// @ts-expect-error no such code
const code: TarnvellErrorCode = "singular matrix";
// @ts-expect-error a TarnvellError is made from its code and message, not from a message alone
const fromMessage = new TarnvellError("the matrix is singular");
// @ts-expect-error the order is "row" or "column"
const badOrder: Matrix = { rows: 1, cols: 1, data: x, order: "rows" };
// @ts-expect-error a Float32Array is not a matrix's data
const single: Matrix = { rows: 1, cols: 2, data: new Float32Array(2) };
// @ts-expect-error a union right side gives a union result
const notUnion: Matrix = solve(a, either);
// @ts-expect-error the least-squares solution of a union right side is a union
const notUnionFit: Float64Array = fitEither.x;
// @ts-expect-error pivots are an Int32Array
luSolve({ lu: lu.lu, pivots: [0, 1] }, x);
// @ts-expect-error a determinant is a number
const notMatrixDet: Matrix = det(a);
// @ts-expect-error qr's factors are q and r
const { l } = qr(a);

console.log(texts, product, solutions, solvedEither, multipliedEither, rows, scalars, many, manySolutions, written,
            sharedOut, byInverse, byInverseColumns, determinants, signed, factor, q, r, rank, residuals, pivots,
            fromFactor, fromFactorColumns, made, indexed, wrong, code, fromMessage, badOrder, single, notUnion,
            notUnionFit, notMatrixDet, l);
