// A TypeScript program using the installed package: tsc --noEmit must accept it,
// and the lines marked @ts-expect-error must be refused.
import {
    cosine, dot, fromRows, inverse, inverseInto, inverseMany, multiply, multiplyInto, norm, solve, solveInto,
    solveMany, toRows, TarnvellError,
    type Matrix, type TarnvellErrorCode,
} from "tarnvell";

const a: Matrix = fromRows([[2, 1], [1, 3]]);
const x: Float64Array = new Float64Array([1, 2]);
const product: Matrix = multiply(a, a);
const image: Float64Array = multiply(a, x);
const solution: Float64Array = solve(a, x);
const solutions: Matrix = solve(a, product);
const rows: number[][] = toRows(inverse(a));
const scalars: number[] = [dot(x, x), norm(x), cosine(x, image)];
const many: Float64Array = inverseMany(2, a.data);
const manySolutions: Float64Array = solveMany(2, a.data, solution);
const out = new Float64Array(4);
const written: Float64Array[] = [multiplyInto(a, a, out), multiplyInto(a, x, new Float64Array(2)), inverseInto(a, out),
                                 solveInto(a, x, new Float64Array(2)), solveInto(a, a, out)];

try {
    inverse(fromRows([[1, 2, 3]]));
} catch (error) {
    if (error instanceof TarnvellError) {
        const code: TarnvellErrorCode = error.code;
        const message: string = error.message;
        console.log(code, message);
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

console.log(product, solutions, rows, scalars, many, manySolutions, written, wrong, code);
