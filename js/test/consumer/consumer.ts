// A TypeScript program using the installed package's ES module entry: tsc (each
// pinned version) must accept it, and the lines marked @ts-expect-error must be
// refused. Results are Float64Arrays over an ArrayBuffer, so they pass where a
// Float64Array<ArrayBuffer> is needed.
import {
    configuration, cosine, dot, fromRows, init, initSync, inverse, inverseInto, inverseMany, multiply, multiplyInto,
    norm, solve, solveInto, solveMany, toRows, TarnvellError, version,
    type Matrix, type TarnvellErrorCode,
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

const made = new TarnvellError("singular", "Division the line by zero");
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

console.log(texts, product, solutions, solvedEither, multipliedEither, rows, scalars, many, manySolutions, written,
            sharedOut, made, wrong, code, fromMessage, badOrder, single, notUnion);
